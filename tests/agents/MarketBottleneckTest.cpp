/*
 * Feeds the bottleneck meter known readings and checks what it shows, then checks which stage it
 * reads from a live market. The first tests call Add directly, so they cover only the window and
 * its margin. The third sets queues and money by hand in a GameWorld and asks Now, which keeps no
 * history. The last runs Update on such a market, joining the two: elapsed time decides when a
 * reading is taken and the window decides when the shown one changes.
 */
#include "agents/MarketBottleneck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "agents/MarketAgents.h"
#include "core/GeneratorStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"

namespace {

using agents::MarketBottleneck;
using agents_test::GameWorld;
using Kind = MarketBottleneck::Kind;
using Reading = MarketBottleneck::Reading;

const Reading kCarPark{Kind::CarPark, ""};
const Reading kFruitFull{Kind::ShopQueue, "FRUIT"};
const Reading kBakeryFull{Kind::ShopQueue, "BAKERY"};

// The same reading added a number of times in a row.
struct Burst {
  Reading reading;
  int samples;
};

// The bursts go into a new meter in order, and only the reading shown after the last one is
// checked.
struct ShownCase {
  const char* name;
  std::vector<Burst> runs;
  Reading shown;
};

// The window holds 40 samples and another reading needs 10 more of them
// than the one shown.
TEST(MarketBottleneckTest, TheShownReadingChangesOnlyWhenAnotherHasHeldClearlyMore) {
  // With the window full, each new sample also pushes an old one out, so the lead grows by two.
  // After 40 car park and 24 fruit samples the window holds 16 to 24, a lead of 8; the 25th makes
  // it 15 to 25, and a lead of exactly 10 is enough.
  const std::vector<ShownCase> cases = {
      {"the first reading shows at once", {{kFruitFull, 1}}, kFruitFull},
      {"a burst shorter than the margin", {{kCarPark, 40}, {kFruitFull, 9}}, kCarPark},
      {"a reading one sample short of the margin", {{kCarPark, 40}, {kFruitFull, 24}}, kCarPark},
      {"a reading that reaches the margin", {{kCarPark, 40}, {kFruitFull, 25}}, kFruitFull},
      {"another shop's queue counts apart", {{kFruitFull, 40}, {kBakeryFull, 24}}, kFruitFull},
      {"a later lasting reading", {{kFruitFull, 40}, {kCarPark, 40}}, kCarPark},
  };
  for (const ShownCase& c : cases) {
    MarketBottleneck meter;
    for (const Burst& run : c.runs) {
      for (int i = 0; i < run.samples; ++i) meter.Add(run.reading);
    }
    EXPECT_EQ(meter.Shown(), c.shown) << c.name;
  }
}

TEST(MarketBottleneckTest, ReadingsThatTakeTurnsKeepTheOneShownAndARestartForgetsIt) {
  MarketBottleneck meter;
  // Taking turns splits a full window 20 to 20, so neither side gets the lead of ten and the very
  // first reading stays.
  for (int i = 0; i < 200; ++i) meter.Add(i % 2 == 0 ? kCarPark : kFruitFull);
  EXPECT_EQ(meter.Shown(), kCarPark);
  for (int i = 0; i < 200; ++i) meter.Add(i % 3 == 0 ? kCarPark : kFruitFull);
  EXPECT_EQ(meter.Shown(), kFruitFull) << "two to one is 13 or 14 samples apart in 40: past the margin";
  // Without the restart a single bakery sample could not displace the fruit queue; after it, that
  // sample counts as a first reading and shows at once.
  meter.Restart();
  meter.Add(kBakeryFull);
  EXPECT_EQ(meter.Shown(), kBakeryFull);
}

// A queue filled by hand: the reading only counts the places taken.
void Fill(std::vector<economy::QueuedCustomer*>& queue, int count) { queue.assign(count, nullptr); }

TEST(MarketBottleneckTest, TheStageThatHoldsTheMarketBackIsReadInTheCustomersOrderOfLoss) {
  GameWorld world("BottleneckReadings");
  world.Load();
  world.StopCarTimer();
  economy::MarketView& view = world.view();
  economy::GeneratorModel& fruit = *view.GetGeneratorModel("FRUIT");
  economy::CheckoutModel& lane = *view.GetCheckoutModel("CHECKOUT1");
  agents::CheckoutWaitingLine* line = &world.market().agents().WaitingLine();
  // The cases fill only the first queue, so the shop must have no other one with room left.
  ASSERT_EQ(fruit._queueList.size(), 1u);
  const double startMoney = view.money;
  // This is the price of the shop that comes next, which the cases below expect to be the bakery.
  const double bakeryPrice = view.GetGeneratorModel(view.NextShopToBuild())->_dataModel->build_cost;
  ASSERT_LT(startMoney, bakeryPrice) << "the fixed data's new game cannot build at once";

  struct Case {
    const char* name;
    int fruitQueue;
    int laneQueue;
    double money;
    Reading expected;
  };
  // The limits come from the models, so the cases stay at the edge of full whatever the data sets.
  const int shopFull = fruit.MaxQueue;
  const int laneFull = lane.MaxQueue;
  const std::vector<Case> cases = {
      {"nothing full, nothing to build", 0, 0, startMoney, kCarPark},
      {"a shop queue one short of full", shopFull - 1, 0, startMoney, kCarPark},
      {"a full shop queue", shopFull, 0, startMoney, kFruitFull},
      {"a full checkout line", 0, laneFull, startMoney, {Kind::CheckoutLine, ""}},
      {"a shop the money builds", 0, 0, bakeryPrice, {Kind::BuildShop, "BAKERY"}},
      {"a full shop before the checkouts and the build", shopFull, laneFull, bakeryPrice, kFruitFull},
      {"a full checkout line before the build", 0, laneFull, bakeryPrice, {Kind::CheckoutLine, ""}},
  };
  // Each case sets both queues and the money anew, so nothing carries over from the one before.
  for (const Case& c : cases) {
    Fill(fruit._queueList[0].peopleInQueue, c.fruitQueue);
    Fill(lane._queue, c.laneQueue);
    view.money = c.money;
    EXPECT_EQ(MarketBottleneck::Now(view, line), c.expected) << c.name;
  }
  // The queues hold null customers, so they are emptied before the world is used or torn down.
  Fill(fruit._queueList[0].peopleInQueue, 0);
  Fill(lane._queue, 0);
}

TEST(MarketBottleneckTest, MeasuresFourTimesASecondFromTheFirstFrame) {
  GameWorld world("BottleneckSampling");
  world.Load();
  world.StopCarTimer();
  economy::MarketView& view = world.view();
  economy::GeneratorModel& fruit = *view.GetGeneratorModel("FRUIT");
  // An eighth of a second is exact in binary, so the summed time reaches each quarter second
  // without rounding.
  constexpr float kStep = 0.125f;  // two calls a reading
  MarketBottleneck meter;
  meter.Update(kStep, view, nullptr);
  EXPECT_EQ(meter.Shown(), kCarPark) << "the first reading is taken at once";
  Fill(fruit._queueList[0].peopleInQueue, fruit.MaxQueue);
  int calls = 0;
  // The bound ends the loop if the reading never changes; the count check below then fails.
  while (!(meter.Shown() == kFruitFull) && calls < 200) {
    meter.Update(kStep, view, nullptr);
    ++calls;
  }
  Fill(fruit._queueList[0].peopleInQueue, 0);
  // The window holds one car park reading: the full shop takes over with
  // its 11th reading, 2.75 s on.
  EXPECT_EQ(calls, 22);
  // A frame of a whole second is one reading.
  MarketBottleneck slow;
  slow.Update(kStep, view, nullptr);
  Fill(fruit._queueList[0].peopleInQueue, fruit.MaxQueue);
  // These ten give 10 fruit readings against 1 car park reading, a lead of 9. Were a one-second
  // frame counted as four readings, the shop would already have taken over.
  for (int i = 0; i < 10; ++i) slow.Update(1.0f, view, nullptr);
  EXPECT_EQ(slow.Shown(), kCarPark) << "ten long frames are ten readings, one short of the margin";
  slow.Update(1.0f, view, nullptr);
  Fill(fruit._queueList[0].peopleInQueue, 0);
  EXPECT_EQ(slow.Shown(), kFruitFull);
}

}  // namespace
