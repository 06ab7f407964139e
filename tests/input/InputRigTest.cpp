/*
 * Builds the camera rig from JSON into the scene of a real engine and checks what comes out: the
 * values copied, the parts linked to each other, the fallback when no camera data is given, and
 * the error for a bad value. Each test gets its own engine from the fixture, though the table of
 * broken values runs through one scene.
 */
#include "input/InputRig.h"

#include <gtest/gtest.h>

#include "core/ContentError.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "input/CameraMovementController.h"
#include "input/CameraZoomController.h"

namespace {

class InputRigTest : public ::testing::Test {
 protected:
  // Declared before the engine, which is given its address and so has to be destroyed first.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(InputRigTest, BuildsTheMainCameraFromTheSceneData) {
  nlohmann::json data = input::InputRig::DefaultCameraData();
  data["orthographicSize"] = 11;
  data["_zoom"] = {6, 18};
  data["Axis"] = "VERTICAL";
  const auto rig = input::InputRig::Build(engine.scene(), &data, "Game.json");
  ASSERT_EQ(engine::Camera::Main(engine.scene()), rig.camera);
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 11.0f);
  EXPECT_FLOAT_EQ(rig.zoom->_zoom.y, 18.0f);
  EXPECT_EQ(rig.movement->Axis, input::CameraMovementController::VERTICAL);
  // The two controllers point at each other, so both links are checked.
  EXPECT_EQ(rig.movement->cameraZoom, rig.zoom);
  EXPECT_EQ(rig.zoom->cameraMovement, rig.movement);
  EXPECT_NE(rig.select, nullptr);
  EXPECT_NE(rig.backButton, nullptr);
}

TEST_F(InputRigTest, WithoutCameraDataTheShippedCameraIsUsedAndSaidSo) {
  std::vector<std::string> lines;
  auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
  const auto rig = input::InputRig::Build(engine.scene(), nullptr, "Game.json");
  // The sink writes into a local vector, so the old one is put back before that goes out of scope.
  engine::Log::SetSink(previous);
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 16.0f);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Game.json has no \"Camera\""), std::string::npos);
}

TEST_F(InputRigTest, BrokenValuesNameTheirKey) {
  struct Case {
    const char* key;
    nlohmann::json value;
    const char* message;
  } cases[] = {
      {"orthographicSize", -1, "Camera.orthographicSize"},
      {"position", "up", "Camera.position"},
      {"farClipPlane", 0.5, "Camera.farClipPlane"},  // not beyond the near plane
      {"_zoom", {7}, "Camera._zoom"},
      {"Axis", "DIAGONAL", "Camera.Axis"},
  };
  for (const auto& c : cases) {
    // Starts from complete defaults and spoils one key, so the error can only come from that key.
    nlohmann::json data = input::InputRig::DefaultCameraData();
    data[c.key] = c.value;
    try {
      input::InputRig::Build(engine.scene(), &data, "Game.json");
      ADD_FAILURE() << c.key << " was accepted";
    } catch (const core::ContentError& e) {
      const std::string message = e.what();
      // rfind with position 0 matches only at the start, so the message has to open with the
      // file's name.
      EXPECT_EQ(message.rfind("Game.json: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

}  // namespace
