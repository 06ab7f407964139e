/*
 * Checks that the camera's conversions between screen, viewport and world agree with each other,
 * with its view-projection matrix and with hand-worked numbers. Several tests repeat their checks
 * for orthographic and perspective cameras, whose rays differ: parallel in one case, spreading
 * from the camera in the other. Cameras are built as components of scene objects in a bare engine,
 * and those made within one test share its scene. The last two tests cover choosing the main
 * camera and ignoring a zero window size.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/Raycast.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The default pose stands 40 above the ground and looks 50 degrees down. Even the top edge of
  // the perspective view, 22.5 degrees higher, still points 27.5 degrees down, so the rays of the
  // round-trip test all reach the ground.
  engine::Camera& MakeCamera(bool orthographic, glm::vec3 position = {3, 40, -30}, glm::vec3 euler = {50, 10, 0}) {
    auto& object = engine.scene().CreateObject("camera");
    object.transform.SetPosition(position);
    object.transform.SetEulerAngles(euler);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 12.0f;
    camera.fieldOfView = 45.0f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 200.0f;
    return camera;
  }

  // Declared before the engine, which keeps a pointer to it, so that it is destroyed after the
  // engine.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(CameraTest, ScreenPointThroughGroundAndBackIsTheSamePoint) {
  const glm::vec2 screenPoints[] = {{270, 480}, {0, 0}, {540, 960}, {13, 901}, {500, 20}};
  for (bool orthographic : {true, false}) {
    auto& camera = MakeCamera(orthographic);
    for (const glm::vec2& screen : screenPoints) {
      const engine::Ray ray = camera.ScreenPointToRay(screen);
      // The plane is at 0.5 rather than 0, so a conversion that ignored the requested height would
      // be noticed.
      auto ground = engine::Raycast::Ground(ray, 0.5f);
      ASSERT_TRUE(ground) << "orthographic " << orthographic;
      EXPECT_NEAR(ground->y, 0.5f, 1e-4f);
      const glm::vec3 back = camera.WorldToScreenPoint(*ground);
      EXPECT_NEAR(back.x, screen.x, 0.02f) << "orthographic " << orthographic;
      EXPECT_NEAR(back.y, screen.y, 0.02f) << "orthographic " << orthographic;
      // The depth is the distance along the view axis.
      EXPECT_NEAR(back.z, glm::dot(*ground - camera.transform().position(), camera.transform().forward()), 1e-3f);
    }
  }
}

TEST_F(CameraTest, ConversionsAgreeWithTheMatricesTheRendererUses) {
  const glm::vec3 worldPoints[] = {{0, 0, 0}, {5, 0, 4}, {-7, 2, 11}, {3, 10, -5}};
  for (bool orthographic : {true, false}) {
    auto& camera = MakeCamera(orthographic);
    // Changes the shape from the default 540 by 960 to 4:3, so the matrix and the conversions must
    // both follow the new aspect ratio.
    camera.SetPixelSize(800, 600);
    for (const glm::vec3& world : worldPoints) {
      const glm::vec4 clip = camera.ViewProjectionMatrix() * glm::vec4(world, 1.0f);
      // The perspective matrix needs the division by w. The result runs from -1 to 1 and the
      // viewport from 0 to 1, hence (ndc + 1) / 2 below: 0 becomes 0.5.
      const glm::vec3 ndc = glm::vec3(clip) / clip.w;
      const glm::vec3 viewport = camera.WorldToViewportPoint(world);
      EXPECT_NEAR(viewport.x, (ndc.x + 1.0f) * 0.5f, 1e-4f) << "orthographic " << orthographic;
      EXPECT_NEAR(viewport.y, (ndc.y + 1.0f) * 0.5f, 1e-4f) << "orthographic " << orthographic;
      ExpectNear(camera.ViewportToWorldPoint(viewport), world, 1e-3f, "viewport back to world");
    }
  }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeight) {
  auto& camera = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
  // Size 12 gives a visible height of 24. At 500 by 1000 the width is half of that, so the edges
  // lie at x -6 and 6, and the point (6, 0, 1) falls on pixel (500, 500).
  camera.SetPixelSize(500, 1000);
  // Looking along +z with +y up and +x right.
  ExpectNear(camera.WorldToViewportPoint({0, 12, 30}), {0.5f, 1.0f, 30.0f}, 1e-5f, "top edge");
  ExpectNear(camera.WorldToViewportPoint({-6, -12, 5}), {0.0f, 0.0f, 5.0f}, 1e-5f, "bottom left corner");
  ExpectNear(camera.WorldToScreenPoint({6, 0, 1}), {500.0f, 500.0f, 1.0f}, 1e-3f, "right edge in pixels");
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
  auto& camera = MakeCamera(true);
  const engine::Ray centre = camera.ViewportPointToRay({0.5f, 0.5f, 0.0f});
  ExpectNear(centre.direction, camera.transform().forward(), 1e-5f, "orthographic rays look along the camera");
  ExpectNear(centre.origin, camera.transform().position() + camera.transform().forward() * 1.0f, 1e-4f, "origin");
  const engine::Ray corner = camera.ScreenPointToRay(glm::vec2(0, 0));
  ExpectNear(corner.direction, centre.direction, 1e-5f, "parallel rays");

  auto& perspective = MakeCamera(false);
  const engine::Ray edge = perspective.ViewportPointToRay({0.5f, 1.0f, 0.0f});
  EXPECT_NEAR(glm::length(edge.direction), 1.0f, 1e-5f);
  // The arc cosine gives the angle only for unit vectors, which is why the length is checked
  // first. The ray through the middle of the top edge is half of 45 degrees away from the view
  // axis.
  const float angle = glm::degrees(std::acos(glm::dot(edge.direction, perspective.transform().forward())));
  EXPECT_NEAR(angle, 22.5f, 1e-2f);  // half the field of view
}

// Both conditions are needed: first no camera has the tag, then the one that has it is inactive.
// With both tagged, the active one must be found although the other still carries the tag.
TEST_F(CameraTest, MainCameraIsTheActiveTaggedOne) {
  EXPECT_EQ(engine::Camera::Main(engine.scene()), nullptr);
  auto& untagged = MakeCamera(true);
  EXPECT_EQ(engine::Camera::Main(engine.scene()), nullptr);
  auto& inactive = MakeCamera(true);
  inactive.gameObject().tag = engine::Camera::kMainCameraTag;
  inactive.gameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(engine.scene()), nullptr);
  untagged.gameObject().tag = engine::Camera::kMainCameraTag;
  EXPECT_EQ(engine::Camera::Main(engine.scene()), &untagged);
}

TEST_F(CameraTest, AZeroWindowSizeKeepsTheLastOne) {
  auto& camera = MakeCamera(true);
  EXPECT_EQ(camera.pixelWidth(), 540);
  EXPECT_EQ(camera.pixelHeight(), 960);
  camera.SetPixelSize(1080, 1920);
  // A height of zero would leave no usable aspect ratio, so the call must change nothing. The size
  // was altered beforehand to tell keeping the last size from falling back to 540 by 960.
  camera.SetPixelSize(0, 0);
  EXPECT_EQ(camera.pixelWidth(), 1080);
  EXPECT_EQ(camera.pixelHeight(), 1920);
}

}  // namespace
