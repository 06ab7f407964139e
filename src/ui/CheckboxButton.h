#pragma once

#include <functional>

#include "engine/ui/UiComponent.h"

namespace engine::ui {
class UiImage;
}

namespace ui {

// An on/off box whose icon shows the state. Its looks are steps played
// forward or backward: the selected step shows "icon_control_on", the
// deselected one "icon_control_off", unless others are set.
class CheckboxButton : public engine::ui::UiComponent {
 public:
  static constexpr const char* kOnSprite = "icon_control_on";
  static constexpr const char* kOffSprite = "icon_control_off";

  // A look change; `forward` false plays it backwards (undoes it).
  using Tween = std::function<void(bool forward)>;

  engine::ui::UiImage* icon = nullptr;

  void Show();
  void Hide();
  void Select();
  void Deselect();
  void SetSelectedTween(Tween tween) { _selectedTween = std::move(tween); }
  void SetDeselectedTween(Tween tween) { _deselectedTween = std::move(tween); }
  bool isSelected() const { return _isSelected; }

 private:
  Tween SpriteStep(const char* sprite, const char* undoSprite);

  Tween _selectedTween;
  Tween _deselectedTween;
  bool _isInitialized = false;
  bool _isSelected = false;
};

}  // namespace ui
