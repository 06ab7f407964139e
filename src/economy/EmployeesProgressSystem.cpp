/*
 * Keeps a pool of progress bars and lends one to an employee at work. Init collects the bars found
 * under this object; Show takes one through GetWidget and fades it in, UpdateProgress moves its
 * slider, and Hide fades it out and puts it back in the pool. _widgets and _usage run in parallel
 * by index. The link to the employee is held by the bar itself, so lookups walk the bars.
 */
#include "economy/EmployeesProgressSystem.h"

#include <algorithm>

#include "economy/EmployeeController.h"
#include "economy/EmployeesProgressWidget.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace economy {

void EmployeesProgressSystem::Init() {
  _installed = this;
  _widgets.clear();
  _usage.clear();
  _template = nullptr;
  for (engine::Transform* child : transform().children()) {
    if (auto* bar = child->gameObject().GetComponentInChildren<EmployeesProgressWidget>()) {
      if (!_template) _template = bar;
      RegisterWidget(*bar);
    }
  }
}

void EmployeesProgressSystem::OnDestroy() {
  // Cleared only if still ours: another system's Init may have taken the place since.
  if (_installed == this) _installed = nullptr;
}

void EmployeesProgressSystem::RegisterWidget(EmployeesProgressWidget& bar) {
  bar.RaycastCamera = camera;
  _widgets.push_back(&bar);
  _usage.push_back(false);
  bar.gameObject().name = kNamePrefix + std::to_string(_widgets.size() - 1);
  // Comes after both push_backs: a zero-length hide frees the bar at once, and that looks up its
  // index in _usage.
  Hide(bar, 0.0f);
}

EmployeesProgressWidget* EmployeesProgressSystem::CreateWidget() {
  if (!_template) {
    engine::Log::Error("The employees' progress bars have no template bar; no bar is shown");
    return nullptr;
  }
  engine::SceneObject& copy = engine().scene().Clone(_template->gameObject(), &transform());
  copy.props = _template->gameObject().props;
  auto& bar = copy.AddComponent<EmployeesProgressWidget>();
  // Taken from the live template, so a value set after its props were read carries over too.
  bar._offfset = _template->_offfset;
  bar._canvasRect = _template->_canvasRect;
  return &bar;
}

int EmployeesProgressSystem::IndexOf(const EmployeesProgressWidget& bar) const {
  const auto it = std::find(_widgets.begin(), _widgets.end(), &bar);
  return it == _widgets.end() ? -1 : static_cast<int>(it - _widgets.begin());
}

bool EmployeesProgressSystem::IsHandedOut(const EmployeesProgressWidget& bar) const {
  const int index = IndexOf(bar);
  return index >= 0 && _usage[index];
}

EmployeesProgressWidget* EmployeesProgressSystem::GetWidget(EmployeeController& employee) {
  EmployeesProgressWidget* chosen = nullptr;
  for (EmployeesProgressWidget* bar : _widgets) {
    if (bar->Employee() == &employee) {
      chosen = bar;
      break;
    }
  }
  // The test comes before the decrement, so the unsigned index runs from the last bar down to 0.
  // With usage {false, true, false} bar 2 is taken.
  for (size_t i = _widgets.size(); !chosen && i-- > 0;) {
    if (!_usage[i]) {
      // Handed out, it follows the employee, or no lookup would find it again.
      chosen = _widgets[i];
      chosen->AssociateWith(employee);
    }
  }
  if (!chosen) {
    chosen = CreateWidget();
    if (!chosen) return nullptr;
    // Registering hides the bar, which clears its employee, so the association has to follow it.
    RegisterWidget(*chosen);
    chosen->AssociateWith(employee);
  }
  UseWidget(*chosen);
  return chosen;
}

EmployeesProgressWidget* EmployeesProgressSystem::FindWidget(const EmployeeController& employee, bool createNewOne) {
  for (EmployeesProgressWidget* bar : _widgets) {
    if (bar->Employee() == &employee) return bar;
  }
  return createNewOne ? GetWidget(const_cast<EmployeeController&>(employee)) : nullptr;
}

void EmployeesProgressSystem::UseWidget(EmployeesProgressWidget& bar) {
  const int index = IndexOf(bar);
  if (index >= 0) _usage[index] = true;
}

void EmployeesProgressSystem::FreeWidget(EmployeesProgressWidget& bar) {
  bar.Clean();
  const int index = IndexOf(bar);
  if (index >= 0) _usage[index] = false;
}

void EmployeesProgressSystem::Show(EmployeeController& employee) {
  EmployeesProgressWidget* bar = GetWidget(employee);
  if (!bar) return;
  // Repeated for a bar the employee already had: this resets its slider.
  bar->AssociateWith(employee);
  bar->Show(kShowSeconds);
}

void EmployeesProgressSystem::Hide(const EmployeeController& employee) {
  // Looks up without creating, so an employee that has no bar costs nothing here.
  if (EmployeesProgressWidget* bar = FindWidget(employee, false)) Hide(*bar, kShowSeconds);
}

void EmployeesProgressSystem::SwitchOffAndFree(EmployeesProgressWidget& bar) {
  bar.gameObject().SetActive(false);
  // Left true, it would make the next Hide of this bar return early.
  bar.IsHiding = false;
  FreeWidget(bar);
}

void EmployeesProgressSystem::Hide(EmployeesProgressWidget& bar, float duration) {
  if (bar.IsHiding) return;
  bar.IsHiding = true;
  if (duration <= 0.0f) {
    bar.transform().SetLocalScale(glm::vec3(0.0f));
    SwitchOffAndFree(bar);
    return;
  }
  EmployeesProgressWidget* target = &bar;
  // Until the fade ends the bar keeps its employee and its used mark, so GetWidget cannot lend it
  // to another employee.
  bar.Hide(duration, kHideTweenId).AppendCallback([this, target] { SwitchOffAndFree(*target); });
}

void EmployeesProgressSystem::HideEmployeee(const EmployeeController& employee) {
  if (EmployeesProgressWidget* bar = FindWidget(employee, false)) SwitchOffAndFree(*bar);
}

void EmployeesProgressSystem::UpdateProgress(EmployeeController& employee, float progress) {
  // Takes the part still to go: 0.25 puts the slider at 0.75. A bar first obtained here stays
  // switched off until Show.
  if (EmployeesProgressWidget* bar = FindWidget(employee, true)) bar->SetProgress(progress);
}

}  // namespace economy
