#pragma once

#include <optional>
#include <vector>

#include "engine/Signal.h"
#include "ui/OfficeManagerTab.h"

namespace economy {
class MarketView;
}
namespace engine::ui {
class UiObject;
class UiScrollView;
}  // namespace engine::ui

namespace ui {

class OfficeManagerShopBuilder;

// The office's list of every shop, one OfficeManagerShopBuilder row each,
// in a vertical scroll view that opens on the last shop built. The rows
// follow the money every frame; a build refreshes them all at once, since
// the next row unlocks.
class OfficeManagerBuildingsTab : public OfficeManagerTab {
 public:
  // `scroll`: the object with the list's UiScrollView; the rows are the
  // shop builders found under it.
  OfficeManagerBuildingsTab(engine::TweenManager& tweens, economy::MarketView& market, engine::ui::UiObject& scroll);

  // The rows this far from either end are never scrolled to the top of the
  // view: with 2 at the end, the last shop built and the next one both stay
  // in view whenever the view holds two rows.
  int _indexMinScrollOffset = 0;
  int _indexMaxScrollOffset = 2;

  void InitializeInternal() override;
  engine::SequenceHandle ShowAnimated(float duration = 0.2f) override;
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;
  void Update(float deltaTime) override;

  const std::vector<OfficeManagerShopBuilder*>& builders() const { return _builders; }
  // Where the list was last asked to scroll: 1 the top, 0 the bottom.
  float TargetVerticalPosition() const { return _targetVerticalPosition; }
  // The list's position now, 1 the top, 0 the bottom (1 before the view
  // has been laid out or when everything fits).
  float VerticalNormalizedPosition() const;

  void RefreshAll() override;
  void ScrollToLastBuiltShop();

 private:
  // Places the content at the target once the view has its size.
  void ApplyPendingScroll();

  engine::ui::UiObject& _scrollObject;
  engine::ui::UiScrollView* _scroll = nullptr;
  std::vector<OfficeManagerShopBuilder*> _builders;
  std::vector<engine::Signal<>::Id> _builtListeners;
  float _targetVerticalPosition = 1.0f;
  bool _scrollPending = false;
};

}  // namespace ui
