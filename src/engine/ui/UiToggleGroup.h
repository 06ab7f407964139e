#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace engine::ui {

class UiToggle;

// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`).
class UiToggleGroup : public UiComponent {
 public:
  bool allowSwitchOff = false;

  void Register(UiToggle& toggle);
  void Unregister(UiToggle& toggle);
  // Whether `toggle` may go off now.
  bool MaySwitchOff(const UiToggle& toggle) const;
  void NotifyOn(UiToggle& toggle);
  UiToggle* ActiveToggle() const;
  const std::vector<UiToggle*>& toggles() const { return _toggles; }

 private:
  std::vector<UiToggle*> _toggles;
};

}  // namespace engine::ui
