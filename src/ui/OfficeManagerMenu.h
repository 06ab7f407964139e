#pragma once

#include <array>
#include <vector>

#include "engine/Signal.h"
#include "ui/Atlas.h"
#include "ui/MarketMenu.h"

namespace economy {
class MarketView;
}
namespace engine::ui {
class UiToggleGroup;
}

namespace ui {

class MarketToggleButton;
class OfficeManagerBuildingsTab;
class OfficeManagerResearchesTab;
class OfficeManagerStatsTab;
class OfficeManagerTab;

// The office: the Buildings tab lists every shop with its build button, the
// Stats tab sums up the market and the Researches tab lists every shop's
// research with its buy button. A tap on the office or the bar's office
// button opens it (UISystem::ShowOfficeManagerMenu), always on Buildings.
// A badge on the Buildings tab button shows while a new shop can be built.
//
// Its layout holds "Header", "Back", and "TabsArea" with the tab buttons
// (MarketToggleButtons in a toggle group, in Tab order), the badge
// "BuildingsAlert" and the pages "BuildingsTab" (the list "Scroll", whose
// rows are named "Shop" + shop id), "StatsTab" ("Summary" and
// "ProductsList") and "ResearchesTab" (the list "ResearchList", whose rows
// are named "Research" + shop id).
class OfficeManagerMenu : public MarketMenu {
 public:
  static constexpr const char* kLayout = "menu_office_manager";
  static constexpr const char* kShopRowPrefix = "Shop";
  enum class Tab { Buildings = 0, Stats = 1, Researches = 2 };

  // Throws core::ContentError when the layout lacks a part.
  OfficeManagerMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                    economy::MarketView& market);
  ~OfficeManagerMenu() override;

  // Prepares the menu; called before every show request.
  void InitializeInternal() override;
  void Tick(float deltaTime) override;

  engine::SequenceHandle SelectTab(Tab tab, float duration = 0.2f);
  void DeselectTab(Tab tab);

  Tab SelectedTab = Tab::Buildings;

  OfficeManagerBuildingsTab& buildingsTab() const { return *_buildingsTab; }
  OfficeManagerStatsTab& statsTab() const { return *_statsTab; }
  OfficeManagerResearchesTab& researchesTab() const { return *_researchesTab; }
  MarketToggleButton* tabButton(Tab tab) const;
  engine::ui::UiObject& buildingsAlert() const { return *_buildingsAlert; }

 protected:
  engine::SequenceHandle ShowAnimatedInternal(float duration) override;
  engine::SequenceHandle HideAnimatedInternal(float duration) override;
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

 private:
  static constexpr size_t kTabCount = 3;

  void AttachShopRows(engine::ui::UiObject& scroll);
  void CheckShopRows();
  engine::SequenceHandle ShowTab(Tab tab, float duration);
  engine::SequenceHandle HideTab(Tab tab, float duration);
  void OnTabButtonSelected(MarketToggleButton& button);
  void RefreshBuildingsAlert();
  OfficeManagerTab& TabAt(Tab tab) const { return *_tabs[static_cast<size_t>(tab)]; }

  economy::MarketView& _marketSystem;
  engine::ui::UiObject* _headerArea = nullptr;
  engine::ui::UiObject* _tabsArea = nullptr;
  engine::ui::UiObject* _buildingsAlert = nullptr;
  engine::ui::UiToggleGroup* _tabsGroup = nullptr;
  OfficeManagerBuildingsTab* _buildingsTab = nullptr;
  OfficeManagerStatsTab* _statsTab = nullptr;
  OfficeManagerResearchesTab* _researchesTab = nullptr;
  Atlas _atlas;
  std::array<OfficeManagerTab*, kTabCount> _tabs{};
  std::vector<MarketToggleButton*> _tabButtons;
  std::vector<engine::Signal<MarketToggleButton&>::Id> _tabButtonListeners;
  std::array<engine::Signal<>::Id, kTabCount> _operationListeners{};
  // While SelectTab turns a button on, the button's own event does not
  // show the tab a second time.
  bool _isSelectingTab = false;
  bool _shopRowsChecked = false;
};

}  // namespace ui
