#pragma once

#include "engine/SequenceHandle.h"
#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"

namespace economy {
class MarketView;
}
namespace engine {
class TweenManager;
}

namespace ui {

// One page of the office menu, a component on the page's object. The menu
// shows and hides it with its animations and listens to
// OnOperationPerformed, which a page raises after it changed the market.
// While it shows, a page follows the market every frame.
class OfficeManagerTab : public engine::ui::UiComponent {
 public:
  OfficeManagerTab(engine::TweenManager& tweens, economy::MarketView& market) : _tweens(tweens), _market(market) {}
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
  // Fades the page out.
  virtual engine::SequenceHandle HideAnimated(float duration = 0.2f);
  virtual void SubscribeToEventsInternal() {}
  virtual void UnSubscribeToEventsInternal() {}
  virtual void OnSecondElapsed() {}
  void Update(float deltaTime) override;

  // Brings what the page shows up to date with the market.
  virtual void RefreshAll() {}

 protected:
  engine::TweenManager& tweens() const { return _tweens; }
  economy::MarketView& market() const { return _market; }
  // After a row changed the market: the other rows follow, and the menu hears.
  void OnRowOperation();

 private:
  engine::TweenManager& _tweens;
  economy::MarketView& _market;
  bool _isSubscribedToEvents = false;
};

}  // namespace ui
