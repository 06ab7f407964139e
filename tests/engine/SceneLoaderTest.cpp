/*
 * Drives an engine frame by frame to pin down when a scene switch takes effect and what it leaves
 * behind. The fixture registers scene builders by name; OpenScene runs one at once, while
 * LoadScene waits until a Tick ends. Two of the builders add a Published component, whose static
 * instance and destruction log show which scene's objects are alive, and counters tell how often
 * those builders ran. Log lines are caught through a replaced sink, which has to be put back after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"

namespace {

// A component publishing itself as its type's single instance, as the
// game's systems do.
class Published : public engine::Component {
 public:
  static Published* instance;
  explicit Published(std::vector<std::string>& log) : _log(log) { instance = this; }
  ~Published() override {
    // A newer component may have published itself before this one is destroyed; clearing without
    // the check would wipe out the newcomer's pointer.
    if (instance == this) instance = nullptr;
  }
  void OnDestroy() override { _log.push_back(gameObject().name + ":Destroy"); }

 private:
  // Held by reference, so the vector has to outlive the components that write to it.
  std::vector<std::string>& _log;
};
Published* Published::instance = nullptr;

// Never finishes by itself, so it goes away only when something outside stops it. The counter is a
// reference kept across suspensions and must outlive the routine.
engine::Routine Forever(int& resumes) {
  for (;;) {
    co_await engine::NextFrame();
    ++resumes;
  }
}

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The line arrives as a string_view, so it is copied into a std::string that can be read after
    // the call.
    previousSink =
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    platform.scenes().Register("Splash", [this](engine::Engine& e) {
      ++splashBuilds;
      e.scene().CreateObject("SplashThing").AddComponent<Published>(log);
    });
    platform.scenes().Register("Game", [this](engine::Engine& e) {
      ++gameBuilds;
      e.scene().CreateObject("GameThing").AddComponent<Published>(log);
    });
    // Builds nothing, so whatever is found after switching here can only be left over from the
    // scene before.
    platform.scenes().Register("Empty", [](engine::Engine&) {});
  }
  // The sink captures this fixture. It is replaced before the members are destroyed, so nothing
  // logged while the engine shuts down reaches a dead vector.
  void TearDown() override { engine::Log::SetSink(previousSink); }

  // A frame in which a component asks for `name`.
  void FrameAsking(const std::string& name) {
    struct Asker : engine::Component {
      std::string scene;
      void Update(float) override { engine().LoadScene(scene); }
    };
    platform.scene().CreateObject("Asker").AddComponent<Asker>().scene = name;
    platform.Tick(0.1f);  // starts it
    platform.Tick(0.1f);  // asks
  }

  // Before the engine: its scene's last OnDestroy still writes to the log.
  std::vector<std::string> log, lines;
  // Declared before the engine, which holds its address, and therefore destroyed after it.
  engine::ManualClock clock{1'700'000'000};
  engine::Engine platform{engine::EngineConfig{.clock = &clock}};
  engine::Log::Sink previousSink;
  int splashBuilds = 0, gameBuilds = 0;
};

TEST_F(SceneLoaderTest, ASwitchAskedInAFrameEndsTheOldSceneWhenTheFrameEnds) {
  platform.OpenScene("Splash");
  ASSERT_EQ(platform.scenes().current(), "Splash");
  Published* splash = Published::instance;
  // Taken while the object is alive, so that the check after the switch tests a reference that has
  // lost its object rather than one that never had any.
  const engine::ObjectRef splashRef(platform.scene().Find("SplashThing"));

  // The asker goes with its scene: what it saw is kept out here.
  struct Asker : engine::Component {
    bool* sawSplashAfterAsking = nullptr;
    void Update(float) override {
      engine().LoadScene("Game");
      // The rest of the frame still runs in the scene that asked.
      *sawSplashAfterAsking = engine().scene().Find("SplashThing") != nullptr;
    }
  };
  bool sawSplashAfterAsking = false;
  platform.scene().CreateObject("Asker").AddComponent<Asker>().sawSplashAfterAsking = &sawSplashAfterAsking;
  platform.Tick(0.1f);
  EXPECT_TRUE(sawSplashAfterAsking);

  EXPECT_EQ(platform.scenes().current(), "Game");
  // Opening the splash counts as the first load and the switch as the second.
  EXPECT_EQ(platform.scenes().loads(), 2u);
  EXPECT_EQ(gameBuilds, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"SplashThing:Destroy"}));
  EXPECT_FALSE(splashRef) << "a reference from the splash finds nothing, not a newcomer with its id";
  EXPECT_EQ(platform.scene().Find("SplashThing"), nullptr);
  EXPECT_EQ(platform.scene().Find("Asker"), nullptr);
  ASSERT_NE(Published::instance, nullptr);
  EXPECT_NE(Published::instance, splash);
  EXPECT_EQ(&Published::instance->gameObject(), platform.scene().Find("GameThing"));
  // Just GameThing: the asker was added to the splash and went with it.
  EXPECT_EQ(platform.scene().objectCount(), 1u);
}

TEST_F(SceneLoaderTest, RoutinesAndTweensOfTheOldSceneStopWithoutRunningAgain) {
  platform.OpenScene("Splash");
  int resumes = 0, tweenSteps = 0, completions = 0;
  // Neither is tied to an object: the switch alone must stop them.
  const auto routine = platform.routines().Start(Forever(resumes));
  // At 10 seconds it is far from done in the five ticks of 0.1 run here, so a completion could
  // only come from the switch itself.
  auto tween = platform.tweens().Value(0, 1, 10, [&](float) { ++tweenSteps; });
  tween.OnComplete([&] { ++completions; });
  platform.Tick(0.1f);
  ASSERT_TRUE(platform.routines().IsRunning(routine));
  ASSERT_TRUE(tween.IsActive());
  const int resumesBefore = resumes, stepsBefore = tweenSteps;

  FrameAsking("Game");
  const int resumesAtSwitch = resumes, stepsAtSwitch = tweenSteps;
  platform.Tick(0.1f);
  platform.Tick(0.1f);

  // Both counters moved during the asking, which shows that routine and tween were still running
  // then and gives the equality checks below their meaning.
  EXPECT_GT(resumesAtSwitch, resumesBefore);
  EXPECT_GT(stepsAtSwitch, stepsBefore);
  EXPECT_FALSE(platform.routines().IsRunning(routine));
  EXPECT_EQ(platform.routines().count(), 0u);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(platform.tweens().count(), 0u);
  EXPECT_EQ(resumes, resumesAtSwitch);
  EXPECT_EQ(tweenSteps, stepsAtSwitch);
  EXPECT_EQ(completions, 0) << "a stopped tween's callbacks must not run into the new scene";
}

TEST_F(SceneLoaderTest, SingleInstancesAreClearedWithTheirScene) {
  platform.OpenScene("Splash");
  ASSERT_NE(Published::instance, nullptr);
  FrameAsking("Empty");
  EXPECT_EQ(platform.scenes().current(), "Empty");
  // The empty scene publishes nothing, so the null comes from the old component's destructor.
  EXPECT_EQ(Published::instance, nullptr);
  EXPECT_EQ(platform.scene().objectCount(), 0u);
}

TEST_F(SceneLoaderTest, ASecondAskBeforeTheSwitchAndAnUnknownNameChangeNothing) {
  platform.OpenScene("Splash");
  struct Asker : engine::Component {
    void Update(float) override {
      engine().LoadScene("Game");
      engine().LoadScene("Game");
      // A different name asked while a switch is pending does not replace it: the first request
      // wins.
      engine().LoadScene("Empty");
    }
  };
  platform.scene().CreateObject("Asker").AddComponent<Asker>();
  platform.Tick(0.1f);
  EXPECT_EQ(gameBuilds, 1) << "the game scene is built once however often it is asked for";
  EXPECT_EQ(platform.scenes().current(), "Game");
  EXPECT_EQ(platform.scenes().loads(), 2u);

  // An unknown name leaves the current scene in place and shows up as a quoted name in the last
  // log line.
  platform.LoadScene("Nowhere");
  platform.Tick(0.1f);
  EXPECT_EQ(platform.scenes().current(), "Game");
  EXPECT_EQ(gameBuilds, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"Nowhere\""), std::string::npos) << lines.back();
}

TEST_F(SceneLoaderTest, AskedOutsideAFrameTheSwitchWaitsForTheNextFrameToEnd) {
  platform.OpenScene("Splash");
  platform.LoadScene("Game");
  EXPECT_EQ(platform.scenes().current(), "Splash");
  EXPECT_NE(platform.scene().Find("SplashThing"), nullptr);
  platform.Tick(0.1f);
  EXPECT_EQ(platform.scenes().current(), "Game");
}

}  // namespace
