/*
 * Manages the scrolling list of shop rows in the office menu. InitializeInternal collects the row
 * builders under the scroll object, subscribing ties each row's build signal to OnRowOperation,
 * and ShowAnimated fills the rows and aims the scroll at the last shop built. The scroll needs
 * laid-out sizes, so the target is stored and Update retries until it can be applied.
 */
#include "ui/OfficeManagerBuildingsTab.h"

#include <algorithm>

#include "core/ContentError.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiScrollView.h"
#include "format/IntExtensions.h"
#include "ui/OfficeManagerShopBuilder.h"
#include "ui/UIAnimations.h"

namespace ui {
namespace {

// Walks depth first, a parent before its children, so the builders end up in layout order. The
// scroll target is worked out from a row's index in that order.
void CollectBuilders(engine::ui::UiObject& object, std::vector<OfficeManagerShopBuilder*>& builders) {
  if (auto* builder = object.GetComponent<OfficeManagerShopBuilder>()) builders.push_back(builder);
  for (const auto& child : object.children()) CollectBuilders(*child, builders);
}

}  // namespace

// Throws when the scroll view or its content is missing, which lets the other methods use both
// without checks.
OfficeManagerBuildingsTab::OfficeManagerBuildingsTab(engine::TweenManager& tweens, economy::MarketView& market,
                                                     engine::ui::UiObject& scroll)
    : OfficeManagerTab(tweens, market), _scrollObject(scroll) {
  _scroll = scroll.GetComponent<engine::ui::UiScrollView>();
  if (!_scroll || !_scroll->content) {
    throw core::ContentError("office list \"" + scroll.Path() +
                             "\": it needs a \"scroll\" with its \"content\"; see assets/ui/menu_office_manager.json");
  }
}

void OfficeManagerBuildingsTab::InitializeInternal() {
  // Cleared first so that a second initialization does not list the rows twice.
  _builders.clear();
  CollectBuilders(_scrollObject, _builders);
}

void OfficeManagerBuildingsTab::SubscribeToEventsInternal() {
  for (OfficeManagerShopBuilder* builder : _builders) {
    // Ids are stored in row order, and unsubscribing pairs them with the rows by index, so
    // _builders must not change while subscribed.
    _builtListeners.push_back(builder->OnBuildShopClicked.Subscribe([this] { OnRowOperation(); }));
  }
}

void OfficeManagerBuildingsTab::UnSubscribeToEventsInternal() {
  for (size_t i = 0; i < _builtListeners.size() && i < _builders.size(); ++i) {
    _builders[i]->OnBuildShopClicked.Unsubscribe(_builtListeners[i]);
  }
  _builtListeners.clear();
}

engine::SequenceHandle OfficeManagerBuildingsTab::ShowAnimated(float duration) {
  for (OfficeManagerShopBuilder* builder : _builders) builder->Show(builder->Shop);
  ScrollToLastBuiltShop();
  return UIAnimations::ShowGroupFadeIn(tweens(), object(), duration);
}

// The rows follow the money as every page does; the scroll waits for the
// view's size.
void OfficeManagerBuildingsTab::Update(float deltaTime) {
  OfficeManagerTab::Update(deltaTime);
  ApplyPendingScroll();
}

void OfficeManagerBuildingsTab::RefreshAll() {
  for (OfficeManagerShopBuilder* builder : _builders) builder->Refresh();
}

void OfficeManagerBuildingsTab::ScrollToLastBuiltShop() {
  // Stays -1 when no shop is built, which the clamp below turns into the first allowed row.
  int last = -1;
  for (int i = static_cast<int>(_builders.size()) - 1; i >= 0; --i) {
    const economy::GeneratorModel* shop = market().GetGeneratorModel(_builders[static_cast<size_t>(i)]->Shop);
    if (shop && shop->level > 0) {
      last = i;
      break;
    }
  }
  const int lowest = _indexMinScrollOffset;
  // With ten rows and the default offsets the highest index is 8, so a last shop at 9 scrolls as
  // 8. With one row, 1 - 2 is raised to 0, since std::clamp needs its lower bound not to exceed
  // the upper.
  const int highest = std::max(lowest, static_cast<int>(_builders.size()) - _indexMaxScrollOffset);
  const int clamped = std::clamp(last, lowest, highest);
  _targetVerticalPosition = 1.0f - format::IntExtensions::Normalize(clamped, lowest, highest);
  _scrollPending = true;
  ApplyPendingScroll();
}

// The content hangs from the view's top edge (y down): scrolling down
// moves it up, by at most its height less the view's.
void OfficeManagerBuildingsTab::ApplyPendingScroll() {
  if (!_scrollPending) return;
  const float viewHeight = _scrollObject.size().y;
  const float contentHeight = _scroll->content->size().y;
  // The request stays pending here, so the next Update tries again.
  if (viewHeight <= 0.0f || contentHeight <= 0.0f) return;
  const float range = std::max(0.0f, contentHeight - viewHeight);
  // With a view of 400, content of 1000 and a target of 0.25, the range is 600 and y becomes -450.
  _scroll->content->rect.anchoredPosition.y = -(1.0f - _targetVerticalPosition) * range;
  _scrollPending = false;
}

// Reverses the placement above: y of -450 over a range of 600 gives 0.25. The early return also
// avoids dividing by zero.
float OfficeManagerBuildingsTab::VerticalNormalizedPosition() const {
  const float range = std::max(0.0f, _scroll->content->size().y - _scrollObject.size().y);
  if (range <= 0.0f) return 1.0f;
  return 1.0f + _scroll->content->rect.anchoredPosition.y / range;
}

}  // namespace ui
