/*
 * Runs the complete engine with the real scene against a temporary data folder and compares the
 * interface's texts with the market's own numbers. Start replaces an engine that is still alive,
 * and RunFrames then moves the engine and the manual clock on by the same step. Payments go
 * through the market's CheckOut, and what they caused is read back from the income window, the
 * labels and the coin flights. The market and the interface are reached through static instances,
 * so the helpers need a started engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "agents/PeopleController.h"
#include "agents/VipCarHost.h"
#include "economy/CheckoutModel.h"
#include "economy/MarketView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/Settings.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/ExtensionsUtil.h"
#include "format/TextFormat.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "ui/CoinFlights.h"
#include "ui/UISystem.h"
#include "ui/WelcomeBackMenu.h"

// The top bar in the whole game: the income it shows is what the checkouts
// took, the money counter rolls, and coins fly from a paying lane.
namespace {

namespace fs = std::filesystem;

// In seconds. Saved timestamps and the end of the boost are computed from it, so the results don't
// depend on the real time.
constexpr int64_t kNow = 1'700'000'000;
constexpr float kFrame = 1.0f / 60;

class TopBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("shopfront_topbar_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // What an aborted run left behind would otherwise be loaded as a saved game.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The engine goes first, so that it can't use the folder while it is being deleted.
    platform.reset();
    fs::remove_all(folder);
  }

  game::GamePlaySytem& Start() {
    // Assigning alone would build the new engine while the old one is still alive, as the right
    // side is evaluated first.
    platform.reset();
    platform = std::make_unique<engine::Engine>(engine::EngineConfig{
        .assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = folder.string(), .clock = &clock, .language = "en"});
    return game::GameScene::Load(*platform);
  }

  // A new game saved `away` seconds before now, its tutorial done.
  void SaveGameLeft(int64_t away) {
    clock.Set(kNow);
    Start().Save();
    platform->settings().SetInt("TutComplete", 1);
    // Closed before the file is edited, so that nothing the engine does with it can undo the new
    // timestamp.
    platform.reset();
    std::ifstream in(folder / "SaveSave.bytes");
    nlohmann::json save = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // The clock stays at kNow, so for an absence of 7200 the next Start sees a save from
    // 1,699,992,800, two hours ago.
    save["timestamp"] = kNow - away;
    std::ofstream(folder / "SaveSave.bytes") << save.dump();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      platform->Tick(kFrame);
      clock.Advance(kFrame);
    }
  }

  // A customer carrying `cash` pays at `position` (the first lane's, by
  // default), as a lane does when it has served it.
  void Pay(double cash, std::optional<glm::vec3> position = std::nullopt) {
    engine::SceneObject& object = platform->scene().CreateObject("customer");
    object.transform.SetPosition(position ? *position : LanePosition());
    auto& customer = object.AddComponent<agents::PeopleController>();
    customer.AddValue(cash);
    game::MarketSystem::_instance->CheckOut(customer);
    platform->scene().Destroy(&object);
  }
  glm::vec3 LanePosition() const { return market().checkOutSystem.checkOutList.front()->transform().position(); }

  // The result of Find is used unchecked: the name must exist in the canvas and carry a UiText.
  std::string Label(const char* name) const {
    return interface().canvas().Find(name)->GetComponent<engine::ui::UiText>()->text;
  }
  // Builds the expected text with the game's own pattern and formatter, so the tests compare
  // amounts and not a fixed spelling.
  std::string PerMinute(double amount) const {
    return format::TextFormat::Format(
        platform->localization().GetText("CM_PER_MIN", "COMMON"), platform->culture(),
        format::ExtensionsUtil::ToShortUnitWithUnits(amount, platform->localization(), platform->culture()));
  }
  double Taken() const { return market().checkoutIncome.TakenInWindow(platform->time()); }

  economy::MarketView& market() const { return *game::MarketSystem::_instance->View(); }
  ui::UISystem& interface() const { return *ui::UISystem::instance; }

  // Declared before the engine, which holds a pointer to it, and therefore destroyed after it.
  engine::ManualClock clock{kNow};
  fs::path folder;
  std::unique_ptr<engine::Engine> platform;
};

// The shops' formula says a new game makes 1200 a minute; the top bar says
// what was paid.
TEST_F(TopBarTest, TheIncomeIsWhatTheCheckoutsTookWithTheBoostAndTheTaxResearchInIt) {
  struct Case {
    bool boost;
    bool taxResearch;
    double recorded;
  };
  for (const Case& c :
       std::vector<Case>{{false, false, 100}, {true, false, 200}, {false, true, 150}, {true, true, 300}}) {
    // SetUp runs once for the whole test, so each case clears the folder itself to begin with a
    // new game.
    platform.reset();
    fs::remove_all(folder);
    fs::create_directories(folder);
    clock.Set(kNow);
    game::GamePlaySytem& root = Start();
    if (c.taxResearch) root.IncreaseCityEarning();
    if (c.boost) market().finishVideoPowerUpTimer = kNow + 3600;
    RunFrames(60);
    // The formula gives more than zero here, so the zero in the label can't come from it.
    ASSERT_GT(interface().CalculateProfits(), 0);
    EXPECT_EQ(Label("ProfitPerMinute"), PerMinute(0)) << "nobody has paid yet";

    Pay(100);
    EXPECT_DOUBLE_EQ(Taken(), c.recorded) << "boost " << c.boost << ", tax " << c.taxResearch;
    RunFrames(60 * 9);  // 10 s into the game
    // 600 frames are 10 s, so the takings count six times for a minute: 100 recorded shows as 600,
    // 300 as 1800.
    EXPECT_EQ(Label("ProfitPerMinute"), PerMinute(c.recorded * 6));
  }
}

TEST_F(TopBarTest, TheWelcomeBackPayoutAndTheVipRewardAreNoCheckoutIncome) {
  SaveGameLeft(7200);
  game::GamePlaySytem& root = Start();
  RunFrames(60);
  ASSERT_TRUE(interface().welcomeBackMenu()->IsVisible());
  const double before = market().money;
  interface().welcomeBackMenu()->OnContinueButtonClick();
  root.PayVipReward(agents::VipReward{.money = 5000, .position = LanePosition()});
  RunFrames(60);
  // Strictly more than the reward alone, which shows that the welcome back payout arrived too.
  ASSERT_GT(market().money, before + 5000);
  EXPECT_DOUBLE_EQ(Taken(), 0);
  EXPECT_EQ(Label("ProfitPerMinute"), PerMinute(0));
}

TEST_F(TopBarTest, TheMoneyCounterRollsToANewAmountAndIsOnItAFewTenthsLater) {
  Start();
  RunFrames(60);
  const std::string start = Label("Money");
  market().money += 1000;
  // Three frames are 0.05 s, which must catch the counter between the two amounts.
  RunFrames(3);
  const std::string rolling = Label("Money");
  RunFrames(30);
  const std::string settled = Label("Money");
  EXPECT_NE(rolling, start);
  EXPECT_NE(rolling, settled) << "the counter jumped";
  std::string unit;
  EXPECT_EQ(settled,
            format::ExtensionsUtil::ToLongUnit(market().money, unit, platform->localization(), platform->culture()));
}

TEST_F(TopBarTest, CoinsFlyFromALaneOnScreenUnlessAMenuCoversTheMarket) {
  Start();
  RunFrames(60);
  const engine::Camera& camera = *engine::Camera::Main(platform->scene());
  const glm::vec3 lane = camera.WorldToViewportPoint(LanePosition());
  ASSERT_TRUE(lane.x > 0 && lane.x < 1 && lane.y > 0 && lane.y < 1) << "the opening view shows the first lane";
  ui::CoinFlights& coins = interface().coinFlights();

  Pay(10);
  // No frame has run since the payment: the coins start inside CheckOut itself.
  EXPECT_EQ(coins.InFlight(), 3u);
  RunFrames(60);
  EXPECT_EQ(coins.landed(), 3);

  Pay(10, LanePosition() + glm::vec3(500, 0, 0));
  EXPECT_EQ(coins.InFlight(), 0u) << "a lane off screen";

  interface().ShowSettingMenu();
  RunFrames(30);
  Pay(10);
  EXPECT_EQ(coins.InFlight(), 0u) << "under a menu";
  // All three payments of 10 count, with or without coins.
  EXPECT_DOUBLE_EQ(Taken(), 30) << "every payment still counts";
}

}  // namespace
