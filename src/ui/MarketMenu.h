#pragma once

#include <optional>
#include <string>

#include "engine/SequenceHandle.h"
#include "engine/Signal.h"
#include "ui/BasicMenu.h"

namespace engine {
class TweenManager;
}
namespace engine::ui {
class UiButton;
class UiObject;
}  // namespace engine::ui

namespace ui {

class UISystem;

// A full menu: its layout object, an optional back button, its animated
// show and hide, and the handlers it attaches while it is open. A menu
// supplies the four operations at the bottom; the UI root (UISystem) opens
// and closes it.
class MarketMenu : public BasicMenu {
 public:
  // `root` is the menu's object: activated to open, deactivated when closed.
  MarketMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem);

  engine::ui::UiButton* BackButton = nullptr;
  bool StartsHidden = true;
  bool IsInitialized = false;

  bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }
  // From the first instant of a show until the last instant of a hide.
  bool IsVisible() const { return _isVisible; }
  bool IsTransitioning() const { return _isTransitioning; }

  engine::ui::UiObject& root() const { return _root; }
  const std::string& name() const;

  // Hides at once the first time, when the menu starts hidden.
  void Initialize() override;
  engine::SequenceHandle ShowAnimated(float duration = 0.2f);
  engine::SequenceHandle HideAnimated(float duration = 0.2f);
  void SubscribeToEvents();
  void UnSubscribeToEvents();
  void OnNativeBackButtonClick() override { OnBackButtonClicked(); }

  // Asks the UI root to close the current menu.
  virtual void OnBackButtonClicked();
  // Every frame while the menu's object is active (its refresh).
  virtual void Tick(float /*deltaTime*/) {}

 protected:
  // The four operations of a menu.
  virtual engine::SequenceHandle ShowAnimatedInternal(float duration) = 0;
  virtual engine::SequenceHandle HideAnimatedInternal(float duration) = 0;
  virtual void SubscribeToEventsInternal() = 0;
  virtual void UnSubscribeToEventsInternal() = 0;

  engine::TweenManager& tweens() const { return _tweens; }
  UISystem* uiSystem() const { return _uiSystem; }

 private:
  engine::ui::UiObject& _root;
  engine::TweenManager& _tweens;
  UISystem* _uiSystem;
  bool _isSubscribedToEvents = false;
  bool _isVisible = false;
  bool _isTransitioning = false;
  std::optional<engine::Signal<>::Id> _backListener;
};

}  // namespace ui
