#pragma once

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {
class Engine;
}
namespace engine::ui {
class UiObject;
}
namespace economy {
class EmployeesProgressSystem;
}

namespace ui {

// The employees' progress bars as the player sees them: for every bar the
// progress system hands out, a pill on the canvas over the employee, its
// fill the part of the service done, faded and scaled as the bar shows and
// hides. The system places its bars after every update of the frame; this
// view copies them when the canvas lays out, just before drawing, so a bar
// stays on its employee while the camera moves.
class EmployeesProgressView : public engine::ui::UiComponent {
 public:
  // Reference pixels.
  static constexpr glm::vec2 kBarSize{150.0f, 30.0f};
  // Above the employee's head: the projected point is its feet.
  static constexpr glm::vec2 kOffset{0.0f, 100.0f};

  // Makes the scene side (an "EmployeesProgress" object with the system and
  // its template bar, projecting through the main camera), installs the
  // system and adds the view over the whole of `parent`, under its other
  // children.
  static EmployeesProgressView& Attach(engine::Engine& engine, engine::ui::UiObject& parent);

  explicit EmployeesProgressView(economy::EmployeesProgressSystem& system) : _system(system) {}

  economy::EmployeesProgressSystem& system() const { return _system; }

  void ArrangeChildren(const engine::ui::UiCanvas& canvas) override;

 private:
  engine::ui::UiObject& BarObject(size_t index);

  economy::EmployeesProgressSystem& _system;
};

}  // namespace ui
