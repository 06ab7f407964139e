#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "ui/CoinFlights.h"
#include "ui/RollingAmount.h"

// The top bar's feedback: the money counter that rolls to each new amount,
// and the coins that fly to it from a paying lane.
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Step {
  double time;
  double target;
  double shown;
};

void Play(const std::vector<Step>& steps) {
  ui::RollingAmount counter;
  for (const Step& step : steps) {
    EXPECT_NEAR(counter.Follow(step.target, step.time), step.shown, 1e-6)
        << "at " << step.time << " s following " << step.target;
  }
}

TEST(RollingAmount, ARiseRollsUpOverFourTenthsEasedAndADropSettlesInUnderASixth) {
  Play({
      {0.0, 200, 200},  // the first amount shows at once
      {1.0, 300, 200},  // a payment: the roll starts
      {1.2, 300, 275},  // half the time, three quarters of the way (out-quad)
      {1.3, 300, 293.75},
      {1.4, 300, 300},
      {3.0, 100, 300},  // a purchase
      {3.075, 100, 150},
      {3.15, 100, 100},
      {5.0, 100, 100},
  });
}

TEST(RollingAmount, ANewAmountDuringARollStartsFromTheNumberShown) {
  Play({
      {0.0, 100, 100},
      {1.0, 200, 100},
      {1.2, 200, 175},
      {1.2, 400, 175},     // another payment: from 175 to 400
      {1.4, 400, 343.75},  // 175 + 225 x 0.75
      {1.6, 400, 400},
      {2.0, 1000, 400},
      {2.2, 1000, 850},
      {2.2, 600, 850},  // bought while it rolled: under the number shown, a drop
      {2.275, 600, 662.5},
      {2.35, 600, 600},
      {3.0, 0, 600},
      {3.075, 0, 150},
      {3.075, 50, 150},  // a payment while it drops: still under what shows,
      {3.1125, 50, 75},  // and the drop keeps its end
      {3.15, 50, 50},
  });
}

// A busy market pays every few frames and buys now and then: the counter
// trails, but is on the money 0.4 s after the last change, and never shows
// more than there is for longer than a drop takes.
TEST(RollingAmount, ABusyMarketNeverLeavesTheCounterFarBehind) {
  ui::RollingAmount counter;
  double money = 1000;
  double time = 0;
  double overSince = -1;
  for (int frame = 0; frame < 600; ++frame, time += kFrame) {
    if (frame % 4 == 0) money += 37;
    if (frame % 90 == 45) money -= 900;
    const double shown = counter.Follow(money, time);
    if (shown <= money) {
      overSince = -1;
      continue;
    }
    if (overSince < 0) overSince = time;
    EXPECT_LE(time - overSince, ui::RollingAmount::kDropSeconds + 1e-9) << "more than there is, at " << time << " s";
  }
  const double last = money;
  for (; time < 10.0 + ui::RollingAmount::kRiseSeconds; time += kFrame) counter.Follow(last, time);
  EXPECT_DOUBLE_EQ(counter.Follow(last, time), last);
}

// A 540 x 960 canvas: the counter's coin in the top-left corner, the coins'
// layer over the whole screen under a button.
class CoinFlightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.SetScreen(glm::vec2(540, 960));
    engine::ui::UiObject& counter = canvas.root().CreateChild("CounterCoin");
    counter.rect.anchorMin = counter.rect.anchorMax = glm::vec2(0.0f);
    counter.rect.anchoredPosition = glm::vec2(100, 80);  // reference pixels: (50, 40) on screen
    counter.rect.sizeDelta = glm::vec2(92);
    target = &counter;
    engine::ui::UiObject& button = canvas.root().CreateChild("Button");
    button.rect.Stretch();
    button.AddComponent<engine::ui::UiPanel>();
    engine::ui::UiObject& layer = canvas.root().CreateChild("CoinFlights");
    layer.rect.Stretch();
    coins = &layer.AddComponent<ui::CoinFlights>(counter);
    canvas.Layout();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) canvas.Update(kFrame);
  }
  std::vector<engine::ui::UiObject*> Shown() const {
    std::vector<engine::ui::UiObject*> shown;
    for (const auto& coin : coins->object().children()) {
      if (coin->activeSelf()) shown.push_back(coin.get());
    }
    return shown;
  }
  static glm::vec2 Centre(const engine::ui::UiObject& object) {
    const glm::vec4 box = object.ScreenBounds();
    return {box.x + box.z * 0.5f, box.y + box.w * 0.5f};
  }

  engine::ui::UiCanvas canvas;
  engine::ui::UiObject* target = nullptr;
  ui::CoinFlights* coins = nullptr;
};

TEST_F(CoinFlightsTest, APaymentSendsThreeCoinsOneAfterAnotherFromTheLaneToTheCounter) {
  const glm::vec2 lane(400, 700);
  ASSERT_EQ(coins->Launch(lane), 3);
  EXPECT_EQ(coins->InFlight(), 3u);
  Frames(1);
  ASSERT_EQ(Shown().size(), 1u) << "the others wait their turn";
  EXPECT_LT(glm::distance(Centre(*Shown()[0]), lane), 3.0f) << "it starts at the lane";
  Frames(4);
  EXPECT_EQ(Shown().size(), 2u);
  Frames(4);
  EXPECT_EQ(Shown().size(), 3u);

  // The first coin nears the counter; at the end it has landed.
  Frames(26);  // 35 frames in: 0.58 s of its 0.6 s flight
  const glm::vec2 counter = Centre(*target);
  EXPECT_LT(glm::distance(Centre(*coins->object().children()[0]), counter), 40.0f);
  EXPECT_GT(glm::distance(counter, lane), 500.0f);
  Frames(30);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(coins->InFlight(), 0u);
  EXPECT_EQ(coins->landed(), 3);
}

TEST_F(CoinFlightsTest, TheCounterBumpsAsACoinLandsAndSettlesBack) {
  coins->Launch({270, 600});
  float largest = 1.0f;
  for (int i = 0; i < 40 && coins->landed() == 0; ++i) Frames(1);
  ASSERT_EQ(coins->landed(), 1);
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    largest = std::max(largest, target->rect.localScale.x);
  }
  EXPECT_GT(largest, 1.1f);
  Frames(60);
  EXPECT_FLOAT_EQ(target->rect.localScale.x, 1.0f);
}

TEST_F(CoinFlightsTest, ABusyMarketKeepsNoMoreThanTheMostCoinsInTheAir) {
  std::vector<int> sent;
  for (int payment = 0; payment < 12; ++payment) {
    sent.push_back(coins->Launch({100.0f + 30.0f * static_cast<float>(payment), 800}));
    Frames(1);
    EXPECT_LE(coins->InFlight(), ui::CoinFlights::kMostCoins);
  }
  EXPECT_EQ(sent, (std::vector<int>{3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(coins->object().children().size(), ui::CoinFlights::kMostCoins)
      << "the coins are made once, then used again";
  Frames(60);
  EXPECT_EQ(coins->Launch({100, 800}), 3) << "landed coins fly again";
  EXPECT_EQ(coins->object().children().size(), ui::CoinFlights::kMostCoins);
}

TEST_F(CoinFlightsTest, ACoinInTheAirTakesNoTap) {
  coins->Launch({270, 600});
  Frames(10);
  ASSERT_FALSE(Shown().empty());
  const engine::ui::UiObject* hit = canvas.Raycast(Centre(*Shown()[0]));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "Button");
}

}  // namespace
