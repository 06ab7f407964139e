/*
 * Drives the splash scene frame by frame from its filling bar, through sign-in or play without it,
 * to the game scene. Tests open the splash on a real engine, run past the bar's duration, tap the
 * login button and run on until the answer has taken effect. The sign-in dialog is either answered
 * by a script or worked by hand through input and buttons. Results are read from the current
 * scene, the count of game loads, the captured log lines and the stored user id.
 */
#include "game/SplashScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiSlider.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/SplashCanvas.h"
#include "services/AdsControl.h"
#include "services/LocalAccountService.h"
#include "services/SignInDialog.h"
#include "services/SplashScreen.h"

namespace {

namespace fs = std::filesystem;
using services::AccountDialog;
using services::SplashScreen;

constexpr float kStep = 1.0f / 60;

// The splash over the shipped assets, the game scene behind it, and a
// local account service in a fresh data folder.
class SplashSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders apart when several tests run at once in separate
    // processes.
    folder = fs::temp_directory_path() /
             ("shopfront_splash_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The sink gets only a view of the line, so each one is copied into a string of its own. It
    // also captures the fixture, which is why TearDown has to put the previous sink back.
    previousSink =
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The order matters: the engine goes first because its splash loader refers to the account,
    // and the sink is restored only after both, so lines logged while they close still have a
    // place to go. The folder is last, taking anything written on the way out.
    platform.reset();
    account.reset();
    engine::Log::SetSink(previousSink);
    fs::remove_all(folder);
  }

  // Without a script the dialog waits for the test to answer it; with one it answers by itself
  // after kScriptedAnswerSeconds. The returned splash belongs to the splash scene, so the
  // reference must not be used once the game scene has replaced it.
  SplashScreen& Open(std::optional<AccountDialog::eAnswer> script, services::AccountService* service = nullptr) {
    // An account that exists already is kept, so a second Open goes on with the same one unless
    // the test resets it. The number source counts up from 7, so the first number it gives is 8.
    if (!account) account = std::make_unique<services::LocalAccountService>(folder.string(), [this] { return ++next; });
    services::AccountService& used = service ? *service : *account;
    // The new engine is built before the assignment destroys the old one; a test that plays a
    // restart resets `platform` itself first.
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = folder.string(), .clock = &clock});
    // Capturing `used` by reference refers to the service itself, not to the local name, so the
    // loader stays valid after Open returns.
    platform->scenes().Register(game::SplashScene::kName,
                                [&used, script](engine::Engine& e) { game::SplashScene::Load(e, used, {}, script); });
    platform->scenes().Register(game::GameScene::kName, [this](engine::Engine& e) {
      ++gameLoads;
      game::GameScene::Load(e);
    });
    platform->OpenScene(game::SplashScene::kName);
    return *Splash();
  }

  // Null once the splash scene has been replaced, so callers that may run after the switch have to
  // check it.
  SplashScreen* Splash() const {
    engine::SceneObject* object = platform->scene().Find("SplashScreen");
    return object ? object->GetComponent<SplashScreen>() : nullptr;
  }

  // Only the tick's step moves time here; the manual clock stays where it is. A part of a frame
  // counts as a whole one: 0.1 s is at least six ticks.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) platform->Tick(kStep);
  }

  // The login button tapped inside a frame, as the canvas delivers taps.
  void Tap() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    SplashScreen* splash = Splash();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->goTap->activeInHierarchy()) << "the button is not on screen";
    // Emitting the event directly goes past the button's own check, so `interactable` is tested
    // here as a real tap would be.
    if (splash->loginButton->interactable) splash->loginButton->onClick.Emit();
    platform->Tick(kStep);
  }

  bool DialogOpen() const {
    // The canvas instance is null after the switch to the game, which counts as no dialog.
    engine::ui::UiObject* dialog =
        game::SplashCanvas::instance ? game::SplashCanvas::instance->canvas().Find("Splash/SignIn") : nullptr;
    return dialog && dialog->activeInHierarchy();
  }

  // Part of a line is enough, and only lines since the last clear are searched.
  bool Logged(const std::string& text) const {
    for (const auto& line : lines) {
      if (line == text || line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  fs::path folder;
  uint64_t next = 7;
  // Declared before `platform`, which is given its address, so the clock is destroyed after the
  // engine.
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<services::LocalAccountService> account;
  std::unique_ptr<engine::Engine> platform;
  std::vector<std::string> lines;
  engine::Log::Sink previousSink;
  int gameLoads = 0;
};

TEST_F(SplashSceneTest, TheBarFillsOverItsDurationThenTheButtonShows) {
  SplashScreen& splash = Open(std::nullopt);
  // Above half a second, one frame moves the bar by less than 0.034, which keeps the halfway check
  // inside its tolerance of 0.05.
  ASSERT_GT(splash._duration, 0.5f);
  Run(splash._duration / 2);
  EXPECT_NEAR(splash._progressBar->value(), 0.5f, 0.05f);
  EXPECT_FALSE(splash.complete());
  EXPECT_FALSE(splash.goTap->activeSelf());
  // Two frames more than the second half make up for rounding in the summed steps.
  Run(splash._duration / 2 + 2 * kStep);
  EXPECT_FLOAT_EQ(splash._progressBar->value(), 1.0f);
  EXPECT_TRUE(splash.complete());
  EXPECT_TRUE(splash.goTap->activeSelf());
  EXPECT_TRUE(splash.playWithoutSignInButton->object().activeSelf()) << "both choices show together";
  EXPECT_FALSE(splash.goLoading->activeSelf()) << "the full bar makes room for them";
}

TEST_F(SplashSceneTest, ADurationOfZeroShowsTheButtonOnTheFirstFrame) {
  SplashScreen& splash = Open(std::nullopt);
  splash._duration = 0;
  platform->Tick(kStep);
  EXPECT_TRUE(splash.complete());
  EXPECT_TRUE(splash.goTap->activeSelf());
  EXPECT_EQ(splash.state(), SplashScreen::eState::READY);
}

TEST_F(SplashSceneTest, ANewPlayerSignsInThroughTheDialogAndGetsAUserId) {
  SplashScreen& splash = Open(AccountDialog::eAnswer::PLAY);
  Run(splash._duration + 0.1f);
  Tap();
  // The line means "not signed in at present": no earlier session was found, so the dialog has to
  // open.
  EXPECT_TRUE(Logged("当前未登录"));
  EXPECT_TRUE(DialogOpen());
  Run(services::SignInDialog::kScriptedAnswerSeconds + 0.1f);

  EXPECT_EQ(platform->scenes().current(), game::GameScene::kName);
  EXPECT_EQ(gameLoads, 1);
  auto profile = account->FetchProfile();
  ASSERT_TRUE(profile->succeeded());
  EXPECT_EQ(platform->settings().GetString(SplashScreen::kUserIdKey), profile->value().unionId);

  const std::string token = engine::DurableFile::Read(account->TokenPath()).value_or("");
  // A missing file reads as empty and stops here. An empty search text would be found in every
  // line, and a very short one could match by chance.
  ASSERT_GT(token.size(), 16u);
  // The searches still match if the file ends in a byte that is not part of the token, such as a
  // newline.
  const std::string secret = token.substr(0, token.size() - 1);
  // The mask keeps just the permission bits, so the file must be exactly 0600; 0644 would fail.
  EXPECT_EQ(fs::status(account->TokenPath()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << "the token was logged: " << line;
  const auto settings = engine::DurableFile::Read((folder / "settings.json").string()).value_or("");
  EXPECT_EQ(settings.find(secret), std::string::npos) << "the token is kept outside its own file";
}

TEST_F(SplashSceneTest, TheNameTypedIntoTheDialogIsTheProfilesName) {
  SplashScreen& splash = Open(std::nullopt);
  Run(splash._duration + 0.1f);
  Tap();
  ASSERT_TRUE(DialogOpen());
  engine::Input& keys = platform->input();
  // The name grows to "Jonas", and the first backspace leaves "Jona". The "ö" is then added and
  // taken away by a single backspace, and "h" makes "Jonah". Removing one byte instead of one
  // letter would leave half of the "ö" before the "h".
  for (const char* typed : {"Jo", "na", "s"}) {
    keys.AddText(typed);
    platform->Tick(kStep);
  }
  keys.PressKey(engine::Key::Backspace);
  platform->Tick(kStep);
  // Released after its frame, so the second backspace is a new press and not a key still held.
  keys.ReleaseKey(engine::Key::Backspace);
  keys.AddText("\xC3\xB6");  // ö: two bytes, one letter
  platform->Tick(kStep);
  keys.PressKey(engine::Key::Backspace);
  platform->Tick(kStep);
  keys.ReleaseKey(engine::Key::Backspace);
  keys.AddText("h");
  platform->Tick(kStep);
  auto* play = game::SplashCanvas::instance->canvas().Find("Splash/SignIn/Card/Play");
  ASSERT_NE(play, nullptr);
  play->GetComponent<engine::ui::UiButton>()->onClick.Emit();
  platform->Tick(kStep);
  ASSERT_EQ(platform->scenes().current(), game::GameScene::kName);
  auto profile = account->FetchProfile();
  ASSERT_TRUE(profile->succeeded());
  EXPECT_EQ(profile->value().name, "Jonah");
}

TEST_F(SplashSceneTest, APlayerStillSignedInReachesTheGameOnTheFirstTapWithoutADialog) {
  {
    // An earlier run signed in.
    Open(AccountDialog::eAnswer::PLAY);
    Run(Splash()->_duration + 0.1f);
    Tap();
    Run(1.0f);
    ASSERT_EQ(platform->scenes().current(), game::GameScene::kName);
  }
  // Dropping both the engine and the account leaves the data folder as the only thing carried
  // over, as after a real restart.
  platform.reset();
  account.reset();
  lines.clear();
  gameLoads = 0;

  // No script: a dialog would stay open for ever.
  SplashScreen& splash = Open(std::nullopt);
  Run(splash._duration + 0.1f);
  Tap();
  // No Run comes between: the single frame inside Tap has to be enough for the session check and
  // the switch.
  EXPECT_EQ(platform->scenes().current(), game::GameScene::kName);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_TRUE(Logged("已登录"));
  EXPECT_FALSE(Logged("当前未登录"));
}

TEST_F(SplashSceneTest, ACancelledOrFailedSignInLeavesTheSplashWithTheButtonUsable) {
  struct Case {
    AccountDialog::eAnswer answer;
    int code;
    bool cancelLine;
  };
  // Both answers log the exception line with their code, but only the cancel adds "登录取消", "sign-in
  // cancelled". Neither signs anyone in, so the second case can use the same account and folder.
  for (const Case c : {Case{AccountDialog::eAnswer::CANCEL, services::AccountService::kCancelled, true},
                       Case{AccountDialog::eAnswer::FAIL, services::AccountService::kFailed, false}}) {
    SCOPED_TRACE(c.code);
    lines.clear();
    SplashScreen& splash = Open(c.answer);
    Run(splash._duration + 0.1f);
    Tap();
    Run(services::SignInDialog::kScriptedAnswerSeconds + 0.2f);
    EXPECT_EQ(platform->scenes().current(), game::SplashScene::kName);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(splash.state(), SplashScreen::eState::READY);
    EXPECT_TRUE(splash.goTap->activeInHierarchy());
    EXPECT_TRUE(splash.loginButton->interactable);
    EXPECT_TRUE(splash.playWithoutSignInButton->object().activeInHierarchy());
    EXPECT_TRUE(splash.playWithoutSignInButton->interactable);
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(Logged("encounter exception:" + std::to_string(c.code) + " message:"));
    EXPECT_EQ(Logged("登录取消"), c.cancelLine);
  }
}

// On a phone the back key is how a dialog is left: it cancels the sign-in
// and the splash offers both choices again.
TEST_F(SplashSceneTest, TheBackKeyCancelsTheSignInDialog) {
  SplashScreen& splash = Open(std::nullopt);
  Run(splash._duration + 0.1f);
  Tap();
  ASSERT_TRUE(DialogOpen());
  platform->input().PressKey(engine::Key::Escape);
  platform->Tick(kStep);
  platform->input().ReleaseKey(engine::Key::Escape);
  Run(0.2f);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(splash.state(), SplashScreen::eState::READY);
  EXPECT_TRUE(splash.loginButton->interactable);
  EXPECT_TRUE(splash.playWithoutSignInButton->interactable);
  EXPECT_TRUE(Logged("登录取消"));
  EXPECT_EQ(platform->scenes().current(), game::SplashScene::kName);
  // The key press is used up by the dialog and must not also ask the application to quit.
  EXPECT_FALSE(platform->application().quitRequested());
}

// Playing without signing in is no sign-in at all: the game starts, no
// token or profile is made, "userId" stays as it was, and videos still load.
TEST_F(SplashSceneTest, PlayingWithoutSigningInStartsTheGameWithoutAnAccount) {
  struct Case {
    const char* name;
    bool cancelFirst;
    const char* userIdBefore;  // "" : never set
  };
  for (const Case c : {Case{"a fresh player", false, ""}, Case{"after a cancelled sign-in", true, ""},
                       Case{"a player signed in on an earlier day", false, "union-earlier"}}) {
    SCOPED_TRACE(c.name);
    // The engine and the account are closed before their folder is emptied, so each case starts
    // with no token or profile from the one before.
    platform.reset();
    account.reset();
    fs::remove_all(folder);
    fs::create_directories(folder);
    lines.clear();
    gameLoads = 0;
    // The scripted cancel matters only where the case taps login first; the other cases never open
    // the dialog.
    SplashScreen& splash = Open(AccountDialog::eAnswer::CANCEL);
    // The settings belong to the engine, so an earlier id can be stored only after Open.
    if (*c.userIdBefore) platform->settings().SetString(SplashScreen::kUserIdKey, c.userIdBefore);
    Run(splash._duration + 0.1f);
    if (c.cancelFirst) {
      Tap();
      Run(services::SignInDialog::kScriptedAnswerSeconds + 0.2f);
      ASSERT_EQ(splash.state(), SplashScreen::eState::READY);
    }
    ASSERT_TRUE(splash.playWithoutSignInButton->object().activeInHierarchy());
    splash.playWithoutSignInButton->onClick.Emit();
    platform->Tick(kStep);
    Run(2.0f);

    EXPECT_EQ(platform->scenes().current(), game::GameScene::kName);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_TRUE(Logged("#Login# playing without signing in"));
    EXPECT_FALSE(fs::exists(account->TokenPath()));
    EXPECT_FALSE(fs::exists(account->ProfilePath()));
    EXPECT_EQ(platform->settings().GetString(SplashScreen::kUserIdKey), c.userIdBefore);
    ASSERT_NE(services::AdsControl::Instance(), nullptr);
    EXPECT_TRUE(services::AdsControl::Instance()->IsRewardVideoReady()) << "the videos need no account";
  }
}

TEST_F(SplashSceneTest, TapsDuringASignInDoNotLoadTheGameTwice) {
  SplashScreen& splash = Open(AccountDialog::eAnswer::PLAY);
  Run(splash._duration + 0.1f);
  Tap();
  // The player keeps tapping while the dialog is up: each tap reaches the
  // handler, as a button that ignored them would not show.
  for (int i = 0; i < 5; ++i) {
    splash.OnclickLogin();
    platform->Tick(kStep);
  }
  Run(2.0f);
  EXPECT_EQ(gameLoads, 1);
  // One load is the splash itself and the other is the game.
  EXPECT_EQ(platform->scenes().loads(), 2u);
  int started = 0;
  for (const auto& line : lines) started += line.find("当前未登录") != std::string::npos;
  EXPECT_EQ(started, 1) << "one sign-in ran";
}

TEST_F(SplashSceneTest, TheSwitchToTheGameLeavesNothingOfTheSplashAlive) {
  SplashScreen& splash = Open(AccountDialog::eAnswer::PLAY);
  Run(splash._duration + 0.1f);
  Tap();
  // Taken while the splash is alive, because `splash` refers to nothing after the switch; the
  // handle can still be asked about then.
  const auto login = splash.loginRoutine();
  ASSERT_TRUE(platform->routines().IsRunning(login));
  // These references turn false when their object is destroyed, which plain pointers could not
  // show.
  std::vector<engine::ObjectRef> splashObjects;
  for (engine::SceneObject* object : platform->scene().AllObjects()) splashObjects.emplace_back(object);
  // A tween the splash left running.
  int steps = 0;
  platform->tweens().Value(0, 1, 30, [&steps](float) { ++steps; });
  Run(1.0f);

  ASSERT_EQ(platform->scenes().current(), game::GameScene::kName);
  for (const auto& ref : splashObjects) EXPECT_FALSE(ref);
  EXPECT_FALSE(platform->routines().IsRunning(login));
  EXPECT_EQ(game::SplashCanvas::instance, nullptr);
  EXPECT_EQ(account->dialog(), nullptr) << "the service still holds the dialog of a scene that ended";
  EXPECT_EQ(platform->scene().Find("SplashScreen"), nullptr);
  EXPECT_NE(game::GamePlaySytem::instance, nullptr);
  // Steps before the switch are allowed, so the count is taken after it and must then stand still.
  const int stepsAfterSwitch = steps;
  Run(0.5f);
  EXPECT_EQ(steps, stepsAfterSwitch);
}

// Signs in at once, and never answers the profile request.
class SilentProfileService final : public services::AccountService {
 public:
  bool Initialize(const std::string&) override { return true; }
  services::AccountReply<services::AccessToken>::Pointer GetCachedToken() override {
    auto reply = services::AccountReply<services::AccessToken>::Make();
    // Reporting nobody signed in sends the splash on to Login instead of reusing a session.
    reply->Fail({kNotSignedIn, "nobody"});
    return reply;
  }
  services::AccountReply<services::AccessToken>::Pointer Login() override {
    auto reply = services::AccountReply<services::AccessToken>::Make();
    // The reply is finished before it is returned, so no dialog or waiting is involved.
    reply->Succeed(services::AccessToken("secret"));
    return reply;
  }
  services::AccountReply<Profile>::Pointer FetchProfile() override {
    // Kept unfinished in a member, so the test can see that it was asked for and answer it later.
    profile = services::AccountReply<Profile>::Make();
    return profile;
  }
  services::AccountReply<Profile>::Pointer profile;
};

TEST_F(SplashSceneTest, AProfileThatNeverArrivesLeavesTheUserIdAndHoldsNothingUp) {
  SilentProfileService service;
  SplashScreen& splash = Open(std::nullopt, &service);
  platform->settings().SetString(SplashScreen::kUserIdKey, "earlier");
  Run(splash._duration + 0.1f);
  Tap();
  Run(2.0f);
  EXPECT_EQ(platform->scenes().current(), game::GameScene::kName);
  ASSERT_NE(service.profile, nullptr);
  // The game is already running while the request is still open, so the switch did not wait for
  // the profile.
  EXPECT_FALSE(service.profile->finished());
  EXPECT_EQ(platform->settings().GetString(SplashScreen::kUserIdKey), "earlier");

  // When it does come, late, it is still stored.
  service.profile->Succeed({"union-late", "Mia"});
  // No tick comes in between: the id is stored from within Succeed, at a time when the splash
  // scene is gone, so storing it must not depend on any splash object.
  EXPECT_EQ(platform->settings().GetString(SplashScreen::kUserIdKey), "union-late");
}

}  // namespace
