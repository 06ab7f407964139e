/*
 * Runs the office menu: it binds the layout's objects, puts a page component on each tab's object
 * and switches between the pages with fades. The constructor attaches the shop rows and pages,
 * InitializeInternal then gathers the tab buttons, and the subscribe step links those buttons to
 * the pages. A tab can change in two ways, by code through SelectTab or by a tap through
 * OnTabButtonSelected, and both end in ShowTab. SelectedTab is the state they share; delayed hide
 * callbacks read it when they run, not when they are created. Buttons, pages and the Tab enum are
 * matched purely by index, so their orders must agree.
 */
#include "ui/OfficeManagerMenu.h"

#include <set>
#include <string>

#include "core/ContentError.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiToggleGroup.h"
#include "ui/MarketToggleButton.h"
#include "ui/OfficeManagerBuildingsTab.h"
#include "ui/OfficeManagerResearchesTab.h"
#include "ui/OfficeManagerShopBuilder.h"
#include "ui/OfficeManagerStatsTab.h"
#include "ui/UIAnimations.h"
#include "ui/UISystem.h"

namespace ui {
namespace {

// Turns a missing object into a ContentError that names the menu and the object, so callers can
// take the address of the result without a null check.
engine::ui::UiObject& RequireObject(engine::ui::UiObject& root, const char* name) {
  engine::ui::UiObject* found = root.FindDescendant(name);
  if (!found) {
    throw core::ContentError("menu \"" + root.name + "\": its layout needs the object \"" + name +
                             "\"; add it to assets/ui/menu_office_manager.json");
  }
  return *found;
}

// Walks depth first and adds an object before its children, so the buttons come out in layout
// order. tabButton relies on that order to match the Tab values.
void CollectToggleButtons(engine::ui::UiObject& object, std::vector<MarketToggleButton*>& buttons) {
  if (auto* button = object.GetComponent<MarketToggleButton>()) buttons.push_back(button);
  for (const auto& child : object.children()) CollectToggleButtons(*child, buttons);
}

// Returns the first object in depth-first order that carries a toggle group, which may be the
// starting object itself, or nullptr when there is none.
engine::ui::UiObject* FindToggleGroup(engine::ui::UiObject& object) {
  if (object.GetComponent<engine::ui::UiToggleGroup>()) return &object;
  for (const auto& child : object.children()) {
    if (engine::ui::UiObject* found = FindToggleGroup(*child)) return found;
  }
  return nullptr;
}

}  // namespace

OfficeManagerMenu::OfficeManagerMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                                     economy::MarketView& market)
    : MarketMenu(root, tweens, uiSystem), _marketSystem(market) {
  // Must come before uiSystem is dereferenced for its engine further down.
  if (!uiSystem) throw core::ContentError("menu \"" + root.name + "\" needs the UI system for its texts");
  _headerArea = &RequireObject(root, "Header");
  _tabsArea = &RequireObject(root, "TabsArea");
  _buildingsAlert = &RequireObject(root, "BuildingsAlert");
  // The back button is optional here: unlike the parts found with RequireObject, its absence does
  // not stop the menu from being built.
  if (engine::ui::UiObject* back = root.FindDescendant("Back")) BackButton = back->GetComponent<engine::ui::UiButton>();

  engine::ui::UiObject& scroll = RequireObject(root, "Scroll");
  AttachShopRows(scroll);
  _buildingsTab = &RequireObject(root, "BuildingsTab").AddComponent<OfficeManagerBuildingsTab>(tweens, market, scroll);
  engine::Engine& engine = uiSystem->engine();
  _statsTab =
      &RequireObject(root, "StatsTab")
           .AddComponent<OfficeManagerStatsTab>(tweens, market, engine.localization(), engine.culture(),
                                                RequireObject(root, "Summary"), RequireObject(root, "ProductsList"));
  // The research rows keep a reference to this member and look up their bonus sprite in it each
  // time they show a built shop, so it has to outlive them.
  _atlas.SetUp(engine.resources());
  _researchesTab =
      &RequireObject(root, "ResearchesTab")
           .AddComponent<OfficeManagerResearchesTab>(tweens, market, engine.localization(), engine.culture(), _atlas,
                                                     RequireObject(root, "ResearchList"));
  // The order must follow the Tab enum, because TabAt uses the enum value as the index: Tab::Stats
  // is 1 and gives _statsTab.
  _tabs = {_buildingsTab, _statsTab, _researchesTab};
}

OfficeManagerMenu::~OfficeManagerMenu() = default;

// Each row's object is named after its shop. The menu is built before the
// market loads its shops, so the rows are checked against the market when
// the menu first opens.
void OfficeManagerMenu::AttachShopRows(engine::ui::UiObject& scroll) {
  const std::string prefix = kShopRowPrefix;
  for (const auto& content : scroll.children()) {
    for (const auto& row : content->children()) {
      // A match at position 0 means the name starts with the prefix. "ShopBakery" gives the id
      // "Bakery"; a bare "Shop" has no id left and is skipped, as is an object with another name.
      if (row->name.rfind(prefix, 0) != 0 || row->name.size() == prefix.size()) continue;
      row->AddComponent<OfficeManagerShopBuilder>(_marketSystem, row->name.substr(prefix.size()));
    }
  }
}

// A shop of the market without a row could never be built from here, so it
// is reported; a row for a shop the market does not know stays hidden.
void OfficeManagerMenu::CheckShopRows() {
  // The UI system prepares its menus once before the market has loaded.
  if (_shopRowsChecked || !_marketSystem.IsLoaded()) return;
  // Set once the market has loaded, so the comparison and its warnings happen a single time
  // although the menu is initialised before each show.
  _shopRowsChecked = true;
  std::set<std::string> rows;
  for (OfficeManagerShopBuilder* builder : _buildingsTab->builders()) {
    if (_marketSystem.GetGeneratorModel(builder->Shop)) {
      rows.insert(builder->Shop);
      continue;
    }
    engine::Log::Warning("#UI# The office lists the shop \"" + builder->Shop +
                         "\", which the game data lacks: its row stays hidden");
    builder->object().SetActive(false);
  }
  // The reverse check: rows now holds the ids that have both a row and a model, so a market shop
  // not found in it has no usable row.
  for (const std::string& shop : _marketSystem._shopNameList) {
    if (!rows.count(shop)) {
      engine::Log::Warning("#UI# The office has no row for the shop \"" + shop + "\": add \"" + kShopRowPrefix + shop +
                           "\" to assets/ui/menu_office_manager.json");
    }
  }
}

void OfficeManagerMenu::InitializeInternal() {
  engine::ui::UiObject* group = FindToggleGroup(*_tabsArea);
  _tabsGroup = group ? group->GetComponent<engine::ui::UiToggleGroup>() : nullptr;
  // Initialisation repeats, so without this clear each button would be listed again and subscribed
  // twice.
  _tabButtons.clear();
  if (group) CollectToggleButtons(*group, _tabButtons);
  for (OfficeManagerTab* tab : _tabs) tab->Initialize();
  CheckShopRows();
  // The buttons are initialised before SelectTab turns one of them on.
  for (MarketToggleButton* button : _tabButtons) button->Initialize();
  SelectTab(Tab::Buildings, 0.0f);
}

MarketToggleButton* OfficeManagerMenu::tabButton(Tab tab) const {
  const auto index = static_cast<size_t>(tab);
  // Null when the layout has fewer buttons than tabs. SelectTab and DeselectTab then skip the
  // button, and the page itself can still be shown.
  return index < _tabButtons.size() ? _tabButtons[index] : nullptr;
}

engine::SequenceHandle OfficeManagerMenu::SelectTab(Tab tab, float duration) {
  if (MarketToggleButton* button = tabButton(tab)) {
    // The flag covers just the events raised inside Select(). A tap by the player arrives with it
    // clear and is handled by OnTabButtonSelected.
    _isSelectingTab = true;
    button->Select();
    _isSelectingTab = false;
  }
  return ShowTab(tab, duration);
}

void OfficeManagerMenu::DeselectTab(Tab tab) {
  if (MarketToggleButton* button = tabButton(tab)) button->Deselect();
}

// Starts the old page's fade-out before SelectedTab changes, and the new value then lets the
// delayed callback switch that page off. Going from Buildings to Stats, the callback later
// compares Buildings with Stats, finds them different and deactivates Buildings. Showing the
// current tab again starts no fade-out. The old page fades over 0.2 whatever duration is passed
// for the new one.
engine::SequenceHandle OfficeManagerMenu::ShowTab(Tab tab, float duration) {
  if (tab != SelectedTab) HideTab(SelectedTab, 0.2f);
  SelectedTab = tab;
  TabAt(tab).object().SetActive(true);
  return TabAt(tab).ShowAnimated(duration);
}

engine::SequenceHandle OfficeManagerMenu::HideTab(Tab tab, float duration) {
  engine::SequenceHandle sequence = tweens().Sequence();
  sequence.SetId(UIAnimations::kId);
  sequence.Append(TabAt(tab).HideAnimated(duration));
  // A tab chosen again while it faded out stays on.
  sequence.AppendCallback([this, tab] {
    if (tab != SelectedTab) TabAt(tab).object().SetActive(false);
  });
  return sequence;
}

void OfficeManagerMenu::OnTabButtonSelected(MarketToggleButton& button) {
  if (_isSelectingTab) return;
  // The button's position gives its tab: index 2 is Researches. Buttons past the last tab are
  // ignored, and a tap on the tab already showing does not restart its fade.
  for (size_t i = 0; i < _tabButtons.size() && i < kTabCount; ++i) {
    if (_tabButtons[i] != &button) continue;
    const auto tab = static_cast<Tab>(i);
    if (tab != SelectedTab) ShowTab(tab, 0.2f);
    return;
  }
}

void OfficeManagerMenu::RefreshBuildingsAlert() { _buildingsAlert->SetActive(_marketSystem.CanBuildNewShop()); }

// The money grows while the menu is open: the badge follows it.
void OfficeManagerMenu::Tick(float /*deltaTime*/) { RefreshBuildingsAlert(); }

engine::SequenceHandle OfficeManagerMenu::ShowAnimatedInternal(float duration) {
  // All pages go off first, because Buildings may still be active from the last closing. SelectTab
  // below switches the chosen one back on.
  for (OfficeManagerTab* tab : _tabs) tab->object().SetActive(false);
  engine::SequenceHandle sequence = tweens().Sequence();
  sequence.SetId(UIAnimations::kId);
  RefreshBuildingsAlert();
  std::array<UIAnimations::Group*, 1> groups{_tabsArea};
  sequence.Append(UIAnimations::ShowMenu(tweens(), *_headerArea, groups, duration));
  sequence.Join(SelectTab(SelectedTab, 0.2f));
  return sequence;
}

// Whatever tab was open, the next opening starts from Buildings.
engine::SequenceHandle OfficeManagerMenu::HideAnimatedInternal(float duration) {
  engine::SequenceHandle sequence = tweens().Sequence();
  sequence.SetId(UIAnimations::kId);
  sequence.Append(HideTab(SelectedTab, 0.2f));
  std::array<UIAnimations::Group*, 1> groups{_tabsArea};
  sequence.Join(UIAnimations::HideMenu(tweens(), *_headerArea, groups, duration));
  // HideTab's own callback leaves the page active while it is still the selected tab, so a page
  // other than Buildings is switched off here. DeselectTab and TabAt must run before SelectedTab
  // is reset, or they would act on Buildings instead.
  sequence.AppendCallback([this] {
    DeselectTab(SelectedTab);
    if (SelectedTab == Tab::Buildings) return;
    TabAt(SelectedTab).object().SetActive(false);
    SelectedTab = Tab::Buildings;
  });
  return sequence;
}

void OfficeManagerMenu::SubscribeToEventsInternal() {
  for (MarketToggleButton* button : _tabButtons) {
    // Ids are stored in the order of _tabButtons, so that id i belongs to button i when
    // unsubscribing.
    _tabButtonListeners.push_back(
        button->onSelected.Subscribe([this](MarketToggleButton& selected) { OnTabButtonSelected(selected); }));
  }
  for (size_t i = 0; i < kTabCount; ++i) {
    // An operation on any page updates the badge at once instead of waiting for the next Tick.
    _operationListeners[i] = _tabs[i]->OnOperationPerformed.Subscribe([this] { RefreshBuildingsAlert(); });
  }
}

void OfficeManagerMenu::UnSubscribeToEventsInternal() {
  // Pairs ids and buttons by index, so _tabButtons must hold the same buttons in the same order as
  // when they were subscribed. Both bounds are checked in case the lists differ in length.
  for (size_t i = 0; i < _tabButtonListeners.size() && i < _tabButtons.size(); ++i) {
    _tabButtons[i]->onSelected.Unsubscribe(_tabButtonListeners[i]);
  }
  _tabButtonListeners.clear();
  for (size_t i = 0; i < kTabCount; ++i) _tabs[i]->OnOperationPerformed.Unsubscribe(_operationListeners[i]);
}

}  // namespace ui
