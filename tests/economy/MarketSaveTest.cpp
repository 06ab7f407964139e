#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "core/SaveSystem.h"

namespace economy_test {
namespace {

class MarketSaveTest : public MarketFixture {
 protected:
  // Two shops, two lanes and the parking lot.
  void SmallCatalogue() {
    const std::vector<Json> all = DefaultZones();
    zones = {all[0], all[1], all[3], all[4], all[8]};
    shopOrder = {"FRUIT", "BAKERY"};
  }
};

TEST_F(MarketSaveTest, TheFirstSaveOfANewGameHasExactlyThisText) {
  SmallCatalogue();
  Start();
  ASSERT_TRUE(root->_saveSystem.Save());
  const std::string zone = R"(,"employeesGifted":1,"maxPeopleInQueue":4,"speedMultiplier":1.0,"costMultiplier":1.0,)"
                           R"("productionMultiplier":1.0,"researchLevel":0,"employeesTimeLeft":null})";
  const std::string expected =
      R"({"evolution":0,"timestamp":1700000000,"money":200.0,"gems":20,"elapsedTime":0.0,)"
      R"("finishVideoPowerUpTimestamp":0,"videoPrizeToCollect":false,"videosWatchedForAdCampaign":0,)"
      R"("moneyOnPockets":0.0,"zones":{)"
      R"("FRUIT":{"id":"FRUIT","templateId":null,"level":1,"productIndex":0,"employeesBought":0)" + zone +
      R"(,"BAKERY":{"id":"BAKERY","templateId":null,"level":0,"productIndex":0,"employeesBought":0)" + zone +
      R"(,"PARKING":{"id":"PARKING","templateId":null,"level":1,"productIndex":0,"employeesBought":0)" + zone +
      R"(,"CHECKOUT1":{"id":"CHECKOUT1","templateId":null,"level":1,"productIndex":0,"employeesBought":0)" + zone +
      R"(,"CHECKOUT2":{"id":"CHECKOUT2","templateId":null,"level":0,"productIndex":0,"employeesBought":0)" + zone +
      R"(},"costMultiplier":1.0,"evolutionMultiplier":1.0,"videoPowerUpTimeIncrease":0,)"
      R"("maxVideoPowerUpTimeIncrease":0,"shopsBuilded":0,"customersServed":0,"statistics":{}})";
  EXPECT_EQ(SaveText(), expected);
}

TEST_F(MarketSaveTest, QuittingSavesMoneyPendingIncludedAtTheClockTime) {
  economy::MarketView& market = Start();
  market.money = 10;
  market.moneyPending = 2.5;
  clock.Advance(90);
  game->NotifyQuit();
  const Json saved = Json::parse(SaveText());
  EXPECT_EQ(saved["money"], 12.5);
  EXPECT_EQ(saved["timestamp"], 1'700'000'090);
}

TEST_F(MarketSaveTest, ADamagedSaveStartsANewGameAndTellsTheUi) {
  WriteSave(R"({"evolution":2,"money":"plenty"})");
  economy::MarketView& market = Start();
  EXPECT_DOUBLE_EQ(market.money, 200);
  EXPECT_EQ(market.evolution, 0);
  ASSERT_TRUE(root->_saveSystem.loadProblem().has_value());
  EXPECT_NE(root->_saveSystem.loadProblem()->reason.find("money"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "data" / "SaveSave.bytes.damaged"));
  EXPECT_FALSE(SaveExists());
}

}  // namespace
}  // namespace economy_test
