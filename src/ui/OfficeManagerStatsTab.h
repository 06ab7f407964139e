#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ui/OfficeManagerTab.h"

namespace economy {
class MarketView;
}
namespace engine {
class CultureInfo;
class Localization;
}  // namespace engine
namespace engine::ui {
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

// The office's summary of the market, worked out from the market every
// frame while it shows: the income per minute and what one customer
// spends up top, then the shops built, the employees, the checkout lanes
// open and the parking lot's level. The summary and the list rise in as a
// menu's header and block do.
class OfficeManagerStatsTab : public OfficeManagerTab {
 public:
  // The values are the "Value" labels of `summary`'s and `productsList`'s
  // rows: "Income", "Spend", "Shops", "Employees", "Checkouts", "Parking".
  // Throws core::ContentError for a missing one.
  OfficeManagerStatsTab(engine::TweenManager& tweens, economy::MarketView& market,
                        const engine::Localization& localization, const engine::CultureInfo& culture,
                        engine::ui::UiObject& summary, engine::ui::UiObject& productsList);

  engine::SequenceHandle ShowAnimated(float duration = 0.2f) override;
  engine::SequenceHandle HideAnimated(float duration = 0.2f) override;

  void RefreshAll() override;
  // The text a row shows now, by its name ("" for none).
  std::string ValueOf(const std::string& row) const;

 private:
  struct Figure {
    std::string row;
    engine::ui::UiText* value;
    std::function<std::string()> text;
  };
  void AddFigure(engine::ui::UiObject& parent, const std::string& row, std::function<std::string()> text);
  std::string Money(double amount) const;
  std::string OutOf(int count, int total) const;
  std::string Text(const char* key) const;

  // How far the menu animations slide a header or a group in (their
  // offset is -100).
  static constexpr float kSlideOffset = -100.0f;

  const engine::Localization& _localization;
  const engine::CultureInfo& _culture;
  engine::ui::UiObject& _summary;
  engine::ui::UiObject& _productsList;
  const glm::vec2 _summaryRest;
  const glm::vec2 _productsListRest;
  std::vector<Figure> _figures;
};

}  // namespace ui
