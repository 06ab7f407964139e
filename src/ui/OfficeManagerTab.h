#pragma once

#include "engine/SequenceHandle.h"
#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"

namespace engine {
class TweenManager;
}

namespace ui {

// One page of the office menu, a component on the page's object. The menu
// shows and hides it with its animations and listens to
// OnOperationPerformed, which a page raises after it changed the market.
class OfficeManagerTab : public engine::ui::UiComponent {
 public:
  explicit OfficeManagerTab(engine::TweenManager& tweens) : _tweens(tweens) {}
  ~OfficeManagerTab() override = default;
  OfficeManagerTab(const OfficeManagerTab&) = delete;
  OfficeManagerTab& operator=(const OfficeManagerTab&) = delete;

  engine::Signal<> OnOperationPerformed;

  bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }

  // Its own preparation, then its handlers, dropping earlier ones first.
  void Initialize();
  // Drops its handlers.
  virtual void Dispose();
  virtual void InitializeInternal() {}
  virtual engine::SequenceHandle ShowAnimated(float duration = 0.2f) = 0;
  virtual engine::SequenceHandle HideAnimated(float duration = 0.2f) = 0;
  virtual void SubscribeToEventsInternal() {}
  virtual void UnSubscribeToEventsInternal() {}
  virtual void OnSecondElapsed() {}

 protected:
  engine::TweenManager& tweens() const { return _tweens; }

 private:
  engine::TweenManager& _tweens;
  bool _isSubscribedToEvents = false;
};

}  // namespace ui
