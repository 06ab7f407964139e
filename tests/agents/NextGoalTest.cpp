/*
 * Checks which purchase the game names as the next goal, given the offers, the money, the income
 * per minute and the current bottleneck. The first test passes hand-made offers to Choose, so each
 * rule can be tried at its exact limit. The second takes the offers and the bottleneck from a new
 * game, which also ties Offers and MarketBottleneck::Now to the choice. A mend here is an offer
 * that eases the bottleneck read.
 */
#include "agents/NextGoal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "agents/MarketAgents.h"
#include "core/GeneratorStaticModel.h"
#include "economy/GeneratorModel.h"

namespace {

using agents::MarketBottleneck;
using agents::NextGoal;
using agents_test::GameWorld;
using Kind = MarketBottleneck::Kind;
using Purchase = NextGoal::Purchase;
using Type = NextGoal::Type;

// A small market's offers, in the menus' order.
const std::vector<Purchase> kOffers = {
    {Type::ShopLevel, "FRUIT", 6},      {Type::Hire, "FRUIT", 150},      {Type::ShopResearch, "FRUIT", 60},
    {Type::ShopLevel, "BAKERY", 40},    {Type::BuildShop, "MEAT", 2200}, {Type::LaneLevel, "CHECKOUT1", 200},
    {Type::LaneOpen, "CHECKOUT2", 150}, {Type::ParkingLevel, "", 8000},  {Type::ParkingResearch, "", 5000},
};

// Copies the offers except one type and keeps their order, which matters because a tie in price
// goes to the first offered.
std::vector<Purchase> Without(Type type) {
  std::vector<Purchase> offers;
  for (const Purchase& offer : kOffers) {
    if (offer.type != type) offers.push_back(offer);
  }
  return offers;
}

// One call of Choose and the goal it must return; an empty Purchase stands for no goal.
struct Case {
  const char* name;
  std::vector<Purchase> offers;
  double money;
  double incomePerMinute;
  MarketBottleneck::Reading bottleneck;
  Purchase goal;
};

// A shop out of reach and a mend dearer than its tenth.
const std::vector<Purchase> kHireOrShop = {{Type::BuildShop, "MEAT", 2200}, {Type::Hire, "FRUIT", 1500}};

TEST(NextGoalTest, ASmallMendInHandThenTheShopWhenSoonThenAMendNoDearerThanTheShop) {
  // A tenth of the 2200 shop is 220: the lane at 150 is in hand and below it, so it comes before
  // the shop, while the car park research at 5000 is above it and the shop wins. For the two
  // minutes, 1000 + 2 * 600 is exactly 2200 and counts as soon; 999 gives 2199, so the hire at
  // 1500, still no dearer than the shop, becomes the goal.
  const std::vector<Case> cases = {
      {"a small mend in hand before a shop in reach", kOffers, 2200, 0, {Kind::CheckoutLine, ""}, kOffers[6]},
      {"the cheapest mend of the full shop, in hand", kOffers, 100, 30, {Kind::ShopQueue, "FRUIT"}, kOffers[2]},
      {"a mend in hand dearer than a tenth of the shop", kOffers, 6000, 0, {Kind::CarPark, ""}, kOffers[4]},
      {"the shop within two minutes of income", kOffers, 1500, 600, {Kind::CarPark, ""}, kOffers[4]},
      {"the shop exactly at money plus two minutes",
       kHireOrShop,
       1000,
       600,
       {Kind::ShopQueue, "FRUIT"},
       kHireOrShop[0]},
      {"the shop one short of it: the mend", kHireOrShop, 999, 600, {Kind::ShopQueue, "FRUIT"}, kHireOrShop[1]},
      {"a lost income counts as none", kHireOrShop, 2200, -5000, {Kind::ShopQueue, "FRUIT"}, kHireOrShop[0]},
      {"a mend dearer than the shop: save for the shop", kOffers, 100, 30, {Kind::CarPark, ""}, kOffers[4]},
      {"another shop's queue: no mend here", kOffers, 100, 30, {Kind::ShopQueue, "MEAT"}, kOffers[4]},
      {"the checkouts: the cheaper of a lane and a level", kOffers, 100, 30, {Kind::CheckoutLine, ""}, kOffers[6]},
      {"every shop built: the car park's mend", Without(Type::BuildShop), 100, 30, {Kind::CarPark, ""}, kOffers[8]},
      {"every shop built, nothing to mend: the cheapest level", Without(Type::BuildShop), 100, 30, {}, kOffers[0]},
      {"nothing offered", {}, 100, 30, {Kind::CarPark, ""}, Purchase{}},
      {"a tie in price: the first offered",
       {{Type::Hire, "FRUIT", 60}, {Type::ShopResearch, "FRUIT", 60}},
       0,
       0,
       {Kind::ShopQueue, "FRUIT"},
       {Type::Hire, "FRUIT", 60}},
  };
  for (const Case& c : cases) {
    const Purchase goal = NextGoal::Choose(c.offers, c.money, c.incomePerMinute, c.bottleneck);
    // The type is printed as a number, the position in NextGoal's enum, because the enum has no
    // text form here.
    EXPECT_EQ(goal, c.goal) << c.name << ": got type " << static_cast<int>(goal.type) << " " << goal.zone;
  }
}

TEST(NextGoalTest, ANewGameSavesForTheCarParkOrBuildsTheSecondShopAtItsPrice) {
  GameWorld world("NextGoalNewGame");
  world.Load();
  world.StopCarTimer();
  economy::MarketView& view = world.view();
  // Taken once, before any money is set, since Choose gets the money as an argument and the same
  // list serves both calls below.
  const std::vector<Purchase> offers = NextGoal::Offers(view, &world.parking());
  const std::string next = view.NextShopToBuild();
  ASSERT_FALSE(next.empty());
  const double price = view.GetGeneratorModel(next)->_dataModel->build_cost;
  const auto reading = MarketBottleneck::Now(view, &world.market().agents().WaitingLine());
  // The research is a goal only as a mend of the car park, so the checks below need this reading.
  ASSERT_EQ(reading.kind, Kind::CarPark);
  // The fixed data prices the lot's research below the second shop: it is
  // the goal while the shop is out of reach, and the shop once it is not.
  const auto research = std::find_if(offers.begin(), offers.end(),
                                     [](const Purchase& offer) { return offer.type == Type::ParkingResearch; });
  // Checked before the iterator is read, as the list may lack the offer.
  ASSERT_NE(research, offers.end());
  ASSERT_LT(research->price, price);
  EXPECT_EQ(NextGoal::Choose(offers, 0, 0, reading), *research);
  // Money equal to the price is enough. The research is in hand here as well, so this also needs
  // it to cost more than a tenth of the shop; otherwise it would come first as a small mend.
  EXPECT_EQ(NextGoal::Choose(offers, price, 0, reading), (Purchase{Type::BuildShop, next, price}));
  // Only purchases the menus offer: nothing of a shop not built.
  for (const Purchase& offer : offers) {
    // These three types carry a shop's id as their zone. The lanes and the car park are not shops,
    // and a shop to build has level 0 by nature, so they are left out.
    if (offer.type == Type::ShopLevel || offer.type == Type::Hire || offer.type == Type::ShopResearch) {
      EXPECT_GT(view.GetGeneratorModel(offer.zone)->level, 0) << offer.zone;
    }
  }
}

}  // namespace
