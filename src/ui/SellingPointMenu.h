#pragma once

#include <memory>
#include <optional>

#include "engine/Signal.h"
#include "ui/Atlas.h"
#include "ui/LayoutMenu.h"

namespace economy {
class GeneratorModel;
class MarketView;
}  // namespace economy

namespace ui {

class OfficeManagerResearchDisplayer;
class SellingPointCurrentLevelDisplayer;
class SellingPointHireEmployeesDisplayer;
class SellingPointUpgradeDisplayer;

// One shop: its product, level and staff, with its level-up, hire and
// research purchases. A tap on a shop opens it (UISystem::ShowSellingPointMenu).
// Its blocks, in order: CurrentLevel, Upgrade, Hire, ProductList, Research,
// Footer.
class SellingPointMenu : public LayoutMenu {
 public:
  static constexpr const char* kLayout = "menu_selling_point";

  // Throws core::ContentError when the layout lacks a part it needs.
  SellingPointMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                   economy::MarketView& market);
  ~SellingPointMenu() override;

  // The shop to show; called before every show request, and again while
  // the menu is open when another shop is picked.
  void AsssociateWith(economy::GeneratorModel& shop);
  // Once at start-up: the purchase buttons' handlers, for the whole run.
  void InitializeInternal() override;
  // Every frame while open: every price button follows the money.
  void Tick(float deltaTime) override;

  economy::GeneratorModel* Model() const { return _model; }

  SellingPointCurrentLevelDisplayer& currentLevelDisplayer() const { return *_currentLevelDisplayer; }
  SellingPointUpgradeDisplayer& upgradeDisplayer() const { return *_upgradeDisplayer; }
  SellingPointHireEmployeesDisplayer& personalDisplayer() const { return *_personalDisplayer; }
  OfficeManagerResearchDisplayer& researchDisplayer() const { return *_researchDisplayer; }

 protected:
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

 private:
  void ShowCurrentLevel();

  Atlas _atlas;
  class TextLocalize* _titleLabel = nullptr;
  std::unique_ptr<SellingPointCurrentLevelDisplayer> _currentLevelDisplayer;
  std::unique_ptr<SellingPointUpgradeDisplayer> _upgradeDisplayer;
  std::unique_ptr<SellingPointHireEmployeesDisplayer> _personalDisplayer;
  std::unique_ptr<OfficeManagerResearchDisplayer> _researchDisplayer;
  std::optional<engine::Signal<>::Id> _researchListener;
  economy::GeneratorModel* _model = nullptr;
};

}  // namespace ui
