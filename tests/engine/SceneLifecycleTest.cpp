/*
 * Checks the order in which a scene starts, updates and destroys its components, along with update
 * groups, seeded random ranges and parent transforms. Recording components append "name:Event"
 * lines to a log shared through the fixture, and Frame clears that log, ticks once and returns
 * what was written. Comparing whole logs pins down both which calls happen and their order. Tests
 * that look only at later frames run one first, so that the Start calls are out of the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using Log = std::vector<std::string>;

// Writes "name:Event" for every call the scene makes.
class Recorder : public engine::Component {
 public:
  // Keeps a reference to the log, so the log has to outlive the component, its OnDestroy call
  // included.
  Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
  void Start() override { Write("Start"); }
  void Update(float) override {
    Write("Update");
    // Runs after the event is written, so whatever the hook sets off is logged behind this
    // component's own Update.
    if (onUpdate) onUpdate();
  }
  void LateUpdate(float) override { Write("Late"); }
  void OnDestroy() override { Write("Destroy"); }

  std::function<void()> onUpdate;

 private:
  void Write(const char* event) { _log.push_back(_name + ":" + event); }
  Log& _log;
  std::string _name;
};

// Distinct types, for the update groups.
template <int N>
class Tagged : public Recorder {
 public:
  using Recorder::Recorder;
};

// Overrides only some of the per-frame calls; the rest stay the defaults.
class Partial : public engine::Component {
 public:
  // The flags choose which calls do work. A call whose flag is off goes on to the base class
  // version and logs nothing.
  Partial(Log& log, std::string name, bool updates, bool lateUpdates)
      : _log(log), _name(std::move(name)), _updates(updates), _lateUpdates(lateUpdates) {}
  void Start() override { _log.push_back(_name + ":Start"); }
  void Update(float deltaTime) override {
    if (!_updates) return Component::Update(deltaTime);
    _log.push_back(_name + ":Update");
  }
  void LateUpdate(float deltaTime) override {
    if (!_lateUpdates) return Component::LateUpdate(deltaTime);
    _log.push_back(_name + ":Late");
  }

 private:
  Log& _log;
  std::string _name;
  bool _updates, _lateUpdates;
};

class SceneLifecycleTest : public ::testing::Test {
 protected:
  // The same name goes to the object and to its log lines, so Find and the log agree.
  Recorder& Add(const std::string& name, engine::Transform* parent = nullptr) {
    return scene().CreateObject(name, parent).AddComponent<Recorder>(log, name);
  }
  // Each N makes a separate component type, which lets an update order tell otherwise identical
  // recorders apart.
  template <int N>
  Tagged<N>& AddTagged(const std::string& name) {
    return scene().CreateObject(name).AddComponent<Tagged<N>>(log, name);
  }
  // The log of one frame.
  Log Frame() {
    // Cleared first so that the result covers this frame alone; it is returned as a copy, which
    // later frames don't change.
    log.clear();
    engine.Tick(1.0f / 60.0f);
    return log;
  }
  engine::Scene& scene() { return engine.scene(); }

  // Made before the engine, so that the OnDestroy calls of its teardown
  // still have a log to write to.
  Log log;
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(SceneLifecycleTest, AComponentAddedDuringAFrameStartsAndUpdatesFromTheNextFrame) {
  Recorder& spawner = Add("spawner");
  bool spawned = false;
  spawner.onUpdate = [&] {
    // The hook runs on every update, so the flag keeps it from adding another object each frame.
    if (spawned) return;
    spawned = true;
    Add("late");
  };
  EXPECT_EQ(Frame(), Log({"spawner:Start", "spawner:Update", "spawner:Late"}));
  // The new component was silent in the frame that made it. In the next one its Start comes before
  // any Update, and after that it follows the spawner in creation order.
  EXPECT_EQ(Frame(), Log({"late:Start", "spawner:Update", "late:Update", "spawner:Late", "late:Late"}));
}

TEST_F(SceneLifecycleTest, ADestroyedObjectAndItsChildrenGetOnDestroyOnceAtTheEndOfTheFrame) {
  // Made before the victim and so updated first: the victim is already marked as destroyed when
  // its turn would come.
  Recorder& killer = Add("killer");
  Recorder& victim = Add("victim");
  Add("child", &victim.transform());
  Frame();

  killer.onUpdate = [&] {
    scene().Destroy(&victim.gameObject());
    scene().Destroy(&victim.gameObject());  // twice: still one OnDestroy
  };
  const Log frame = Frame();
  // The victim skips the rest of the frame; its OnDestroy comes after every
  // LateUpdate, children with their parent.
  EXPECT_EQ(frame, Log({"killer:Update", "killer:Late", "victim:Destroy", "child:Destroy"}));
  EXPECT_EQ(scene().Find("victim"), nullptr);
  EXPECT_EQ(scene().Find("child"), nullptr);

  // The hook refers to the victim, which is gone by now, so it has to be cleared before the next
  // frame runs.
  killer.onUpdate = nullptr;
  EXPECT_EQ(Frame(), Log({"killer:Update", "killer:Late"}));
}

// Never finishes by itself, so only the runner can end it, here by way of its owner.
engine::Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await engine::NextFrame();
  }
}

TEST_F(SceneLifecycleTest, ADestroyedObjectsRoutinesAndTweensStop) {
  Recorder& owner = Add("owner");
  int frames = 0;
  engine.routines().Start(CountFrames(&frames), &owner.gameObject());
  // The move takes a full second, so it would still be under way after the three frames of this
  // test if the destruction didn't stop it.
  engine.tweens().Move(owner.transform(), glm::vec3(10, 0, 0), 1.0f);
  Frame();
  const int framesBefore = frames;
  // Only the address is asked after the object is gone.
  const engine::Transform* target = &owner.transform();
  EXPECT_TRUE(engine.tweens().IsTweening(target));

  scene().Destroy(&owner.gameObject());
  Frame();
  Frame();
  // Destruction takes effect at the end of the frame, so the routine may be resumed once more in
  // that frame. The second frame must add nothing.
  EXPECT_LE(frames, framesBefore + 1);
  EXPECT_FALSE(engine.tweens().IsTweening(target));
}

TEST_F(SceneLifecycleTest, GroupsUpdateInTheirOrderWhateverTheOrderTheirComponentsWereMadeIn) {
  engine.SetUpdateOrder(engine::UpdateOrder(
      {engine::UpdateOrder::Of<Tagged<1>>("first"), engine::UpdateOrder::Of<Tagged<2>, Tagged<3>>("second")}));
  // The making order is c, plain, b, a. The first group puts a in front, the second keeps c before
  // b, and plain belongs to no group and comes last.
  AddTagged<3>("c");
  Add("plain");
  AddTagged<2>("b");
  AddTagged<1>("a");
  Frame();
  Log updates;
  for (const std::string& line : Frame()) {
    // Frame also returns the late updates, which are left out here.
    if (line.ends_with(":Update")) updates.push_back(line);
  }
  // In a group, and among the types no group names, the making order holds.
  EXPECT_EQ(updates, Log({"a:Update", "c:Update", "b:Update", "plain:Update"}));
}

TEST_F(SceneLifecycleTest, AnOrderSetAfterComponentsExistPlacesThemToo) {
  AddTagged<2>("b");
  AddTagged<1>("a");
  engine.SetUpdateOrder(engine::UpdateOrder({engine::UpdateOrder::Of<Tagged<1>>("first")}));
  Frame();
  // Without the group, b would come first as it was made first. LateUpdate follows the same order
  // as Update.
  EXPECT_EQ(Frame(), Log({"a:Update", "b:Update", "a:Late", "b:Late"}));
}

TEST(UpdateOrderTest, ATypeInTwoGroupsIsRefusedWithBothNames) {
  try {
    engine::UpdateOrder({engine::UpdateOrder::Of<Tagged<1>>("shops"), engine::UpdateOrder::Of<Tagged<1>>("cars")});
    // Reached only if the constructor accepted the duplicate. The message must name the groups in
    // the order they were given.
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("\"shops\" and \"cars\""), std::string::npos) << error.what();
  }
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndTheSeedRepeatsTheSequence) {
  struct Case {
    int min, maxExclusive;
  };
  // Covers a single value, a range across zero, and two ranges with nothing in them: {5, 5} and
  // {7, 2}.
  for (const Case c : {Case{0, 1}, Case{0, 4}, Case{-3, 3}, Case{5, 5}, Case{7, 2}}) {
    engine::Random random(42);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[random.Range(c.min, c.maxExclusive)];
    if (c.maxExclusive <= c.min) {
      // An empty or reversed range gives its minimum on each draw, so the map holds one key with
      // all 2000 draws.
      EXPECT_EQ(seen, (std::map<int, int>{{c.min, 2000}})) << c.min << ".." << c.maxExclusive;
      continue;
    }
    // The widest range, -3 to 2, has six values, so 2000 draws are ample to meet each one. The
    // seed is fixed, so the outcome is the same on each run.
    EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min) << "every value is drawn";
    // The map is sorted by key, so its first and last entries are the smallest and largest values
    // drawn.
    EXPECT_EQ(seen.begin()->first, c.min);
    EXPECT_EQ(seen.rbegin()->first, c.maxExclusive - 1);
  }
  engine::Random a(9), b(9);
  for (int i = 0; i < 100; ++i) {
    const float value = a.Range(-1.5f, 2.5f);
    EXPECT_EQ(value, b.Range(-1.5f, 2.5f));
    EXPECT_GE(value, -1.5f);
    // The upper bound itself is allowed for floats, unlike the exclusive maximum of the integer
    // ranges.
    EXPECT_LE(value, 2.5f);
  }
}

TEST_F(SceneLifecycleTest, AChildFollowsItsRotatedAndScaledParentAndReparentingKeepsTheWorldPose) {
  engine::Transform& parent = scene().CreateObject("parent").transform;
  engine::Transform& child = scene().CreateObject("child", &parent).transform;
  // The parent is moved after the child was attached, so the child's world position has to reflect
  // the parent's current pose.
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({1, 0, 0});
  // Turning 90 degrees about y takes local x to world -z; the scale doubles it.
  const glm::vec3 world = child.position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.z, -2, 1e-5);

  // With true the world pose is kept, so the local values must be worked out anew: (1, 0, 0) under
  // the parent becomes about (10, 0, -2) without one.
  child.SetParent(nullptr, true);
  EXPECT_NEAR(child.position().x, 10, 1e-5);
  EXPECT_NEAR(child.position().z, -2, 1e-5);
  EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(SceneLifecycleTest, AComponentWithNothingToDoEachFrameLeavesTheUpdateOrderAndTheOthersKeepTheirs) {
  // Partial stands in for a class that does not override a call: it
  // reaches the default, as such a class does.
  auto add = [&](const std::string& name, bool updates, bool lateUpdates) -> engine::Component& {
    return scene().CreateObject(name).AddComponent<Partial>(log, name, updates, lateUpdates);
  };
  engine::Component& idle = add("idle", false, false);
  engine::Component& early = add("early", true, false);
  engine::Component& late = add("late", false, true);
  // All three start, and the first frame still calls each of them. Only by reaching the defaults
  // does a component show that it has nothing to do.
  EXPECT_EQ(Frame(), Log({"idle:Start", "early:Start", "late:Start", "early:Update", "late:Late"}));
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), Log({"early:Update", "late:Late"}));

  const std::vector<engine::Component*> order = scene().ComponentsInUpdateOrder();
  // Leaving the order takes both calls to be idle: early and late each use one default and stay
  // in.
  EXPECT_EQ(std::count(order.begin(), order.end(), &idle), 0) << "the idle one left";
  EXPECT_EQ(std::count(order.begin(), order.end(), &early), 1);
  EXPECT_EQ(std::count(order.begin(), order.end(), &late), 1);
  // Rebuilding the order must not bring the idle component back, and the last frame shows that the
  // other two still run as before.
  scene().PlaceComponentsInUpdateOrder();
  EXPECT_EQ(scene().ComponentsInUpdateOrder().size(), 2u) << "and stays out when the order is made again";
  EXPECT_EQ(Frame(), Log({"early:Update", "late:Late"}));
}

}  // namespace
