/*
 * Checks what a customer pays at the checkout and when the market makes its next car, without
 * loading the shipped scene. The timer tests wire a small market by hand: a market, its view, a
 * parking lot with two queue places and a car template. They call CalculateProduct directly with a
 * time step instead of running frames, then read the timer and the list of cars.
 */
#include "game/MarketSystem.h"

#include <gtest/gtest.h>

#include "agents/CarController.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingVisualModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

// Each bonus is added to one and the two sums are multiplied: 100 with 0.5 and 1 gives 100 x 1.5 x
// 2 = 300, where adding both bonuses first would give 250.
struct PaymentCase {
  double cash;
  float cityEarning;
  float doubleMoney;
  double expected;
};

class CheckoutAmountTest : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(CheckoutAmountTest, MultipliesTheCarriedCash) {
  const PaymentCase& c = GetParam();
  EXPECT_DOUBLE_EQ(game::MarketSystem::CheckoutAmount(c.cash, c.cityEarning, c.doubleMoney), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckoutAmountTest,
                         ::testing::Values(PaymentCase{0, 0, 0, 0},            // pays nothing, still books it
                                           PaymentCase{123.25, 0, 0, 123.25},  // no research, no boost
                                           PaymentCase{100, 0.5f, 0, 150},     // tax research
                                           PaymentCase{100, 0, 1, 200},        // video boost
                                           PaymentCase{100, 0.5f, 1, 300}));

TEST(CheckoutAmountTest, SumsTheFactorsInSinglePrecision) {
  // 1 + 0.1f is not 1.1 in double: the factor is the float sum widened.
  const double expected = 1e12 * static_cast<double>(1.0f + 0.1f);
  // The float sum is about 1.1000000238, so at 1e12 the result lies some 24,000 above that of a
  // double 1.1. The comparison is exact on purpose: a tolerance could hide a change of precision.
  EXPECT_EQ(game::MarketSystem::CheckoutAmount(1e12, 0.1f, 0), expected);
  EXPECT_NE(game::MarketSystem::CheckoutAmount(1e12, 0.1f, 0), 1e12 * 1.1);
}

// A market with a parking lot of two queue places and a car template.
class CarTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parkingRecord.id = "PARKING";
    parkingRecord.start_speed = 4.0;
    // The name registered here is the one the template carries as its role, which gives a spawned
    // car its controller.
    engine.components().Register("CarController",
                                 [](engine::SceneObject& o) { o.AddComponent<agents::CarController>(); });
    engine::TemplateNode car;
    car.name = "car";
    car.props["role"] = "CarController";
    engine.resources().RegisterTemplate("test/car", car);

    auto& marketObject = engine.scene().CreateObject("market");
    market = &marketObject.AddComponent<game::MarketSystem>();
    view = &marketObject.AddComponent<economy::MarketView>();
    // Only the view is bound; tests on this fixture have to keep to paths that do without the two
    // null arguments.
    market->Bind(nullptr, *view, nullptr);
    market->_carTemplate = "test/car";

    auto& parkingObject = engine.scene().CreateObject("parking");
    parking = &parkingObject.AddComponent<agents::ParkingVisualModel>();
    parking->_dataModel = &parkingRecord;
    for (int i = 0; i < 2; ++i) {
      auto& slot =
          engine.scene().CreateObject("queue", &parkingObject.transform).AddComponent<agents::ParkingQueueSlot>();
      slot.Index = i;
      parking->QueueSlots.push_back(&slot);
    }
    view->_parkingVisualModel = parking;
    market->IsCarSpawnEnabled = true;
  }

  // Marks the last place only. The first stays free, and the market still has to treat the queue
  // as full.
  void SetQueueFull(bool full) { parking->QueueSlots.back()->IsUsed = full; }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  core::GeneratorStaticModel parkingRecord;
  game::MarketSystem* market = nullptr;
  economy::MarketView* view = nullptr;
  agents::ParkingVisualModel* parking = nullptr;
};

TEST_F(CarTimerTest, ProducesACarAndRestartsTheIntervalFromThatFrame) {
  // The first call makes a car at once and sets the timer to the full 4 s, with the step not taken
  // off; the second call takes off its 1/60 s.
  market->CalculateProduct(1.0f / 60);
  ASSERT_EQ(market->agents().Cars().size(), 1u);
  EXPECT_EQ(market->statistics().carsCreated, 1);
  EXPECT_FLOAT_EQ(market->timeToEndProduction, 4.0f);
  market->CalculateProduct(1.0f / 60);
  EXPECT_FLOAT_EQ(market->timeToEndProduction, 4.0f - 1.0f / 60);
  EXPECT_EQ(market->agents().Cars().size(), 1u);
}

TEST_F(CarTimerTest, WaitsWhileTheParkingQueueIsFullThenProducesAtOnce) {
  market->timeToEndProduction = 0.01f;
  SetQueueFull(true);
  // 0.01 - 0.05 leaves about -0.04. The ten calls that follow must not count further down, so the
  // timer is compared with this very value.
  market->CalculateProduct(0.05f);  // the timer runs out, overshooting
  const float expired = market->timeToEndProduction;
  EXPECT_LE(expired, 0);
  for (int i = 0; i < 10; ++i) market->CalculateProduct(1.0f / 60);
  EXPECT_TRUE(market->agents().Cars().empty());
  EXPECT_EQ(market->timeToEndProduction, expired);

  SetQueueFull(false);
  market->CalculateProduct(1.0f / 60);
  EXPECT_EQ(market->agents().Cars().size(), 1u);
  // The overshoot is dropped.
  EXPECT_FLOAT_EQ(market->timeToEndProduction, 4.0f);
}

TEST_F(CarTimerTest, NoCarsBeforeSpawningIsEnabled) {
  market->IsCarSpawnEnabled = false;
  // Five seconds in all, longer than the 4 s interval, so a running timer would have made a car.
  for (int i = 0; i < 5; ++i) market->CalculateProduct(1.0f);
  EXPECT_TRUE(market->agents().Cars().empty());
}

TEST_F(CarTimerTest, TheResearchShortensTheInterval) {
  parkingRecord.salaryBonus = {0.25f};
  parkingRecord.salaryPrice = {1, 2};
  parking->researchLevel = 2;
  // A zero step is enough to make a car and set the next interval: two levels at 0.25 give 4 / (1
  // + 0.5) = 2.67 s.
  market->CalculateProduct(0);
  EXPECT_FLOAT_EQ(market->timeToEndProduction, 4.0f / 1.5f);
}

TEST_F(CarTimerTest, AddMoneyAndGemsChangeTheMarketState) {
  view->money = 10;
  market->AddMoney(2.5, glm::vec3(0));
  market->AddGems(3);
  EXPECT_DOUBLE_EQ(market->GetMoney(), 12.5);
  EXPECT_EQ(view->gems, 3);
}

}  // namespace
