/*
 * Drives the rewarded video service with a scripted provider and a hand-moved clock, so loads,
 * plays, failures and retries run in simulated time. The first fixture holds an AdNetworkControl
 * alone: Use gives it a provider, at which the first load request goes out, Run lets the load
 * finish, and Watch shows the video and collects what its callback reports. The second fixture
 * puts an AdsControl component into an engine scene and notes which receiver hears each result. A
 * video can be shown once its load has finished, and its close starts the next load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/Settings.h"
#include "services/AdNetworkControl.h"
#include "services/AdsControl.h"
#include "services/ScriptedVideoProvider.h"

namespace {

using services::AdNetworkControl;
using services::AdsControl;
using services::ScriptedVideoProvider;
using Mode = ScriptedVideoProvider::Mode;

// Keeps the log's lines for the test and gives the old sink back after.
class LogLines {
 public:
  LogLines() {
    // The sink holds a pointer to this object, so the destructor must put the old one back before
    // the object goes. Lines below Error are dropped, and nothing is passed on to the old sink
    // meanwhile.
    _old = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
      if (level == engine::Log::Level::Error) errors.emplace_back(line);
    });
  }
  ~LogLines() { engine::Log::SetSink(_old); }
  std::vector<std::string> errors;

 private:
  engine::Log::Sink _old;
};

// The driver over a scripted provider, on a clock the test moves.
class VideoDriverTest : public ::testing::Test {
 protected:
  // The player id is stored first because SetProvider already sends a load request, which carries
  // the id. The raw pointer is taken before the move, since the unique_ptr is null afterwards.
  void Use(Mode mode, std::string playerId = "") {
    player = std::move(playerId);
    auto provider = std::make_unique<ScriptedVideoProvider>(mode, [this] { return clock.NowUtcSeconds(); });
    script = provider.get();
    driver.SetProvider(std::move(provider));
  }
  // Frames of 1/10 s; the clock moves with them.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      driver.Tick(0.1f);
      clock.Advance(0.1);
    }
  }
  // Asks for a video and plays the frames until it closes (or `seconds`).
  std::vector<bool> Watch(float seconds = 3) {
    // A vector and not a bool, so that no callback, one callback and a second one in the same
    // frame look different. A refused request returns it empty. Each Run(0.1f) is exactly one
    // frame, so the wait ends on the frame of the close.
    std::vector<bool> outcomes;
    if (!driver.ShowExpressRewardAd([&outcomes](bool success) { outcomes.push_back(success); })) return outcomes;
    for (float t = 0; t < seconds && outcomes.empty(); t += 0.1f) Run(0.1f);
    return outcomes;
  }

  // Declared before the driver, as is the player id, because lambdas held by the driver read both;
  // members are destroyed in reverse order, so the driver goes first.
  engine::ManualClock clock{1'700'000'000};
  std::string player;
  AdNetworkControl driver{[this] { return player; }};
  ScriptedVideoProvider* script = nullptr;
};

TEST_F(VideoDriverTest, AskingBeforeAVideoHasLoadedLogsAndGrantsNothing) {
  LogLines log;
  Use(Mode::Succeed);
  bool ran = false;
  EXPECT_FALSE(driver.ShowExpressRewardAd([&ran](bool) { ran = true; }));
  // Long enough for the pending load to finish, which shows that a refused request is not kept and
  // played later.
  Run(3);
  EXPECT_FALSE(ran) << "the action of a refused request must never run";
  EXPECT_EQ(script->shows(), 0);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "请先加载广告");
}

// The outcome each script reports: the failed ones must not come back as
// watched.
TEST_F(VideoDriverTest, TheCloseReportsTheRealOutcome) {
  struct Case {
    Mode mode;
    // The longest time Watch waits, not the video's length; the 15 s failure needs more than 15,
    // hence 20.
    float playSeconds;
    bool watched;
  };
  const Case cases[] = {
      {Mode::Succeed, 3, true},
      {Mode::FailAtOnce, 3, false},
      {Mode::FailAfter15s, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Use(c.mode);
    Run(1);
    ASSERT_TRUE(driver.IsRewardVideoReady());
    // Read after the load, so the 15 s measured below are play time alone.
    const int64_t start = clock.NowUtcSeconds();
    EXPECT_EQ(Watch(c.playSeconds), std::vector<bool>{c.watched});
    if (c.mode == Mode::FailAfter15s) {
      EXPECT_GE(clock.NowUtcSeconds() - start, 15);
    }
  }
}

TEST_F(VideoDriverTest, EachCloseLoadsTheNextVideoSoRequestsWorkBackToBack) {
  Use(Mode::Succeed);
  Run(1);
  EXPECT_EQ(Watch(), std::vector<bool>{true});
  EXPECT_FALSE(driver.IsRewardVideoReady()) << "the next one is on its way";
  Run(1);
  EXPECT_EQ(Watch(), std::vector<bool>{true});
  EXPECT_EQ(script->shows(), 2);
  // One request from Use and one after each of the two closes.
  EXPECT_EQ(script->requests().size(), 3u);
}

TEST_F(VideoDriverTest, AfterLoadErrorsLoadingIsTriedAgainWithALongerPauseEachTime) {
  LogLines log;
  Use(Mode::LoadErrors);
  Run(0.6f);  // the first load fails at 0.5 s; the next try waits 2 s
  EXPECT_EQ(driver.state(), AdNetworkControl::eState::WAITING_RETRY);
  EXPECT_EQ(script->requests().size(), 1u);
  Run(2.5f);  // tried again at 2.5 s, failed at 3 s; the next try waits 4 s
  EXPECT_EQ(script->requests().size(), 2u);
  EXPECT_EQ(driver.state(), AdNetworkControl::eState::WAITING_RETRY);
  EXPECT_FALSE(driver.IsRewardVideoReady());
  // Now at 6.1 s. A second pause of 2 s again would have sent the third request at 5 s, so a count
  // still at 2 proves the pause grew.
  Run(3.0f);
  EXPECT_EQ(script->requests().size(), 2u) << "the second pause is longer than the first";
  Run(1.6f);  // tried at 7 s, loaded at 7.5 s
  EXPECT_EQ(script->requests().size(), 3u);
  EXPECT_TRUE(driver.IsRewardVideoReady());
  EXPECT_EQ(Watch(), std::vector<bool>{true});
  ASSERT_EQ(log.errors.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(log.errors[0].rfind("OnRewardError: ", 0), 0u) << log.errors[0];
}

TEST_F(VideoDriverTest, AVideoThatNeverLoadsLeavesTheServiceNotReady) {
  Use(Mode::NeverLoad);
  Run(30);
  EXPECT_FALSE(driver.IsRewardVideoReady());
  EXPECT_TRUE(Watch().empty());
}

// What leaves the game with a request: the sign-in's player id or nothing.
TEST_F(VideoDriverTest, ARequestCarriesThePlayerIdOfTheSignInOnly) {
  Use(Mode::Succeed);
  ASSERT_EQ(script->requests().size(), 1u);
  EXPECT_EQ(script->requests()[0].userId, "") << "no sign-in, no id: no made-up default";
  // The new provider has its own request list, so index 0 is again the first request, this time
  // made with an id.
  Use(Mode::Succeed, "player-42");
  EXPECT_EQ(script->requests()[0].userId, "player-42");
}

// The game's front on a scene: purposes reach their receivers.
class AdsControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform =
        std::make_unique<engine::Engine>(engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock});
    ads = &platform->scene().CreateObject("AdsControl").AddComponent<AdsControl>();
    ads->SetProvider(std::make_unique<ScriptedVideoProvider>(Mode::Succeed, [this] { return clock.NowUtcSeconds(); }));
    // The state is captured by value, so each receiver notes the purpose it was registered for,
    // whatever purpose a result was meant for.
    for (AdsControl::ADS_STATE state : {AdsControl::MULTI_EARNING, AdsControl::DOUBLE_REWARD, AdsControl::AD_GEMS}) {
      ads->SetReceiver(state, [this, state](bool success) { heard.push_back({state, success}); });
    }
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      platform->Tick(0.1f);
      clock.Advance(0.1);
    }
  }

  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  AdsControl* ads = nullptr;
  std::vector<std::pair<AdsControl::ADS_STATE, bool>> heard;
};

TEST_F(AdsControlTest, TheRewardGoesToThePurposeAskedFor) {
  Run(1);
  ASSERT_TRUE(ads->ShowRewardVideo(AdsControl::DOUBLE_REWARD));
  Run(2);
  ASSERT_TRUE(ads->ShowRewardVideo(AdsControl::AD_GEMS)) << "a new video was loaded after the close";
  Run(2);
  const std::vector<std::pair<AdsControl::ADS_STATE, bool>> expected{{AdsControl::DOUBLE_REWARD, true},
                                                                     {AdsControl::AD_GEMS, true}};
  // Comparing the whole list also proves the order and that no other receiver heard anything.
  EXPECT_EQ(heard, expected);
}

TEST_F(AdsControlTest, APurposeWhoseReceiverIsGoneGrantsNothing) {
  ads->RemoveReceiver(AdsControl::MULTI_EARNING);
  Run(1);
  // The show itself is still accepted without a receiver; it is the result that reaches nobody.
  ASSERT_TRUE(ads->ShowRewardVideo(AdsControl::MULTI_EARNING));
  Run(2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(AdsControlTest, ThePlayerIdIsTheOneTheSignInStored) {
  platform->settings().SetString("userId", "signed-in-7");
  auto provider = std::make_unique<ScriptedVideoProvider>(Mode::Succeed, [this] { return clock.NowUtcSeconds(); });
  ScriptedVideoProvider* script = provider.get();
  // SetUp's provider was set before the id was stored. A fresh one is set after it, because the
  // request goes out inside SetProvider, with no frame needed.
  ads->SetProvider(std::move(provider));
  ASSERT_EQ(script->requests().size(), 1u);
  EXPECT_EQ(script->requests()[0].userId, "signed-in-7");
}

}  // namespace
