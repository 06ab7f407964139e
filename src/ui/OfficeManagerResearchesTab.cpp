/*
 * Holds one research displayer for each suitably named row of the scroll list and keeps them in
 * step with the market. The constructor finds the rows and attaches their clicks for good, while
 * the purchase listeners come and go with the subscribe calls. ShowAll looks each shop up again
 * and refills its row; RefreshAll is the lighter pass that touches just the price buttons.
 */
#include "ui/OfficeManagerResearchesTab.h"

#include "economy/MarketView.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiScrollView.h"
#include "ui/LayoutParts.h"
#include "ui/OfficeManagerResearchDisplayer.h"
#include "ui/UIAnimations.h"

namespace ui {
namespace {
const std::string kOfficeLayoutFile = "assets/ui/menu_office_manager.json";
// Tall enough for the price button below the description.
constexpr float kRowHeight = 360.0f;
}  // namespace

OfficeManagerResearchesTab::OfficeManagerResearchesTab(engine::TweenManager& tweens, economy::MarketView& market,
                                                       const engine::Localization& localization,
                                                       const engine::CultureInfo& culture, const Atlas& atlas,
                                                       engine::ui::UiObject& scroll)
    : OfficeManagerTab(tweens, market) {
  const auto* view = scroll.GetComponent<engine::ui::UiScrollView>();
  // Both the scroll view and its content are needed, since the rows are read from the content's
  // children.
  if (!view || !view->content) {
    throw core::ContentError(kOfficeLayoutFile + ": object \"" + scroll.Path() +
                             "\" needs a \"scroll\" with its \"content\"");
  }
  const std::string prefix = kRowPrefix;
  for (const auto& row : view->content->children()) {
    // "ResearchBakery" becomes the row of the shop "Bakery". A bare "Research" carries no id and
    // is skipped.
    if (row->name.rfind(prefix, 0) != 0 || row->name.size() == prefix.size()) continue;
    auto displayer = std::make_unique<OfficeManagerResearchDisplayer>(LayoutParts(*row, kOfficeLayoutFile), market,
                                                                      localization, culture, atlas);
    // Every row of the list keeps one height, built or not, so the list
    // does not jump as shops open.
    displayer->_unlockedlSize = kRowHeight;
    // Both sizes have to be set: the displayer picks between them by shop level, and its defaults
    // of 330 and 250 would give uneven rows.
    displayer->_lockedSize = kRowHeight;
    displayer->Initialize();
    _rows.push_back({row->name.substr(prefix.size()), std::move(displayer)});
  }
}

// Defined here because the header only forward-declares the displayer, and destroying the
// unique_ptr in each Row needs the complete type.
OfficeManagerResearchesTab::~OfficeManagerResearchesTab() = default;

// Searches the rows in list order; null when no row carries this shop id.
OfficeManagerResearchDisplayer* OfficeManagerResearchesTab::RowOf(const std::string& shop) const {
  for (const Row& row : _rows) {
    if (row.shop == shop) return row.displayer.get();
  }
  return nullptr;
}

void OfficeManagerResearchesTab::SubscribeToEventsInternal() {
  for (const Row& row : _rows) {
    // One id is stored per row in row order, which lets the unsubscribe loop pair them by index.
    _purchaseListeners.push_back(row.displayer->OnPurchased.Subscribe([this] { OnRowOperation(); }));
  }
}

void OfficeManagerResearchesTab::UnSubscribeToEventsInternal() {
  for (size_t i = 0; i < _purchaseListeners.size() && i < _rows.size(); ++i) {
    _rows[i].displayer->OnPurchased.Unsubscribe(_purchaseListeners[i]);
  }
  // With the ids gone, a repeated unsubscribe does nothing and the next subscribe starts from an
  // empty list.
  _purchaseListeners.clear();
}

// A shop the market does not know hides its row.
void OfficeManagerResearchesTab::ShowAll() {
  for (const Row& row : _rows) row.displayer->ShowInternal(market().GetGeneratorModel(row.shop));
}

void OfficeManagerResearchesTab::RefreshAll() {
  // Uses the models stored by the last ShowAll and does not look them up again. Rows that are
  // hidden or whose shop is unbuilt skip the call.
  for (const Row& row : _rows) row.displayer->Refresh();
}

engine::SequenceHandle OfficeManagerResearchesTab::ShowAnimated(float duration) {
  // Filled before the fade starts, so the page appears with current levels and with shops built
  // since it was last shown.
  ShowAll();
  return UIAnimations::ShowGroupFadeIn(tweens(), object(), duration);
}

}  // namespace ui
