#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"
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
}

namespace ui {

class Atlas;
class OfficeManagerResearchDisplayer;

// The office's page of every shop's research, one research row each, in a
// vertical scroll list: a built shop's row buys the next level, an unbuilt
// one shows the price and what it waits for. The price buttons follow the
// money every frame while the page shows, not only when it opens.
class OfficeManagerResearchesTab : public OfficeManagerTab {
 public:
  static constexpr const char* kRowPrefix = "Research";

  // `scroll`: the list's scroll view; its content's children named
  // "Research" + shop id are the rows (see menu_office_manager.json).
  // Throws core::ContentError for a row that lacks a part.
  OfficeManagerResearchesTab(engine::TweenManager& tweens, economy::MarketView& market,
                             const engine::Localization& localization, const engine::CultureInfo& culture,
                             const Atlas& atlas, engine::ui::UiObject& scroll);
  ~OfficeManagerResearchesTab() override;

  engine::SequenceHandle ShowAnimated(float duration = 0.2f) override;
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

  // Fills every row from its shop as the market has it now.
  void ShowAll();
  void RefreshAll() override;

  struct Row {
    std::string shop;
    std::unique_ptr<OfficeManagerResearchDisplayer> displayer;
  };
  const std::vector<Row>& rows() const { return _rows; }
  OfficeManagerResearchDisplayer* RowOf(const std::string& shop) const;

 private:
  std::vector<Row> _rows;
  std::vector<engine::Signal<>::Id> _purchaseListeners;
};

}  // namespace ui
