#include "game/FrameOrder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "agents/GameWorld.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"

namespace {

// Where in the next frame's update order the first component of type T is,
// or the last place plus one when there is none.
template <class T>
size_t FirstPlaceOf(const std::vector<engine::Component*>& order) {
  const auto found =
      std::find_if(order.begin(), order.end(), [](engine::Component* c) { return dynamic_cast<T*>(c) != nullptr; });
  return static_cast<size_t>(found - order.begin());
}

template <class T>
size_t LastPlaceOf(const std::vector<engine::Component*>& order) {
  size_t last = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (dynamic_cast<T*>(order[i])) last = i;
  }
  return last;
}

TEST(FrameOrderTest, AShopRebuiltWhileCarsDriveStillServesBeforeTheCarsMove) {
  agents_test::GameWorld world("frame_order");
  world.Load();
  world.NewCar();
  world.RunSeconds(1);
  economy::MarketView& view = world.view();
  const engine::SceneObject* before = &view.GetGeneratorModel("FRUIT")->gameObject();
  // The shop's object is made again, after the car's.
  ASSERT_TRUE(view.UpgradeShop("FRUIT"));
  ASSERT_NE(&view.GetGeneratorModel("FRUIT")->gameObject(), before);
  world.Frame();

  const std::vector<engine::Component*> order = world.engine().scene().ComponentsInUpdateOrder();
  const size_t root = FirstPlaceOf<game::GamePlaySytem>(order);
  const size_t lastEmployee = LastPlaceOf<economy::EmployeeController>(order);
  const size_t firstCar = FirstPlaceOf<agents::CarMovementView>(order);
  ASSERT_LT(firstCar, order.size()) << "no car in the scene";
  ASSERT_GT(lastEmployee, 0u);
  EXPECT_LT(root, lastEmployee);
  EXPECT_LT(lastEmployee, firstCar) << "a rebuilt shop's staff update after the cars";
}

}  // namespace
