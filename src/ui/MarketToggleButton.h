#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"
#include "ui/WidgetAnimation.h"

namespace engine::ui {
class UiCanvasGroup;
class UiImage;
class UiLayoutElement;
class UiPanel;
class UiToggle;
}  // namespace engine::ui

namespace ui {

// A tab that widens when selected: its preferred size grows to the
// expanded size, the background and icon take the expanded colours and the
// name fades in over the last quarter. Deselected, the name fades out
// first and the tab shrinks back.
class MarketToggleButton : public engine::ui::UiComponent {
 public:
  static constexpr float kAnimationSeconds = 0.2f;

  engine::ui::UiLayoutElement* _element = nullptr;
  engine::ui::UiImage* _icon = nullptr;
  engine::ui::UiPanel* _background = nullptr;
  engine::ui::UiCanvasGroup* _nameGroup = nullptr;
  glm::vec2 _normalSize{150.0f};
  glm::vec2 _expandedSize{300.0f, 150.0f};
  // The panels draw no sprites: the expanded background is a colour and a
  // corner radius.
  float _normalRadius = 24.0f;
  float _expandedRadius = 75.0f;
  glm::vec4 _normalBackgroundColor{1.0f};
  glm::vec4 _expandedBackgroundColor{1.0f};
  glm::vec4 _normalIconColor{1.0f};
  glm::vec4 _expandedIconColor{1.0f};
  engine::Signal<MarketToggleButton&> onSelected;
  engine::Signal<MarketToggleButton&> onDeselected;

  // Subscribes and takes the resting look of the toggle's state, so a tab
  // that starts on looks selected before it is ever switched.
  void Initialize();
  void SubscribeToEvents();
  void UnSubscribeToEvents();
  void Select();
  void Deselect();
  bool IsSelected() const;
  bool interactable() const;
  bool IsSubscribedToEvents() const { return _subscribed; }

  void Update(float deltaTime) override;

  virtual void OnSelected();
  virtual void OnDeselected();

 private:
  engine::ui::UiToggle* Toggle();
  // Places every animated property at `t` (0 normal .. 1 expanded), the
  // name's alpha and the size at their own shares of the run.
  void ApplySize(float t);
  void ApplyColors(float t);
  void SetNameAlpha(float alpha);
  // The resting look of the toggle's current state, without animation.
  void Snap();

  engine::ui::UiToggle* _toggle = nullptr;
  engine::Signal<bool>::Id _subscription = 0;
  bool _subscribed = false;
  WidgetAnimation _animation;
};

}  // namespace ui
