/*
 * Wraps a derived menu's own show and hide sequences in the bookkeeping of whether it is visible
 * or moving, and pairs the attaching and detaching of its handlers. The state flags change in
 * callbacks of the returned sequence, not at the call that builds it, so they follow the animation
 * as it plays. BackButton has to be set before SubscribeToEvents for its tap to reach the UI root.
 */
#include "ui/MarketMenu.h"

#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "ui/UIAnimations.h"
#include "ui/UISystem.h"

namespace ui {

MarketMenu::MarketMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem)
    : _root(root), _tweens(tweens), _uiSystem(uiSystem) {
  canvas = &root;
}

const std::string& MarketMenu::name() const { return _root.name; }

void MarketMenu::Initialize() {
  if (IsInitialized) return;
  BasicMenu::Initialize();
  if (StartsHidden) HideAnimated(0.0f);
  IsInitialized = true;
}

engine::SequenceHandle MarketMenu::ShowAnimated(float duration) {
  engine::SequenceHandle sequence = ShowAnimatedInternal(duration);
  sequence.SetId(UIAnimations::kId);
  sequence.PrependCallback([this] {
    _isVisible = true;
    _isTransitioning = true;
  });
  sequence.AppendCallback([this] { _isTransitioning = false; });
  return sequence;
}

engine::SequenceHandle MarketMenu::HideAnimated(float duration) {
  engine::SequenceHandle sequence = HideAnimatedInternal(duration);
  sequence.SetId(UIAnimations::kId);
  sequence.PrependCallback([this] { _isTransitioning = true; });
  sequence.AppendCallback([this] {
    engine::Log::Info("#UI# Hide menu " + name());
    _isVisible = false;
    _isTransitioning = false;
  });
  return sequence;
}

void MarketMenu::SubscribeToEvents() {
  // A second subscribe drops the old handlers first, so one tap does not run them twice.
  if (_isSubscribedToEvents) UnSubscribeToEvents();
  if (BackButton) _backListener = BackButton->onClick.Subscribe([this] { OnBackButtonClicked(); });
  SubscribeToEventsInternal();
  _isSubscribedToEvents = true;
}

void MarketMenu::UnSubscribeToEvents() {
  // Keeps the derived menu's cleanup paired with its setup when this is called again.
  if (!_isSubscribedToEvents) return;
  if (BackButton && _backListener) BackButton->onClick.Unsubscribe(*_backListener);
  _backListener.reset();
  UnSubscribeToEventsInternal();
  _isSubscribedToEvents = false;
}

void MarketMenu::OnBackButtonClicked() {
  if (_uiSystem) _uiSystem->HideCurrentMenu();
}

}  // namespace ui
