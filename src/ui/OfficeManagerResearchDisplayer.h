#pragma once

#include <string>

#include "engine/Signal.h"
#include "ui/ResearchRow.h"

namespace engine {
class CultureInfo;
class Localization;
}  // namespace engine
namespace engine::ui {
class UiObject;
}  // namespace engine::ui
namespace economy {
class GeneratorModel;
class MarketView;
}  // namespace economy

namespace ui {

class Atlas;

// The research row of one shop: its level, what it does, its progress and
// bonus, and the button that buys the next level. An unbuilt shop shows the
// research with its price but cannot buy it.
class OfficeManagerResearchDisplayer {
 public:
  // The row's parts are found under `row` (see menu_selling_point.json):
  // Level/Value, Title, Description, Tile/Icon, ButtonArea/Button,
  // Progress, BonusIcon, BonusValue.
  OfficeManagerResearchDisplayer(const LayoutParts& row, economy::MarketView& market,
                                 const engine::Localization& localization, const engine::CultureInfo& culture,
                                 const Atlas& atlas);
  virtual ~OfficeManagerResearchDisplayer() = default;

  // Attaches the upgrade button's click; once, for the whole run.
  void Initialize();
  // Fills the row from the shop; no shop hides the row.
  void ShowInternal(economy::GeneratorModel* shop);
  // The price button follows the money (built shops only).
  void Refresh();

  virtual void OnUpgradeButtonClicked();

  engine::Signal<> OnPurchased;

  float _unlockedlSize = 330.0f;
  float _lockedSize = 250.0f;

  economy::GeneratorModel* model() const { return _model; }
  ButtonPriceReactive& priceButton() const { return _research.priceButton(); }
  MarketButton& upgradeButton() const { return _research.upgradeButton(); }

 private:
  void ShowLocked(economy::GeneratorModel& shop);
  void ShowBuilt(economy::GeneratorModel& shop);
  void SetPreferredHeight(float height);
  bool IsBuilt() const;

  economy::MarketView& _market;
  const Atlas& _atlas;

  engine::ui::UiObject& _row;
  ResearchRow _research;
  economy::GeneratorModel* _model = nullptr;
  bool _initialized = false;
};

}  // namespace ui
