/*
 * Checks rays against box colliders and against a horizontal ground plane. The fixture supplies a
 * box factory and a ray from the origin along +z, so expected distances can be read straight off
 * the z coordinates. First and All search the scene, Against tests a single object, and Ground
 * needs no scene at all.
 */
#include "engine/Raycast.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

class RaycastTest : public ::testing::Test {
 protected:
  // With the default size of 2, a box's near face is 1 unit before its position: a box at z 15 is
  // hit at 14.
  engine::SceneObject& Box(const std::string& name, glm::vec3 position, const std::string& layer = "Gameplay",
                           glm::vec3 size = glm::vec3(2.0f)) {
    auto& object = engine.scene().CreateObject(name);
    object.transform.SetPosition(position);
    object.layer = layer;
    object.collider = engine::BoxCollider{glm::vec3(0.0f), size};
    return object;
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  const engine::Ray alongZ{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(RaycastTest, NearestHitOnTheMaskedLayerComesFirst) {
  // Made out of distance order, so the sorted results below can't come from creation order.
  Box("far", {0, 0, 30});
  Box("decor", {0, 0, 5}, "Default");
  Box("near", {0, 0, 15});
  Box("aside", {10, 0, 10});

  auto hit =
      engine::Raycast::First(engine.scene(), alongZ, engine::Raycast::kUnlimited, engine::LayerMask::Only("Gameplay"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "near");
  EXPECT_FLOAT_EQ(hit->distance, 14.0f);
  EXPECT_FLOAT_EQ(hit->point.z, 14.0f);

  // Without a mask the "Default" layer counts too, so the decor box now comes first. The aside box
  // is 10 units off the ray and is missed.
  auto all = engine::Raycast::All(engine.scene(), alongZ);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object->name, "decor");
  EXPECT_EQ(all[1].object->name, "near");
  EXPECT_EQ(all[2].object->name, "far");
}

TEST_F(RaycastTest, TheBoxTurnsAndScalesWithItsObject) {
  auto& parent = engine.scene().CreateObject("parent");
  parent.transform.SetPosition({0, 0, 10});
  parent.transform.SetEulerAngles({0, 90, 0});
  auto& box = Box("box", {0, 0, 10});
  // With false the box doesn't keep its world pose, and it then sits on the parent's origin at z
  // 10.
  box.transform.SetParent(&parent.transform, false);
  box.transform.SetLocalPosition({0, 0, 0});
  box.transform.SetLocalScale({3, 1, 1});  // local x is world z after the turn
  box.collider->center = {0.5f, 0, 0};     // half a unit along local x: 1.5 along world -z or +z

  auto hit = engine::Raycast::Against(box, alongZ);
  ASSERT_TRUE(hit);
  const glm::vec3 centre = box.transform.TransformPoint(box.collider->center);
  // The box is 2 long and scaled by 3, so half its length is 3. The offset puts its centre at z
  // 8.5, hence a hit at 5.5.
  EXPECT_NEAR(hit->distance, centre.z - 3.0f, 1e-4f);  // half the scaled length before the centre
}

TEST_F(RaycastTest, WhatARayCannotHit) {
  auto& inactive = Box("inactive", {0, 0, 5});
  inactive.SetActive(false);
  auto& disabled = Box("disabled", {0, 0, 10});
  disabled.collider->enabled = false;
  Box("behind", {0, 0, -10});
  Box("beyond reach", {0, 0, 40});
  auto& flat = Box("flat", {0, 0, 20});
  // A zero scale on y leaves the transform without an inverse, so a ray can't be brought into the
  // box's local space.
  flat.transform.SetLocalScale({1, 0, 1});

  // The box at z 40 has its near face at 39, past the limit of 30. The others must be skipped at
  // any range, which the unlimited search then confirms.
  EXPECT_FALSE(engine::Raycast::First(engine.scene(), alongZ, 30.0f));
  auto unlimited = engine::Raycast::First(engine.scene(), alongZ);
  ASSERT_TRUE(unlimited);
  EXPECT_EQ(unlimited->object->name, "beyond reach");
}

TEST_F(RaycastTest, ARayFromInsideHitsAtOnce) {
  auto& box = Box("room", {0, 0, 0}, "Gameplay", glm::vec3(10.0f));
  auto hit = engine::Raycast::Against(box, alongZ);
  ASSERT_TRUE(hit);
  // The distance is 0, not the 5 units to the face where the ray leaves.
  EXPECT_FLOAT_EQ(hit->distance, 0.0f);
}

TEST_F(RaycastTest, GroundPlaneIsMetOnlyGoingTowardsIt) {
  // Falls one unit for each unit forward: from height 10 to 2 is 8 down, so z goes from 2 to 10.
  const engine::Ray down{{1, 10, 2}, glm::normalize(glm::vec3(0, -1, 1))};
  auto point = engine::Raycast::Ground(down, 2.0f);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, 1.0f, 1e-5f);
  EXPECT_NEAR(point->y, 2.0f, 1e-5f);
  EXPECT_NEAR(point->z, 10.0f, 1e-5f);
  EXPECT_FALSE(engine::Raycast::Ground(down, 12.0f));   // the plane is behind
  EXPECT_FALSE(engine::Raycast::Ground(alongZ, 0.0f));  // parallel
}

}  // namespace
