/*
 * Lets its toggles exclude one another. A toggle asks MaySwitchOff before going off and calls
 * NotifyOn after going on. Registering alone changes no values.
 */
#include "engine/ui/UiToggleGroup.h"

#include <algorithm>

#include "engine/ui/UiToggle.h"

namespace engine::ui {

void UiToggleGroup::Register(UiToggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void UiToggleGroup::Unregister(UiToggle& toggle) {
  _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), &toggle), _toggles.end());
}

// Without allowSwitchOff, the last toggle that is on must stay on.
bool UiToggleGroup::MaySwitchOff(const UiToggle& toggle) const {
  if (allowSwitchOff) return true;
  return std::any_of(_toggles.begin(), _toggles.end(), [&](const UiToggle* t) { return t != &toggle && t->isOn(); });
}

void UiToggleGroup::NotifyOn(UiToggle& toggle) {
  for (UiToggle* other : _toggles) {
    if (other == &toggle || !other->isOn()) continue;
    // Emits by hand because this setter skips both the group's question and the notification.
    other->SetIsOnWithoutNotify(false);
    other->onValueChanged.Emit(false);
  }
}

// The first one on, in order of registration, or null when none is.
UiToggle* UiToggleGroup::ActiveToggle() const {
  for (UiToggle* toggle : _toggles) {
    if (toggle->isOn()) return toggle;
  }
  return nullptr;
}

}  // namespace engine::ui
