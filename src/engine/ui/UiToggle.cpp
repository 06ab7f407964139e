/*
 * Holds an on/off value that changes by click or submit, shows it through the checkmark and
 * consults its group.
 */
#include "engine/ui/UiToggle.h"

#include "engine/ui/UiObject.h"
#include "engine/ui/UiToggleGroup.h"

namespace engine::ui {

void UiToggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  // The group can refuse, and then nothing changes or is emitted.
  if (!on && _group && !_group->MaySwitchOff(*this)) return;
  _isOn = on;
  ShowCheckmark();
  // The value is already set here, so the group's listeners see this toggle on. The others' "off"
  // notifications go out before this one's "on".
  if (on && _group) _group->NotifyOn(*this);
  onValueChanged.Emit(on);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowCheckmark();
}

void UiToggle::SetGroup(UiToggleGroup* group) {
  if (_group) _group->Unregister(*this);
  _group = group;
  if (_group) _group->Register(*this);
}

void UiToggle::OnPointerClick(PointerEventData& e) {
  e.used = true;
  OnSubmit();
}

void UiToggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void UiToggle::ShowCheckmark() const {
  if (checkmark) checkmark->SetActive(_isOn);
}

}  // namespace engine::ui
