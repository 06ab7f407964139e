/*
 * Places a progress bar over its employee on the canvas and builds its show and hide animations.
 * AssociateWith must come first: it sets the employee to follow and the half-canvas offset used by
 * PlacementFor. LateUpdate then moves the bar until Clean drops the employee or the employee's
 * object is gone. Switching the bar off after a hide is left to the caller.
 */
#include "economy/EmployeesProgressWidget.h"

#include "economy/EmployeeController.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

namespace economy {

void EmployeesProgressWidget::Awake() {
  const auto& props = gameObject().props;
  // A missing prop, or one that is not an array of two, keeps the default.
  if (auto it = props.find("_offfset"); it != props.end() && it->is_array() && it->size() == 2) {
    _offfset = glm::vec2((*it)[0].get<float>(), (*it)[1].get<float>());
  }
  if (auto it = props.find("canvasSize"); it != props.end() && it->is_array() && it->size() == 2) {
    _canvasRect = glm::vec2((*it)[0].get<float>(), (*it)[1].get<float>());
  }
}

void EmployeesProgressWidget::AssociateWith(EmployeeController& employee) {
  _employee = &employee;
  // The raw pointer cannot tell when the employee is destroyed; Employee() checks this reference
  // before handing it out.
  _employeeObject = engine::ObjectRef(&employee.gameObject());
  EmployeeIndex = employee.Index;
  _progressSlider = 1.0f;
  _uiOffset = _canvasRect * 0.5f;
}

void EmployeesProgressWidget::Clean() {
  _employee = nullptr;
  _employeeObject = engine::ObjectRef();
}

EmployeeController* EmployeesProgressWidget::Employee() const { return _employeeObject ? _employee : nullptr; }

engine::Camera* EmployeesProgressWidget::ProjectingCamera() const {
  return RaycastCamera ? RaycastCamera : engine::Camera::Main(engine().scene());
}

glm::vec2 EmployeesProgressWidget::PlacementFor(const glm::vec3& world) const {
  const engine::Camera* camera = ProjectingCamera();
  // With no camera the bar stays where it is.
  if (!camera) return anchoredPosition;
  const glm::vec3 viewport = camera->WorldToViewportPoint(world);
  // On a 540 x 960 canvas, viewport (0.75, 0.5) gives (405 - 270, 480 - 480) = (135, 0) before
  // _offfset is added.
  return glm::vec2(viewport.x * _canvasRect.x - _uiOffset.x, viewport.y * _canvasRect.y - _uiOffset.y) + _offfset;
}

void EmployeesProgressWidget::LateUpdate(float) {
  const EmployeeController* employee = Employee();
  if (!employee) return;
  anchoredPosition = PlacementFor(employee->transform().position());
}

engine::TweenHandle EmployeesProgressWidget::FadeTo(float target, float duration) {
  return engine()
      .tweens()
      .To<float>([this] { return alpha; }, [this](float a) { alpha = a; }, target, duration)
      .SetTarget(this)
      .SetLink(gameObject());
}

engine::SequenceHandle EmployeesProgressWidget::Show(float duration) {
  // A hide still running would switch the bar off after this show.
  engine().tweens().KillByTarget(this);
  // Fades and sequences carry this component as target; tweens on the transform need their own
  // kill.
  engine().tweens().KillByTarget(&transform());
  gameObject().SetActive(true);
  IsHiding = false;
  engine::SequenceHandle sequence = engine().tweens().Sequence();
  sequence.SetId(kShowTweenId).SetTarget(this).SetLink(gameObject());
  sequence.Append(FadeTo(1.0f, duration));
  sequence.Join(engine().tweens().Scale(transform(), 1.0f, duration));
  return sequence;
}

// Returns the sequence so that the caller can append what must happen once the bar has vanished.
engine::SequenceHandle EmployeesProgressWidget::Hide(float duration, const char* tweenId) {
  engine().tweens().KillByTarget(this);
  engine().tweens().KillByTarget(&transform());
  engine::SequenceHandle sequence = engine().tweens().Sequence();
  sequence.SetId(tweenId).SetTarget(this).SetLink(gameObject());
  sequence.Append(FadeTo(0.0f, duration));
  sequence.Join(engine().tweens().Scale(transform(), 0.0f, duration));
  return sequence;
}

}  // namespace economy
