#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/Settings.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "game/RewardedVideos.h"
#include "services/AdsControl.h"
#include "ui/FreeGemsPopup.h"
#include "ui/MultiplyEarningsMenu.h"
#include "ui/PopUpSystem.h"
#include "ui/UISystem.h"
#include "ui/WelcomeBackMenu.h"

// The rewards in the whole game: the payout for the time away, its
// multipliers, the earnings boost, the free gems and the videos behind
// them, on a clock the tests move.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int64_t kNow = 1'700'000'000;
// A new game's fruit shop makes 1200 a minute; the catalogue has 11 shops.
constexpr double kPerMinute = 1200;
constexpr double kShopRecords = 11;

class RewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("shopfront_rewards_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    platform.reset();
    fs::remove_all(folder);
  }

  game::GamePlaySytem& Start(const std::string& video = "succeed") {
    platform.reset();
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = assets, .dataFolder = folder.string(), .clock = &clock});
    game::GamePlaySytem& root = game::GameScene::Load(*platform);
    std::string error;
    EXPECT_TRUE(game::RewardedVideos::UseScripted(*platform, video, error)) << error;
    return root;
  }

  // A saved new game left `away` seconds before now, with the tutorial done
  // (the offer waits for it) and `gems` gems.
  void SaveGameLeft(int64_t away, int gems = 20, bool tutorialDone = true) {
    platform.reset();
    fs::remove_all(folder);
    fs::create_directories(folder);
    clock.Set(kNow);
    Start().Save();
    platform->settings().SetInt("TutComplete", tutorialDone ? 1 : 0);
    platform.reset();
    json save = SavedGame();
    save["timestamp"] = kNow - away;
    save["gems"] = gems;
    std::ofstream(folder / "SaveSave.bytes") << save.dump();
    clock.Set(kNow);
  }

  json SavedGame() const {
    std::ifstream in(folder / "SaveSave.bytes");
    return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      platform->Tick(1.0f / 60);
      clock.Advance(1.0 / 60);
    }
  }
  // The intro offers the payout at 0.6 s; the menu is open 0.3 s later.
  void RunIntro() { RunFrames(60); }

  // A quick tap, down and up within one frame, where the player sees `target`.
  void TapOn(const engine::ui::UiObject& target) {
    const glm::vec4 bounds = target.ScreenBounds();
    const glm::vec2 centre(bounds.x + bounds.z / 2, bounds.y + bounds.w / 2);
    interface().module().PointerDown(1, centre, platform->time());
    interface().module().PointerUp(1, centre, platform->time());
    RunFrames(1);
  }

  economy::MarketView& market() const { return *game::MarketSystem::_instance->View(); }
  ui::UISystem& interface() const { return *ui::UISystem::instance; }
  ui::WelcomeBackMenu& welcome() const { return *interface().welcomeBackMenu(); }

  engine::ManualClock clock{kNow};
  std::string assets = SHOPFRONT_ASSETS_DIR;
  fs::path folder;
  std::unique_ptr<engine::Engine> platform;
};

TEST_F(RewardsTest, ThePayoutForTheTimeAwayIsOfferedFromAWholeMinuteOn) {
  struct Case {
    int64_t away;
    double offered;  // 0: no offer
  };
  const Case cases[] = {
      {59, 0},
      {61, kPerMinute / kShopRecords},
      {7200, kPerMinute * 120 / kShopRecords},
      {-100, 0},  // a clock set back before the save
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    SaveGameLeft(c.away);
    Start();
    RunIntro();
    EXPECT_DOUBLE_EQ(interface().CalculateProfits(), kPerMinute);
    EXPECT_EQ(welcome().IsVisible(), c.offered > 0);
    EXPECT_DOUBLE_EQ(market().moneyPending, c.offered);
    if (c.offered > 0) {
      EXPECT_DOUBLE_EQ(welcome().moneyEarned(), c.offered);
      EXPECT_DOUBLE_EQ(SavedGame().value("moneyPending", 0.0), c.offered) << "the offer is saved when it is made";
      EXPECT_DOUBLE_EQ(SavedGame()["money"].get<double>(), 200 + c.offered) << "the saved money holds it";
      EXPECT_DOUBLE_EQ(market().money, 200) << "but it is not paid before it is collected";
    }
  }
}

// A market that earns almost nothing owes less than one coin for a few
// minutes away: nothing is offered, and nothing is held back.
TEST_F(RewardsTest, APayoutUnderOneCoinIsNotOffered) {
  const fs::path cheap = fs::temp_directory_path() / "shopfront_rewards_cheap_assets";
  fs::remove_all(cheap);
  fs::copy(SHOPFRONT_ASSETS_DIR, cheap, fs::copy_options::recursive);
  json data = json::parse(std::ifstream(cheap / "GameData.json"));
  data["FRUIT"]["GeneratorModelType"]["_start_sell_price"] = 0.02;  // a thousandth of the shipped price
  std::ofstream(cheap / "GameData.json") << data.dump();
  assets = cheap.string();

  SaveGameLeft(180);
  Start();
  RunIntro();
  ASSERT_GT(interface().CalculateProfits(), 0.0);
  ASSERT_LT(interface().CalculateProfits() * 3 / kShopRecords, 1.0) << "the case needs a payout under one";
  EXPECT_FALSE(welcome().IsVisible());
  EXPECT_DOUBLE_EQ(market().moneyPending, 0.0);
  EXPECT_FALSE(SavedGame().contains("moneyPending"));
  platform.reset();
  fs::remove_all(cheap);
}

// The offer waits for the first-run hints to begin; their first step shows
// on the first frame, before the intro makes the offer.
TEST_F(RewardsTest, NothingIsOfferedBeforeTheTutorialHasBegun) {
  SaveGameLeft(7200, 20, false);
  Start();
  game::GamePlaySytem::instance->ShowWelcomeMenu();
  RunFrames(30);
  EXPECT_FALSE(welcome().IsVisible());
  EXPECT_DOUBLE_EQ(market().moneyPending, 0);
  RunIntro();
  EXPECT_TRUE(welcome().IsVisible());
  EXPECT_GT(market().moneyPending, 0);
}

TEST_F(RewardsTest, CollectingCreditsThePayoutOnceAndSaves) {
  SaveGameLeft(7200);
  Start();
  RunIntro();
  const double offer = welcome().moneyEarned();
  welcome().OnContinueButtonClick();
  welcome().OnContinueButtonClick();
  EXPECT_DOUBLE_EQ(market().money, 200 + offer);
  EXPECT_DOUBLE_EQ(market().moneyPending, 0);
  EXPECT_DOUBLE_EQ(SavedGame()["money"].get<double>(), 200 + offer);
  EXPECT_DOUBLE_EQ(SavedGame().value("moneyPending", 0.0), 0);
  RunFrames(60);
  EXPECT_FALSE(welcome().IsVisible());
}

// The game killed while the offer is open keeps it: the next start offers
// the same payout, and collecting it pays it once.
TEST_F(RewardsTest, AnOfferNotCollectedIsOfferedAgainAtTheNextStart) {
  SaveGameLeft(7200);
  Start();
  RunIntro();
  const double offer = welcome().moneyEarned();
  // A kill: the file as it was while the menu was open, no save on the way out.
  const json whileOpen = SavedGame();
  platform.reset();
  std::ofstream(folder / "SaveSave.bytes") << whileOpen.dump();

  Start();
  RunIntro();
  ASSERT_TRUE(welcome().IsVisible());
  EXPECT_DOUBLE_EQ(welcome().moneyEarned(), offer);
  welcome().OnContinueButtonClick();
  EXPECT_DOUBLE_EQ(market().money, 200 + offer);

  Start();
  RunIntro();
  EXPECT_FALSE(welcome().IsVisible());
  EXPECT_DOUBLE_EQ(market().money, 200 + offer);
}

TEST_F(RewardsTest, AWatchedVideoDoublesThePayoutOnceAndNoOtherMultiplierFollows) {
  SaveGameLeft(7200, 30);
  Start();
  RunIntro();
  const double offer = welcome().moneyEarned();
  welcome().OnMultiplyButtonClick();
  RunFrames(120);
  EXPECT_TRUE(welcome().firstMultiplierBought());
  EXPECT_DOUBLE_EQ(welcome().moneyEarned(), 2 * offer);
  EXPECT_DOUBLE_EQ(SavedGame().value("moneyPending", 0.0), 2 * offer);

  welcome().SecondMultiplyEarnings();
  welcome().OnMultiplyButtonClick();
  RunFrames(120);
  EXPECT_DOUBLE_EQ(welcome().moneyEarned(), 2 * offer);
  EXPECT_EQ(market().gems, 30);

  // Kept through a restart, still doubled and closed to more.
  platform.reset();
  Start();
  RunIntro();
  EXPECT_TRUE(welcome().firstMultiplierBought());
  EXPECT_DOUBLE_EQ(welcome().moneyEarned(), 2 * offer);
  welcome().OnContinueButtonClick();
  EXPECT_DOUBLE_EQ(market().money, 200 + 2 * offer);
}

TEST_F(RewardsTest, TriplingCostsThirtyGemsAndNeedsThem) {
  for (int gems : {29, 30}) {
    SCOPED_TRACE(gems);
    SaveGameLeft(7200, gems);
    Start();
    RunIntro();
    const double offer = welcome().moneyEarned();
    welcome().SecondMultiplyEarnings();
    const bool bought = gems >= 30;
    EXPECT_EQ(market().gems, bought ? 0 : gems);
    EXPECT_DOUBLE_EQ(welcome().moneyEarned(), bought ? 3 * offer : offer);
    if (bought) {
      EXPECT_EQ(SavedGame()["gems"].get<int>(), 0) << "the gems and the tripled offer are saved together";
      EXPECT_DOUBLE_EQ(SavedGame().value("moneyPending", 0.0), 3 * offer);
    }
  }
}

// A failed video counts as cancelled when it ends within 15 s of the ask:
// the offer stays open as it was, with the tripling still to be had; one
// that fails later still doubles.
TEST_F(RewardsTest, AFailedVideoCancelsWithinFifteenSecondsAndRewardsAfter) {
  struct Case {
    const char* video;
    bool doubled;
  };
  for (const Case& c : {Case{"fail", false}, Case{"fail-late", true}}) {
    SCOPED_TRACE(c.video);
    SaveGameLeft(7200, 30);
    Start(c.video);
    RunIntro();
    const double offer = welcome().moneyEarned();
    welcome().OnMultiplyButtonClick();
    RunFrames(60 * 20);
    EXPECT_TRUE(welcome().IsVisible());
    EXPECT_DOUBLE_EQ(market().money, 200) << "nothing is collected by the video";
    EXPECT_DOUBLE_EQ(market().moneyPending, c.doubled ? 2 * offer : offer);
    EXPECT_EQ(welcome().firstMultiplierBought(), c.doubled);
    if (c.doubled) continue;
    const auto* premium = interface().canvas().root().FindDescendant("PremiumButton");
    EXPECT_TRUE(premium->activeInHierarchy()) << "the x3 offer is still shown";
    welcome().SecondMultiplyEarnings();
    EXPECT_DOUBLE_EQ(welcome().moneyEarned(), 3 * offer);
    welcome().OnContinueButtonClick();
    EXPECT_DOUBLE_EQ(market().money, 200 + 3 * offer);
  }
}

TEST_F(RewardsTest, WithoutALoadedVideoTheRewardButtonSaysSo) {
  SaveGameLeft(7200);
  Start("never-load");
  RunIntro();
  const double offer = welcome().moneyEarned();
  const auto* label = interface().canvas().root().FindDescendant("VideoButton")->Find("Label");
  EXPECT_EQ(label->GetComponent<engine::ui::UiText>()->text, "Video loading…");
  welcome().OnMultiplyButtonClick();
  RunFrames(1);
  engine::ui::UiObject* tip = interface().canvas().root().FindDescendant("Tip");
  ASSERT_TRUE(tip->activeSelf());
  EXPECT_EQ(tip->Find("Text")->GetComponent<engine::ui::UiText>()->text, "No video right now. Try again in a moment.");
  EXPECT_DOUBLE_EQ(welcome().moneyEarned(), offer);
  EXPECT_TRUE(welcome().IsVisible());
}

// Each video adds an hour; the boost ends at most ten hours ahead, and the
// marketing research adds 20 minutes to the first hour and to the cap.
TEST_F(RewardsTest, TheBoostEndsAnHourLaterPerVideoUpToTheCap) {
  struct Case {
    bool marketing;
    int64_t afterOne, afterTwo, afterEleven;
  };
  for (const Case& c : {Case{false, 3600, 7200, 36000}, Case{true, 4800, 8400, 37200}}) {
    SCOPED_TRACE(c.marketing);
    fs::remove_all(folder);
    fs::create_directories(folder);
    clock.Set(kNow);
    game::GamePlaySytem& root = Start();
    if (c.marketing) root.IncreaseMarketing();
    root.AddVideoPowerUp();
    EXPECT_EQ(market().finishVideoPowerUpTimer, kNow + c.afterOne);
    clock.Set(kNow + 100);
    root.AddVideoPowerUp();
    EXPECT_EQ(market().finishVideoPowerUpTimer, kNow + c.afterTwo);
    clock.Set(kNow);
    for (int i = 0; i < 9; ++i) root.AddVideoPowerUp();
    EXPECT_EQ(market().finishVideoPowerUpTimer, kNow + c.afterEleven);
  }
}

TEST_F(RewardsTest, ABoostVideoIsSavedAtOnceAndDoublesTheIncomeWhileItRuns) {
  game::GamePlaySytem& root = Start();
  RunIntro();
  EXPECT_FLOAT_EQ(root.doubleMoney(), 0);
  interface().multiplyEarningsMenu()->OnWatchMoreButtonClick();
  RunFrames(120);
  const int64_t end = market().finishVideoPowerUpTimer;
  EXPECT_GE(end, kNow + 3600);
  EXPECT_EQ(SavedGame()["finishVideoPowerUpTimestamp"].get<int64_t>(), end);
  RunFrames(1);
  EXPECT_FLOAT_EQ(root.doubleMoney(), 1);
  EXPECT_DOUBLE_EQ(game::MarketSystem::CheckoutAmount(100, root.increaseCityEarning(), root.doubleMoney()), 200);
  clock.Set(end);
  RunFrames(1);
  EXPECT_FLOAT_EQ(root.doubleMoney(), 0) << "the boost ends by time alone";
}

// With no boost running the menu says so, not "Boost time left 0s"; a
// boost watched shows the caption and the time left again.
TEST_F(RewardsTest, TheBoostMenuSaysNoBoostIsRunningUntilOneIsWatched) {
  Start();
  RunIntro();
  interface().ShowMultiplyEarningMenu();
  RunFrames(30);
  ui::MultiplyEarningsMenu& menu = *interface().multiplyEarningsMenu();
  ASSERT_TRUE(menu.IsVisible());
  ASSERT_NE(menu.canvas, nullptr);
  engine::ui::UiObject& left = *menu.canvas->Find("Blocks/Left");
  const auto caption = [&] { return left.Find("Caption")->GetComponent<engine::ui::UiText>()->text; };
  EXPECT_EQ(caption(), "No boost running");
  EXPECT_FALSE(left.Find("TimeLeft")->activeSelf());
  menu.OnWatchMoreButtonClick();
  RunFrames(120);
  ASSERT_GT(market().finishVideoPowerUpTimer, kNow);
  EXPECT_EQ(caption(), "Boost time left");
  EXPECT_TRUE(left.Find("TimeLeft")->activeSelf());
  const std::string time = left.Find("TimeLeft")->GetComponent<engine::ui::UiText>()->text;
  EXPECT_EQ(time.rfind("59min ", 0), 0u) << time << ": the hour just watched, less the frames since";
}

// The boost menu's video under the same 15-second rule: a quick failure
// closes the menu with no boost, a late one still adds the hour.
TEST_F(RewardsTest, AFailedBoostVideoCancelsWithinFifteenSecondsAndRewardsAfter) {
  struct Case {
    const char* video;
    bool boosted;
  };
  for (const Case& c : {Case{"fail", false}, Case{"fail-late", true}}) {
    SCOPED_TRACE(c.video);
    fs::remove_all(folder);
    fs::create_directories(folder);
    clock.Set(kNow);
    Start(c.video);
    RunIntro();
    interface().ShowMultiplyEarningMenu();
    RunFrames(30);
    ASSERT_TRUE(interface().multiplyEarningsMenu()->IsVisible());
    interface().multiplyEarningsMenu()->OnWatchMoreButtonClick();
    RunFrames(60 * 20);
    EXPECT_EQ(market().finishVideoPowerUpTimer > kNow, c.boosted);
    EXPECT_EQ(interface().multiplyEarningsMenu()->IsVisible(), c.boosted);
    if (c.boosted) {
      EXPECT_EQ(SavedGame()["finishVideoPowerUpTimestamp"].get<int64_t>(), market().finishVideoPowerUpTimer);
    }
  }
}

TEST_F(RewardsTest, AFreeGemsVideoWatchedAddsTenGemsAndSavesThem) {
  struct Case {
    const char* video;
    int gems;
  };
  for (const Case& c : {Case{"succeed", 30}, Case{"fail", 20}}) {
    SCOPED_TRACE(c.video);
    fs::remove_all(folder);
    fs::create_directories(folder);
    Start(c.video);
    RunIntro();
    interface().onVdAddGem();
    RunFrames(120);
    EXPECT_EQ(market().gems, c.gems);
    EXPECT_EQ(SavedGame()["gems"].get<int>(), c.gems);
    EXPECT_EQ(interface().canvas().Find("Gems")->GetComponent<engine::ui::UiText>()->text, std::to_string(c.gems));
  }
}

// The gems "+" first says what it gives; only "Watch video" starts the
// video, and "No, thanks" leaves the gems as they were.
TEST_F(RewardsTest, TheGemsPlusAsksBeforeAVideoStarts) {
  struct Case {
    const char* answer;  // the pop-up's button the player taps
    int gems;
  };
  for (const Case& c : {Case{"Close", 20}, Case{"Watch", 30}}) {
    SCOPED_TRACE(c.answer);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "settings.json") << R"({"TutComplete": 1})";
    Start("succeed");
    RunIntro();
    interface().HideCurrentMenu();  // the welcome-back offer, if any
    RunFrames(30);
    ASSERT_NE(interface().freeGemsPopup(), nullptr);
    engine::ui::UiObject& popup = interface().freeGemsPopup()->root();

    TapOn(*interface().canvas().Find("FreeGems"));
    ASSERT_TRUE(popup.activeInHierarchy());
    EXPECT_EQ(interface().popups().currentPopup(), &popup) << "an ordinary pop-up, which the back key closes";
    EXPECT_EQ(popup.Find("Description")->GetComponent<engine::ui::UiText>()->text, "Watch a video for 10 gems?");
    EXPECT_EQ(popup.Find("Reward/Amount")->GetComponent<engine::ui::UiText>()->text, "10");
    RunFrames(120);
    EXPECT_EQ(market().gems, 20) << "no video runs while the offer is asked";

    TapOn(*popup.Find(c.answer));
    EXPECT_FALSE(popup.activeInHierarchy());
    RunFrames(120);
    EXPECT_EQ(market().gems, c.gems);
    if (fs::exists(folder / "SaveSave.bytes")) {
      EXPECT_EQ(SavedGame()["gems"].get<int>(), c.gems);
    }
  }
}

// The notice says in words what happened and what was kept; the file's
// path, broken over the lines of a phone, is for the log.
TEST_F(RewardsTest, ADamagedSaveIsToldToThePlayerInWordsAndItsCopyIsKept) {
  fs::create_directories(folder);
  std::ofstream(folder / "SaveSave.bytes") << "{\"evolution\":";
  Start();
  RunFrames(2);
  engine::ui::UiObject* notice = interface().saveProblemPopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeInHierarchy());
  const std::string body = notice->Find("Body")->GetComponent<engine::ui::UiText>()->text;
  const std::string kept = game::GamePlaySytem::instance->saveSystem().loadProblem()->keptAs;
  ASSERT_FALSE(kept.empty());
  EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_EQ(body.find(kept), std::string::npos) << body;
  EXPECT_EQ(body.find(".bytes"), std::string::npos) << body;
  EXPECT_NE(body.find("A copy of your damaged save was kept."), std::string::npos) << body;
  EXPECT_NE(body.find("A new game was started instead."), std::string::npos) << body;
}

}  // namespace
