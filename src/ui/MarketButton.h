#pragma once

#include <glm/glm.hpp>

#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEventHandlers.h"
#include "ui/WidgetAnimation.h"
#include "ui/WidgetServices.h"

namespace engine::ui {
class UiButton;
class UiCanvasGroup;
class UiPanel;
class UiScrollView;
}  // namespace engine::ui

namespace ui {

// The menus' press-and-release button: it presses in (scale 0.9, the
// background darkened) while held and clicks on release, wherever the
// finger lifts, with the click sound. The underlying UI button holds the
// interactable flag; while it is off the background shows the disabled
// colour and releases make no click.
class MarketButton : public engine::ui::UiComponent,
                     public engine::ui::PointerDownHandler,
                     public engine::ui::PointerUpHandler,
                     public engine::ui::PointerEnterHandler,
                     public engine::ui::PointerExitHandler {
 public:
  static constexpr float kPressSeconds = 0.2f;
  static constexpr float kPressedScale = 0.9f;
  static constexpr const char* kClickSound = "ui_button_click";
  // Long before any game time, so the first press of a game clicks at once.
  static constexpr double kNeverClicked = -1.0e9;

  explicit MarketButton(WidgetServices services) : _services(std::move(services)) {}

  engine::ui::UiButton* _button = nullptr;
  engine::ui::UiPanel* _background = nullptr;
  // Shown instead of the original colour while the button is not
  // interactable (a price the player cannot pay).
  glm::vec4 _disabledColor{0.722f, 0.753f, 0.8f, 1.0f};
  engine::Signal<> onClick;
  engine::Signal<> onClickReleased;
  // A tap the button turned down because its own flag is off (a price the
  // player cannot pay), so the row can say why. Not raised while a parent
  // group takes no taps (a menu on its way in or out).
  engine::Signal<> onRefused;

  engine::ui::UiCanvasGroup* ParentCanvas = nullptr;
  engine::ui::UiScrollView* ParentScroll = nullptr;
  bool IsHorizontalScroll = false;
  bool IsVerticalScroll = false;
  // Game time of the last accepted click, seconds.
  double TimeLastClick = kNeverClicked;
  bool IsPressedDown = false;
  bool IsPointerInside = false;

  // The button's own flag and, when there is one, the parent canvas
  // group's. Setting sets the button's own flag only.
  bool interactable() const;
  void SetInteractable(bool on);
  // Accepted clicks since the button was made, for reports.
  int clicks() const { return _clicks; }
  glm::vec4 originalColor() const { return _originalColor; }

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;
  void Update(float deltaTime) override;

  virtual void StartClick();
  virtual void ReleaseClick();
  virtual void ShowClickAnimation() {}
  virtual void OnClickDetected();

 protected:
  // Before the first frame: the original colour, the parents.
  void Start();
  void PressAnimation();
  void ReleaseAnimation();
  void DisableParentScroll();
  void EnableParentScroll();
  void SetScale(float scale);
  void SetBackground(glm::vec4 color);

  const WidgetServices _services;
  WidgetAnimation _scaleAnimation;
  WidgetAnimation _colorAnimation;

 private:
  // The background's resting colour for the current interactable state.
  glm::vec4 RestingColor() const;

  bool _started = false;
  // Set during a release whose click the event system withdrew.
  bool _clickWithdrawn = false;
  glm::vec4 _originalColor{1.0f};
  int _clicks = 0;
};

}  // namespace ui
