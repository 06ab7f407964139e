/*
 * Loads the shipped assets into an engine on a manual clock, lists what the market offers for
 * sale, and checks which offer each of two purchase policies picks. The tests steer by writing the
 * market's money directly, so a choice changes with the balance while the list of offers stays the
 * same. A list is a snapshot: after a purchase that opens something new it has to be taken again.
 * The last test needs no list and checks the payback arithmetic alone, on hand-made prices and
 * incomes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/GreedyPolicy.h"
#include "app/NewPlayerPolicy.h"
#include "app/PurchaseOffers.h"
#include "app/PurchaseScript.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"

namespace {

using app::PurchaseOffers;
using Offer = PurchaseOffers::Offer;
using Type = PurchaseOffers::Type;

// A new game of the shipped assets, kept in memory only.
class NewGame : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig config;
    config.assetsFolder = SHOPFRONT_ASSETS_DIR;
    config.clock = &clock;
    game = std::make_unique<engine::Engine>(config);
    // The scene has to be loaded before the market system's instance is read. The view is a plain
    // pointer into the running game, so it must not be used once the engine is gone.
    game::GameScene::Load(*game);
    market = game::MarketSystem::_instance->View();
    ASSERT_NE(market, nullptr);
  }

  // Returns the address of the element inside the caller's vector, or null when no text matches.
  // With a temporary list the pointer may be compared with null but not kept.
  const Offer* Find(const std::vector<Offer>& offers, const std::string& text) const {
    for (const Offer& offer : offers) {
      if (offer.purchase.text == text) return &offer;
    }
    return nullptr;
  }

  // Declared before the engine, which was given its address: members are destroyed in reverse
  // order, so the clock outlives the engine.
  engine::ManualClock clock{1767225600};
  std::unique_ptr<engine::Engine> game;
  economy::MarketView* market = nullptr;
};

TEST_F(NewGame, OffersWhatTheMenusOfferAndEachCanBeBought) {
  const auto offers = PurchaseOffers::List(*market);
  for (const char* text : {"levelup FRUIT", "hire FRUIT", "research FRUIT", "build", "levelup CHECKOUT1",
                           "open CHECKOUT2", "parking", "research PARKING"}) {
    EXPECT_NE(Find(offers, text), nullptr) << text;
  }
  // Lane 3 waits for the bakery; lane 2 is the next lane.
  EXPECT_EQ(Find(offers, "open CHECKOUT3"), nullptr);
  EXPECT_EQ(Find(offers, "build")->price, market->GetGeneratorModel("BAKERY")->_dataModel->build_cost);

  // The list was taken before the first purchase, so each offer must still be open at its listed
  // price after the ones before it have been bought.
  for (const Offer& offer : offers) {
    // Twice the price plus one leaves money over even for a free offer. At a price of 100 the
    // balance is 201 and must end at 101.
    market->money = offer.price * 2 + 1;
    const double before = market->money;
    const auto made = app::PurchaseScript::Try(offer.purchase, *market);
    ASSERT_TRUE(made) << offer.purchase.text;
    EXPECT_EQ(*made, 1) << offer.purchase.text;
    EXPECT_DOUBLE_EQ(before - market->money, offer.price) << offer.purchase.text;
  }
  // Once the bakery stands, lane 3 comes after lane 2.
  EXPECT_NE(Find(PurchaseOffers::List(*market), "open CHECKOUT3"), nullptr);
}

TEST_F(NewGame, ANewPlayerBuildsWhenItCanAndOtherwiseBuysTheCheapestOfItsChoices) {
  app::NewPlayerPolicy player;
  const double buildCost = market->GetGeneratorModel("BAKERY")->_dataModel->build_cost;
  // Exactly the price, which must count as affordable.
  market->money = buildCost;
  auto offers = PurchaseOffers::List(*market);
  ASSERT_NE(player.Choose(offers, *market), nullptr);
  EXPECT_EQ(player.Choose(offers, *market)->type, Type::Build);

  market->money = 0;
  EXPECT_EQ(player.Choose(offers, *market), nullptr) << "nothing is affordable: it waits";

  // The fruit level is its cheapest choice; hires and researches are not among them.
  market->money = buildCost - 1;
  const Offer* choice = player.Choose(offers, *market);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->purchase.text, "levelup FRUIT");
  for (const Offer& offer : offers) {
    if (offer.type == Type::ShopLevel || offer.type == Type::LaneOpen || offer.type == Type::ParkingLevel) {
      EXPECT_LE(choice->price, offer.price) << offer.purchase.text;
    }
  }

  // With the bakery built, only the bakery is levelled.
  market->money = buildCost;
  ASSERT_TRUE(market->BuildNextShop());
  market->money = 1e9;
  // Listed again because the new bakery changes what is on offer. The earlier choice belongs to
  // the old list, so it is asked for afresh before being read.
  offers = PurchaseOffers::List(*market);
  EXPECT_EQ(player.Choose(offers, *market)->type, Type::Build);
  // One short of the next shop, so that building does not hide which level the player prefers.
  market->money = market->GetGeneratorModel("MEAT")->_dataModel->build_cost - 1;
  choice = player.Choose(offers, *market);
  ASSERT_NE(choice, nullptr);
  EXPECT_NE(choice->purchase.text, "levelup FRUIT");
}

TEST_F(NewGame, AGreedyPlayerBuysWhatPaysBackSoonestAndWaitsForIt) {
  app::GreedyPolicy player;
  market->money = 0;
  const auto offers = PurchaseOffers::List(*market);
  EXPECT_EQ(player.Choose(offers, *market), nullptr) << "the best purchase is not affordable yet";
  market->money = 1e12;
  const Offer* choice = player.Choose(offers, *market);
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(app::PurchaseScript::Try(choice->purchase, *market));
}

// Income and gain are per minute, the result in seconds. With 40 in hand, a price of 60, an income
// of 10 and a gain of 6, the missing 20 take 2 minutes and the payback 60 / 6 = 10 minutes: 120 +
// 600 = 720 seconds.
TEST(GreedyPolicyTest, PaybackIsTheTimeToSaveUpPlusThePriceOverTheGain) {
  engine::ManualClock clock{0};
  struct Case {
    double money, price, income, gain, seconds;
  };
  // Infinity compares equal to itself in the check below, so cases without a payback need no
  // branch of their own.
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {100, 60, 10, 6, 600},       // affordable: 60 / 6 a minute
      {0, 60, 30, 6, 120 + 600},   // two minutes of saving first
      {40, 60, 10, 6, 120 + 600},  // only the missing 20 are saved
      {0, 60, 0, 6, kNever},       // nothing comes in to save from
      {100, 60, 10, 0, kNever},    // it adds nothing
      {100, 60, 10, -5, kNever},   // it costs income
  };
  engine::EngineConfig config;
  config.assetsFolder = SHOPFRONT_ASSETS_DIR;
  config.clock = &clock;
  engine::Engine game(config);
  game::GameScene::Load(game);
  economy::MarketView& market = *game::MarketSystem::_instance->View();
  for (const Case& c : cases) {
    market.money = c.money;
    Offer offer;
    // The price is the one field set; the money comes from the market, the income and gain from
    // the arguments.
    offer.price = c.price;
    EXPECT_DOUBLE_EQ(app::GreedyPolicy::PaybackSeconds(offer, market, c.income, c.gain), c.seconds)
        << c.money << " " << c.price << " " << c.income << " " << c.gain;
  }
}

}  // namespace
