/*
 * Keeps a table of rows, each pairing a text label with a closure that works out its text from the
 * market. The constructor fills the table, RefreshAll runs the closures and writes the labels, and
 * ValueOf reads the labels back. The base tab's Update calls RefreshAll, so no figure is cached
 * between calls. Showing and hiding slide two blocks whose resting positions are recorded at
 * construction, so the tab has to be built while both stand at rest.
 */
#include "ui/OfficeManagerStatsTab.h"

#include <array>

#include "core/ContentError.h"
#include "core/MarketConfigurationStaticModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "economy/ParkingLot.h"
#include "engine/Localization.h"
#include "engine/TweenManager.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/ExtensionsUtil.h"
#include "format/TextFormat.h"
#include "ui/UIAnimations.h"

namespace ui {

OfficeManagerStatsTab::OfficeManagerStatsTab(engine::TweenManager& tweens, economy::MarketView& market,
                                             const engine::Localization& localization,
                                             const engine::CultureInfo& culture, engine::ui::UiObject& summary,
                                             engine::ui::UiObject& productsList)
    : OfficeManagerTab(tweens, market),
      _localization(localization),
      _culture(culture),
      _summary(summary),
      _productsList(productsList),
      _summaryRest(summary.rect.anchoredPosition),
      _productsListRest(productsList.rect.anchoredPosition) {
  // The closures capture this and run long after the constructor. They live in _figures, and the
  // base tab cannot be copied, so the pointer stays good as long as they do.
  AddFigure(summary, "Income", [this] {
    return format::TextFormat::Format(Text("CM_PER_MIN"), _culture, Money(this->market().CalculateProfits()));
  });
  AddFigure(summary, "Spend", [this] {
    // Adds one production of each opened shop: levels 2, 0 and 1 with productions 5, 9 and 3 give
    // 8, as the shop at level 0 is left out.
    double spend = 0;
    for (const auto& [zone, shop] : this->market().generatorControllers) {
      if (shop->level > 0) spend += shop->GetCurrentProduction();
    }
    return Money(spend);
  });
  AddFigure(productsList, "Shops", [this] {
    // The total counts every controller, those still at level 0 included.
    return OutOf(this->market().GetShopBuildCount(), static_cast<int>(this->market().generatorControllers.size()));
  });
  AddFigure(productsList, "Employees", [this] {
    int employees = 0;
    for (const auto& [zone, shop] : this->market().generatorControllers) {
      if (shop->level > 0) employees += shop->TotalEmployees;
    }
    return format::TextFormat::Format("{0:N0}", _culture, employees);
  });
  AddFigure(productsList, "Checkouts", [this] {
    return OutOf(this->market().checkOutSystem.GetCurrentCountCashiers(),
                 core::MarketConfigurationStaticModel::maxCashiers);
  });
  AddFigure(productsList, "Parking", [this] {
    // A market without a lot reads as level 0 instead of being dereferenced.
    const int level = this->market()._parkingVisualModel ? this->market()._parkingVisualModel->level : 0;
    return format::TextFormat::Format(Text("OFFICE_STATS_LEVEL"), _culture, level);
  });
}

void OfficeManagerStatsTab::AddFigure(engine::ui::UiObject& parent, const std::string& row,
                                      std::function<std::string()> text) {
  engine::ui::UiObject* found = parent.Find(row + "/Value");
  // A missing object and an object without a text both end as null, so one check covers both.
  engine::ui::UiText* value = found ? found->GetComponent<engine::ui::UiText>() : nullptr;
  if (!value) {
    throw core::ContentError("office stats \"" + parent.Path() + "\": it needs a text \"" + row +
                             "/Value\"; see assets/ui/menu_office_manager.json");
  }
  _figures.push_back({row, value, std::move(text)});
}

// The menu animations move the summary in from the left and the list up
// from below, by their offsets from where each waits: both start from
// there at every show, wherever a hide left them.
engine::SequenceHandle OfficeManagerStatsTab::ShowAnimated(float duration) {
  // Texts are brought up to date before the slide starts, so the first visible frame does not show
  // figures from before the last hide.
  RefreshAll();
  // A slide still running could go on writing these positions after they are set below, so it is
  // dropped first.
  tweens().KillByTarget(&_summary.rect.anchoredPosition);
  tweens().KillByTarget(&_productsList.rect.anchoredPosition);
  // kSlideOffset is negative, so subtracting it adds 100: a summary resting at x 20 is placed at x
  // 120, and a list resting at y 50 at y 150.
  _summary.rect.anchoredPosition = _summaryRest - glm::vec2(kSlideOffset, 0.0f);
  _productsList.rect.anchoredPosition = _productsListRest - glm::vec2(0.0f, kSlideOffset);
  std::array<UIAnimations::Group*, 1> groups{&_productsList};
  return UIAnimations::ShowMenu(tweens(), _summary, groups, duration);
}

// Replaces the base tab's fade. Positions are not restored here, because the next show sets them
// from the recorded rests.
engine::SequenceHandle OfficeManagerStatsTab::HideAnimated(float duration) {
  std::array<UIAnimations::Group*, 1> groups{&_productsList};
  return UIAnimations::HideMenu(tweens(), _summary, groups, duration);
}

void OfficeManagerStatsTab::RefreshAll() {
  for (const Figure& figure : _figures) figure.value->text = figure.text();
}

// Gives the label's text as last written, without running the closure, so it is as old as the last
// refresh.
std::string OfficeManagerStatsTab::ValueOf(const std::string& row) const {
  for (const Figure& figure : _figures) {
    if (figure.row == row) return figure.value->text;
  }
  return {};
}

std::string OfficeManagerStatsTab::Money(double amount) const {
  return format::ExtensionsUtil::ToShortUnitWithUnits(amount, _localization, _culture);
}

std::string OfficeManagerStatsTab::OutOf(int count, int total) const {
  return format::TextFormat::Format(Text("OFFICE_STATS_OUT_OF"), _culture, count, total);
}

std::string OfficeManagerStatsTab::Text(const char* key) const {
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test: "CM_PER_MIN" is looked up in COMMON, "OFFICE_STATS_LEVEL" in UI.
  const std::string category = std::string(key).rfind("CM_", 0) == 0 ? "COMMON" : "UI";
  return _localization.GetText(key, category);
}

}  // namespace ui
