/*
 * Checks the floating amount shown when the market earns money, the lookups on the building, and
 * the pool that hands out scene objects for reuse. The feedback tests add money at a point in a
 * loaded world, then find the resulting object by searching the scene and follow it through
 * simulated time. The pool test builds a bare engine of its own.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "agents/MarketVisualFeedbackSystem.h"
#include "agents/MarketVisualModel.h"
#include "agents/MoneyFeedback.h"
#include "agents/SceneObjectPool.h"
#include "format/ExtensionsUtil.h"

namespace {

using agents_test::GameWorld;

int FeedbackCount(engine::Engine& engine) {
  int count = 0;
  for (const engine::SceneObject* object : engine.scene().AllObjects()) {
    if (object->GetComponent<agents::MoneyFeedback>()) ++count;
  }
  return count;
}

// Returns the first match in the scene, so it names the right object only while a single amount is
// shown.
agents::MoneyFeedback* OnlyFeedback(engine::Engine& engine) {
  for (engine::SceneObject* object : engine.scene().AllObjects()) {
    if (auto* feedback = object->GetComponent<agents::MoneyFeedback>()) return feedback;
  }
  return nullptr;
}

class FeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Load(); }
  agents::MarketVisualFeedbackSystem& feedback() { return *world.market().visualFeedback(); }
  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(FeedbackTest, TheAmountRisesFadesInAndOutAndGoesWhenItsSequenceEnds) {
  const glm::vec3 origin(2, 0, 5);
  world.market().AddMoney(1500, origin);
  agents::MoneyFeedback* shown = OnlyFeedback(world.engine());
  ASSERT_NE(shown, nullptr);
  // The reference turns false once the object is destroyed, so the end of the sequence can be
  // tested without touching the raw pointer, which is dead by then.
  const engine::ObjectRef object(&shown->gameObject());
  world.Frame();
  EXPECT_LT(shown->Alpha(), 0.1f) << "it fades in";
  // Built with the engine's own localization and culture, so the check holds whatever language the
  // world runs in.
  EXPECT_EQ(shown->Text(), format::ExtensionsUtil::ToShortUnitWithUnits(1500, world.engine().localization(),
                                                                        world.engine().culture()));
  const float startHeight = origin.y + shown->_offset.y;
  EXPECT_NEAR(shown->_label->transform.position().x, origin.x + shown->_offset.x, 1e-5f);
  EXPECT_LT(shown->_label->transform.position().y, agents::MoneyFeedback::kRiseToHeight);
  // The label starts at the origin's height plus the offset and rises to a fixed height, so early
  // on it must lie between the two.
  EXPECT_GE(shown->_label->transform.position().y, startHeight);

  world.RunSeconds(0.45);
  EXPECT_GT(shown->Alpha(), 0.8f);
  world.RunSeconds(0.3);  // 0.75 s: the fade out (0.5 .. 0.7 s) is over
  EXPECT_NEAR(shown->Alpha(), 0.0f, 1e-5f);
  world.RunSeconds(0.2);  // 0.95 s: still rising
  EXPECT_TRUE(object);
  world.RunSeconds(0.1);
  EXPECT_FALSE(object);
  EXPECT_EQ(world.view().money, 200 + 1500);
}

TEST_F(FeedbackTest, SwitchedOffThereIsMoneyButNoFloatingAmount) {
  feedback()._showMoneyFeedback = false;
  world.market().AddMoney(0, glm::vec3(0));
  world.market().AddMoney(10, glm::vec3(0));
  world.Frame();
  EXPECT_EQ(FeedbackCount(world.engine()), 0);
  // Both amounts still reach the balance: 200 at the start, plus 0, plus 10.
  EXPECT_EQ(world.view().money, 210);
}

TEST_F(FeedbackTest, AnAmountOfZeroIsShownToo) {
  world.market().AddMoney(0, glm::vec3(0));
  // Counted without running a frame, so the object has to exist as soon as AddMoney returns.
  EXPECT_EQ(FeedbackCount(world.engine()), 1);
}

TEST_F(FeedbackTest, TheBuildingKnowsItsZonesAndItsExit) {
  const agents::MarketVisualModel& building = *world.market().agents().Building();
  ASSERT_NE(building.GetZoneTransform("FRUIT"), nullptr);
  ASSERT_NE(building.GetZoneTransform("CHECKOUT1"), nullptr);
  EXPECT_EQ(building.GetZoneTransform("HOUSE"), nullptr) << "the first building holds one shop";
  EXPECT_NE(building.exit, &building.transform());
  EXPECT_EQ(building.GetMaxCashiers(), 0);
}

TEST(SceneObjectPoolTest, PreCreatesHandsOutGrowsByOneAndTakesBack) {
  // Declared before the engine, which keeps its address, so that it is destroyed after it.
  engine::ManualClock clock;
  engine::Engine engine(engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock});
  engine::SceneObject& home = engine.scene().CreateObject("pool");
  const std::string feedback = "supermarket/money_feedback";
  // The properties must be set before the component is added, since the pool fills itself at that
  // point: the next checks already find two idle objects, inactive and at the pool position.
  home.props = {{"templates", {feedback}}, {"totalPreInList", {2}}, {"poolPosition", {0, -50, 0}}};
  auto& pool = home.AddComponent<agents::SceneObjectPool>();
  EXPECT_EQ(agents::SceneObjectPool::_instance, &pool);
  ASSERT_EQ(pool.objetos[feedback].size(), 2u);
  for (const engine::SceneObject* idle : pool.objetos[feedback]) {
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_EQ(idle->transform.position(), glm::vec3(0, -50, 0));
  }
  engine::SceneObject* first = pool.getObject(feedback);
  engine::SceneObject* second = pool.getObject(feedback);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->activeSelf());
  // Both prepared objects are out, so this call has to create one. The list keeps objects that are
  // in use, hence a size of 3 and not 1.
  engine::SceneObject* third = pool.getObject(feedback);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(pool.objetos[feedback].size(), 3u);

  // Detached first, so that the parent check below proves that unloadObject puts the object back
  // under the pool. As the only idle one, it is then the next to be handed out.
  first->transform.SetParent(nullptr);
  pool.unloadObject(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform.parent(), &home.transform);
  EXPECT_EQ(pool.getObject(feedback), first);
  EXPECT_EQ(pool.getObject("supermarket/unknown"), nullptr);
  EXPECT_EQ(pool.getObject(pool), nullptr);
}

}  // namespace
