/*
 * Checks what the game writes to its save and how it reads one back: the exact text of a first
 * save, the state stored on quitting, a save whose zones differ from the catalogue, and one that
 * cannot be loaded. The tests run whole sessions, and a prepared save must be on disk before
 * Start. What was saved is read back from the file and not from the running game.
 */
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "core/SaveSystem.h"
#include "economy/CheckoutModel.h"

namespace economy_test {
namespace {

class MarketSaveTest : public MarketFixture {
 protected:
  // Two shops, two lanes and the parking lot.
  void SmallCatalogue() {
    const std::vector<Json> all = DefaultZones();
    // Picks by position in DefaultZones: 0 and 1 are the shops, 3 and 4 the lanes, 8 the parking
    // lot. shopOrder is cut to match, as MEAT no longer has a record.
    zones = {all[0], all[1], all[3], all[4], all[8]};
    shopOrder = {"FRUIT", "BAKERY"};
  }
};

TEST_F(MarketSaveTest, TheFirstSaveOfANewGameHasExactlyThisText) {
  SmallCatalogue();
  Start();
  ASSERT_TRUE(root->Save());
  // The end of each zone record is the same for all five zones, so it is spelled out once.
  const std::string zone = R"(,"employeesGifted":1,"maxPeopleInQueue":4,"speedMultiplier":1.0,"costMultiplier":1.0,)"
                           R"("productionMultiplier":1.0,"researchLevel":0,"employeesTimeLeft":null})";
  // Comparing text also fixes what a parsed comparison would miss, such as the key order and 200.0
  // as against 20. Parking comes before the lanes here, although the catalogue lists it last.
  // FRUIT, PARKING and CHECKOUT1 start at level 1, the others at 0.
  const std::string expected =
      R"({"evolution":0,"timestamp":1700000000,"money":200.0,"gems":20,"elapsedTime":0.0,)"
      R"("finishVideoPowerUpTimestamp":0,"videoPrizeToCollect":false,"videosWatchedForAdCampaign":0,)"
      R"("moneyOnPockets":0.0,"zones":{)"
      R"("FRUIT":{"id":"FRUIT","templateId":null,"level":1,"productIndex":0,"employeesBought":0)" +
      zone + R"(,"BAKERY":{"id":"BAKERY","templateId":null,"level":0,"productIndex":0,"employeesBought":0)" + zone +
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
  // Pending money is added to the balance on saving: 10 + 2.5 = 12.5.
  market.moneyPending = 2.5;
  clock.Advance(90);
  platform->NotifyQuit();
  const Json saved = Json::parse(SaveText());
  EXPECT_EQ(saved["money"], 12.5);
  EXPECT_EQ(saved["timestamp"], 1'700'000'090);
}

TEST_F(MarketSaveTest, AZoneTheDataNoLongerHasIsCarriedOverAndAMissingLaneStartsUnopened) {
  SmallCatalogue();
  // An older data release had a toy shop; this save predates the second lane.
  WriteSave(R"({"evolution":1,"money":50.0,"zones":{"FRUIT":{"id":"FRUIT","level":3},)"
            R"("TOYS":{"id":"TOYS","level":7,"researchLevel":2},"PARKING":{"id":"PARKING","level":1},)"
            R"("CHECKOUT1":{"id":"CHECKOUT1","level":2}}})");
  economy::MarketView& market = Start();
  // Neither an unknown zone nor an absent one counts as damage.
  EXPECT_FALSE(root->saveSystem().loadProblem().has_value());
  EXPECT_DOUBLE_EQ(market.money, 50);
  // The number of lanes comes from the catalogue, so the lane that the save does not mention still
  // exists, at level 0.
  ASSERT_EQ(market.checkOutSystem.checkOutList.size(), 2u);
  ASSERT_NE(market.checkOutSystem.checkOutList[1], nullptr);
  EXPECT_EQ(market.checkOutSystem.checkOutList[1]->level, 0);
  platform->NotifyQuit();
  const Json saved = Json::parse(SaveText());
  // No record describes TOYS, yet its progress must survive a load and a save unchanged.
  EXPECT_EQ(saved["zones"]["TOYS"]["level"], 7);
  EXPECT_EQ(saved["zones"]["TOYS"]["researchLevel"], 2);
  EXPECT_EQ(saved["zones"]["FRUIT"]["level"], 3);
  EXPECT_EQ(saved["zones"]["CHECKOUT2"]["level"], 0);
}

TEST_F(MarketSaveTest, ADamagedSaveStartsANewGameAndTellsTheUi) {
  // Valid JSON with the wrong type for money, so it is reading the field that fails and not
  // parsing the text.
  WriteSave(R"({"evolution":2,"money":"plenty"})");
  economy::MarketView& market = Start();
  EXPECT_DOUBLE_EQ(market.money, 200);
  EXPECT_EQ(market.evolution, 0);
  ASSERT_TRUE(root->saveSystem().loadProblem().has_value());
  EXPECT_NE(root->saveSystem().loadProblem()->reason.find("money"), std::string::npos);
  // The damaged file is kept under another name, and the normal path stays empty until the new
  // game saves.
  EXPECT_TRUE(fs::exists(folder / "data" / "SaveSave.bytes.damaged"));
  EXPECT_FALSE(SaveExists());
}

}  // namespace
}  // namespace economy_test
