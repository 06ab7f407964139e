#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/SequenceHandle.h"

namespace engine {
class Camera;
}

namespace economy {

class EmployeeController;

// The progress bar that floats over a working employee on the UI canvas:
// its slider shows the part of the service already done, and every frame it
// is placed over the employee's projected position. The drawing is the UI's.
class EmployeesProgressWidget : public engine::Component {
 public:
  static constexpr const char* kShowTweenId = "GamePlay";

  // Canvas units, from the "_offfset" prop.
  void Awake() override;
  // Placement, after every update of the frame.
  void LateUpdate(float deltaTime) override;

  void AssociateWith(EmployeeController& employee);
  // Shows `value` as the part still to go: the slider is 1 - value.
  void SetProgress(float value) { _progressSlider = 1.0f - value; }
  void Clean();
  engine::SequenceHandle Show(float duration);
  engine::SequenceHandle Hide(float duration, const char* tweenId);

  // The employee it follows while that employee exists; null otherwise.
  EmployeeController* Employee() const;
  // The anchored position over a world point: the point's viewport
  // position scaled to the canvas, less half the canvas, plus the offset.
  glm::vec2 PlacementFor(const glm::vec3& world) const;

  float _progressSlider = 1.0f;
  glm::vec2 _offfset{0.0f};
  // The camera that projects; the main camera when none.
  engine::Camera* RaycastCamera = nullptr;
  glm::vec2 _uiOffset{0.0f};
  // The enclosing canvas's size, in canvas units.
  glm::vec2 _canvasRect{540.0f, 960.0f};
  // The bar's anchored position on the canvas.
  glm::vec2 anchoredPosition{0.0f};
  // The canvas group's alpha.
  float alpha = 1.0f;
  int EmployeeIndex = 0;
  bool IsHiding = false;

 private:
  engine::Camera* ProjectingCamera() const;
  engine::TweenHandle FadeTo(float target, float duration);

  EmployeeController* _employee = nullptr;
  engine::ObjectRef _employeeObject;
};

}  // namespace economy
