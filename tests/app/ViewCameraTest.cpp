#include "app/ViewCamera.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using app::ViewCamera;

glm::vec3 ToNdc(const ViewCamera& camera, const glm::vec3& world) {
  const glm::vec4 clip = camera.ViewProjection() * glm::vec4(world, 1.0f);
  return glm::vec3(clip) / clip.w;
}

TEST(ViewCameraTest, TheOverviewLooksAtItsTargetWithoutMirroring) {
  const ViewCamera camera = ViewCamera::Overview({0, 0, -6}, 540.0f / 960.0f);
  const glm::vec3 centre = ToNdc(camera, {0, 0, -6});
  EXPECT_NEAR(centre.x, 0, 1e-5);
  EXPECT_NEAR(centre.y, 0, 1e-5);
  EXPECT_GT(centre.z, -1);
  EXPECT_LT(centre.z, 1);
  // World right is screen right; farther along the ground is higher up.
  EXPECT_GT(ToNdc(camera, {3, 0, -6}).x, 0.1f);
  EXPECT_GT(ToNdc(camera, {0, 0, 0}).y, 0.1f);
  // Something standing up is nearer the viewer than the ground under it.
  EXPECT_LT(ToNdc(camera, {0, 2, -6}).z, centre.z);
  EXPECT_GT(camera.position.y, 0);
}

// The renderer must draw where the selection ray looks: its matrices and
// the scene camera's own projection agree for every point on screen.
TEST(ViewCameraTest, DrawsWhereTheSceneCameraProjects) {
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  auto& object = engine.scene().CreateObject("Main Camera");
  object.tag = engine::Camera::kMainCameraTag;
  object.transform.SetPosition({4, 30, -25});
  object.transform.SetEulerAngles({50, 20, 0});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.orthographicSize = 9;

  const ViewCamera view = ViewCamera::ForScene(engine.scene(), 720, 1280);
  EXPECT_EQ(camera.pixelWidth(), 720);
  for (const glm::vec3 world : {glm::vec3(0), glm::vec3(5, 0, 3), glm::vec3(-7, 2, 10), glm::vec3(2, 1, -4)}) {
    const glm::vec3 ndc = ToNdc(view, world);
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4);
    EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4);
  }
  EXPECT_NEAR(glm::dot(view.forward, object.transform.forward()), 1.0f, 1e-5);
}

TEST(ViewCameraTest, WithoutAMainCameraTheOverviewIsUsed) {
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  const ViewCamera view = ViewCamera::ForScene(engine.scene(), 540, 960);
  const glm::vec3 origin = ToNdc(view, glm::vec3(0));
  EXPECT_NEAR(origin.x, 0, 1e-5);
  EXPECT_NEAR(origin.y, 0, 1e-5);
}

}  // namespace
