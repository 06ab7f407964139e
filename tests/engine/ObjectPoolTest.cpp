/*
 * Checks how an object pool hands out, takes back and counts scene objects made from a registered
 * template or a live prototype. The fixture registers the "test/coin" template, and each test
 * builds its own pool over the fixture's scene. Objects go from Prewarm or Get through Release and
 * back to Get, and idleCount and instanceCount are compared along the way.
 */
#include "engine/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/TextLabel.h"

namespace {

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The members below are built before this body runs, so the engine is ready to take the
  // template.
  ObjectPoolTest() {
    engine::TemplateNode coin;
    coin.name = "coin";
    coin.children.push_back(engine::TemplateNode{.name = "shine"});
    engine.resources().RegisterTemplate("test/coin", coin);
  }

  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the clock outlives it.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(ObjectPoolTest, ReusesReleasedInstancesOfATemplate) {
  auto& home = engine.scene().CreateObject("pool");
  engine::ObjectPool pool(engine.scene(), "test/coin", &home);
  pool.Prewarm(2);
  EXPECT_EQ(pool.idleCount(), 2);
  EXPECT_EQ(home.transform.childCount(), 2);
  EXPECT_FALSE(home.transform.GetChild(0)->gameObject().activeSelf());

  engine::SceneObject* first = pool.Get();
  engine::SceneObject* second = pool.Get();
  engine::SceneObject* third = pool.Get();  // the pool was empty: a new one
  ASSERT_TRUE(first && second && third);
  EXPECT_TRUE(first->activeSelf() && second->activeSelf() && third->activeSelf());
  // The one child is the template's "shine", so an instance brings its whole subtree.
  EXPECT_EQ(first->transform.childCount(), 1);
  EXPECT_EQ(pool.instanceCount(), 3);
  EXPECT_EQ(pool.idleCount(), 0);

  auto& elsewhere = engine.scene().CreateObject("shelf");
  // Moved away on purpose: Release has to bring the object back under the pool's home.
  second->transform.SetParent(&elsewhere.transform);
  EXPECT_TRUE(pool.Release(second));
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(second->transform.parent(), &home.transform);
  EXPECT_FALSE(pool.Release(second));      // already idle
  EXPECT_FALSE(pool.Release(&elsewhere));  // not one of the pool's
  // Only the released object is idle, so Get must return that one and the count stays at 3.
  EXPECT_EQ(pool.Get(), second);
  EXPECT_EQ(pool.instanceCount(), 3);
}

TEST_F(ObjectPoolTest, CopiesAPrototypeAndForgetsInstancesDestroyedElsewhere) {
  auto& prototype = engine.scene().CreateObject("label");
  prototype.looks.push_back({.shape = engine::Look::Shape::Text, .text = "0"});
  int setups = 0;
  engine::ObjectPool pool(engine.scene(), prototype, nullptr, [&](engine::SceneObject& made) {
    ++setups;
    made.AddComponent<engine::TextLabel>("+1");
  });
  pool.Prewarm(2);
  engine::SceneObject* used = pool.Get();
  ASSERT_NE(used, nullptr);
  ASSERT_NE(used->GetComponent<engine::TextLabel>(), nullptr);
  EXPECT_EQ(used->GetComponent<engine::TextLabel>()->text, "+1");
  EXPECT_EQ(used->looks.size(), 1u);
  EXPECT_NE(used, &prototype);

  pool.Release(used);
  // The object is destroyed while idle; after the tick the pool must count one instance instead of
  // two.
  engine.scene().Destroy(used);
  engine.Tick(1.0f / 60);
  EXPECT_EQ(pool.idleCount(), 1);
  EXPECT_EQ(pool.instanceCount(), 1);
  EXPECT_NE(pool.Get(), nullptr);
  EXPECT_NE(pool.Get(), nullptr);
  // Two setups from Prewarm and one from the last Get, which found nothing idle. Reusing an
  // instance doesn't run the setup again.
  EXPECT_EQ(setups, 3);
}

TEST_F(ObjectPoolTest, AMissingTemplateGivesNoInstance) {
  engine::ObjectPool pool(engine.scene(), "test/missing");
  pool.Prewarm(3);
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(pool.instanceCount(), 0);
}

}  // namespace
