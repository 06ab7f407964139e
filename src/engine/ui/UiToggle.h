#pragma once

#include "engine/Signal.h"
#include "engine/ui/UiSelectable.h"

namespace engine::ui {

class UiToggleGroup;

// An on/off control; its `checkmark` object shows while it is on. In a
// group, turning one on turns the others off.
class UiToggle : public UiSelectable, public PointerClickHandler, public SubmitHandler {
 public:
  UiObject* checkmark = nullptr;
  Signal<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  // Through the group's rules when there is one.
  void SetIsOn(bool on);
  // Without the group's rules or the notification (loading, the group itself).
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(UiToggleGroup* group);
  UiToggleGroup* group() const { return _group; }

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;

 private:
  void ShowCheckmark() const;
  bool _isOn = false;
  UiToggleGroup* _group = nullptr;
};

}  // namespace engine::ui
