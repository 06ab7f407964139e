#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include <glm/glm.hpp>

namespace engine {
class Scene;
}
namespace engine::ui {
class UiCanvas;
}

namespace app {

// What automated runs print about the camera and the selection, read from
// the scene's own objects, so tests check the game's state rather than
// what the window believes it sent. Screen points use the window's
// convention: pixels, origin at the top left.
class SceneReport {
 public:
  // Bounds checks allow this much rounding, in world units.
  static constexpr float kBoundsTolerance = 1e-3f;

  // The main camera's position, or none without one.
  static std::optional<glm::vec3> CameraPosition(const engine::Scene& scene);

  // {"position", "orthographic_size", "zoom_factor", "bounds": {"min", "max"},
  //  "within_bounds"}; null without a main camera. Zoom and bounds appear
  // when the camera has its zoom and panning controllers.
  static nlohmann::ordered_json Camera(const engine::Scene& scene);

  // {"zone", "object"} of the building last selected; null when none.
  static nlohmann::ordered_json Selection(const engine::Scene& scene);

  // Buildings a tap at their listed point would select now:
  // [{"type", "zone", "object", "screen": [x, y]}] in the order of the
  // scene; "type" is the building's kind ("ZONE" for a shop, "CHECKOUT",
  // "PARKING", "OFFICE", or "VIP" for the VIP car), "zone" its zone id or,
  // without one, its name ("VIP" for the VIP car).
  // With a canvas, the point lies where no interface catches the tap.
  static nlohmann::ordered_json TapTargets(const engine::Scene& scene, const engine::ui::UiCanvas* canvas = nullptr);

  // What a player sees of the interface: {"objects": [{"name", "path",
  // "screen": [x, y, w, h], "text" and "text_fits" (labels only: false when
  // the text runs out of its box even at its smallest size, "text_size" in
  // reference pixels, "text_color", and "outline" and "outline_color" for a
  // rimmed one, colours as "#RRGGBBAA"), "pressable"}], "clicks":
  // {button name: completed clicks}}. Objects are listed in drawing order
  // when they are active, not faded out, on the screen and not masked away,
  // and show something or can be pressed.
  static nlohmann::ordered_json Interface(const engine::ui::UiCanvas& canvas);
};

}  // namespace app
