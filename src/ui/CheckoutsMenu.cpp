/*
 * Shows the market's checkout lanes as a pool of prebuilt rows, with one extra row under them for
 * opening the next lane. Populate and the click handlers end in RefreshData, which binds each open
 * lane to a row, switches the other rows off and rebuilds _animatedSlots. The show and hide
 * animations walk that list, so it has to be refreshed before a show. In between, Tick has the
 * active rows read their models again.
 */
#include "ui/CheckoutsMenu.h"

#include <cmath>

#include "core/ContentError.h"
#include "core/GeneratorStaticModel.h"
#include "core/MarketConfigurationStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TweenManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"
#include "ui/CheckoutHireSlot.h"
#include "ui/CheckoutUpgradeSlot.h"
#include "ui/LayoutParts.h"
#include "ui/UIAnimations.h"
#include "ui/UISystem.h"

namespace ui {
namespace {

using engine::ui::UiObject;

// Both paths are built from compile-time constants, so they do not depend on the order in which
// other files' globals are initialised.
const std::string kCheckoutsLayoutFile = std::string("assets/ui/") + CheckoutsMenu::kLayout + ".json";
const std::string kLaneFile = std::string("assets/ui/") + CheckoutsMenu::kLaneLayout + ".json";

// Adds the canvas group on first use, so a layout row does not need to carry one.
void SetAlpha(UiObject& group, float alpha) {
  auto* canvasGroup = group.GetComponent<engine::ui::UiCanvasGroup>();
  if (!canvasGroup) canvasGroup = &group.AddComponent<engine::ui::UiCanvasGroup>();
  canvasGroup->alpha = alpha;
}

}  // namespace

CheckoutsMenu::CheckoutsMenu(UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                             economy::MarketView& market)
    : MarketMenu(root, tweens, uiSystem), _market(market) {
  // Engine() and layouts() below go through this pointer, so a null has to stop the constructor
  // here.
  if (!uiSystem) throw core::ContentError("menu \"" + root.name + "\" needs the UI system that builds its rows");
  const LayoutParts parts(root, kCheckoutsLayoutFile);
  _title = &parts.Object("Header");
  _header = &parts.Object("Summary");
  _labelTotalCashiers = &parts.Get<engine::ui::UiText>("Summary/TotalCashiers", "a \"text\"");
  _labelClientsPerMinute = &parts.Get<engine::ui::UiText>("Summary/Clients/ClientsPerMinute", "a \"text\"");
  _verticalLayout = &parts.Object("Rows");
  _lanes = &parts.Object("Rows/Lanes");
  _hireSlotObject = &parts.Object("Rows/HireCheckoutSlot");
  _hireSlot =
      &_hireSlotObject->AddComponent<CheckoutHireSlot>(LayoutParts(*_hireSlotObject, kCheckoutsLayoutFile), Engine());
  // The back button is optional: without a "Back" object the member is left as it was, whereas a
  // part missing from the lookups above throws.
  if (UiObject* back = root.FindDescendant("Back")) BackButton = back->GetComponent<engine::ui::UiButton>();

  // This row serves the check below and then stays inactive. CreateUpgradeSlots makes its rows
  // from the layout again and does not copy this one.
  _upgradeSlotTemplate = &uiSystem->layouts().Instantiate(kLaneLayout, *_lanes);
  _upgradeSlotTemplate->name = "CheckoutUpgradeSlotTemplate";
  _upgradeSlotTemplate->SetActive(false);
  // Checked now, so a broken row stops the start rather than the first tap.
  CheckoutUpgradeSlot check(LayoutParts(*_upgradeSlotTemplate, kLaneFile), Engine());
}

engine::Engine& CheckoutsMenu::Engine() const { return uiSystem()->engine(); }

// Makes a row for every lane the market can ever have, so later refreshes only bind and switch
// rows and never create them. Names count from 1: index 0 becomes "CheckoutUpgradeSlot1".
void CheckoutsMenu::CreateUpgradeSlots() {
  for (int i = 0; i < core::MarketConfigurationStaticModel::maxCashiers; ++i) {
    const std::string number = std::to_string(i + 1);
    UiObject& row = uiSystem()->layouts().Instantiate(kLaneLayout, *_lanes);
    row.name = "CheckoutUpgradeSlot" + number;
    const LayoutParts parts(row, kLaneFile);
    // The slot finds its parts by name, so it has to be built before its "UpgradeButton" is
    // renamed below.
    _upgradeSlots.push_back(&row.AddComponent<CheckoutUpgradeSlot>(parts, Engine()));
    // Input scripts and tests tap a lane's button by this name.
    parts.Object("UpgradeButton").name = "UpgradeCheckout" + number + "Button";
    // A row starts transparent and stays so until the fade-in or a forced refresh raises its
    // alpha.
    SetAlpha(row, 0.0f);
    row.SetActive(false);
  }
  isPopulated = true;
}

void CheckoutsMenu::Populate() {
  if (!isPopulated) CreateUpgradeSlots();
  _upgradeSlotTemplate->SetActive(false);
  // The hire row always sits after the lanes (its own place in "Rows").
  SetAlpha(*_hireSlotObject, 0.0f);
  // Passing false leaves the alphas alone, so the hire row just cleared waits for the show
  // animation to fade it in.
  RefreshData(false);
}

// Skips null entries and lanes at level 0, so a row's index is its place among the open lanes and
// not the lane's number: levels 3, 0, 1 put the first and third lanes in the first two rows.
// Stopping at the number of rows lets RefreshData pair the two lists by index.
std::vector<economy::CheckoutModel*> CheckoutsMenu::OpenLanes() const {
  std::vector<economy::CheckoutModel*> open;
  for (economy::CheckoutModel* lane : _market.checkOutSystem.checkOutList) {
    if (open.size() == _upgradeSlots.size()) break;
    if (lane && lane->level > 0) open.push_back(lane);
  }
  return open;
}

void CheckoutsMenu::RefreshData(bool forceSlotsVisible) {
  if (!isPopulated) CreateUpgradeSlots();
  const economy::CheckoutSystem& lanes = _market.checkOutSystem;
  const int max = lanes.GetCurrentMaxCashiers();
  const int count = lanes.GetCurrentCountCashiers();
  engine::Log::Info("max " + std::to_string(max) + " current" + std::to_string(count));
  // Rebuilt from scratch on each refresh, lanes first and the hire row last, because the
  // animations take their order and delays from it.
  _animatedSlots.clear();

  engine::Engine& engine = Engine();
  // Open lanes of all the market can have, the figure the office statistics show.
  _labelTotalCashiers->text =
      format::TextFormat::Format(engine.localization().GetText("CHECKOUT_NUMBER", "UI"), engine.culture(), count,
                                 core::MarketConfigurationStaticModel::maxCashiers);

  const std::vector<economy::CheckoutModel*> open = OpenLanes();
  float customersPerMinute = 0.0f;
  for (size_t i = 0; i < _upgradeSlots.size(); ++i) {
    UiObject& row = _upgradeSlots[i]->object();
    if (i >= open.size()) {
      row.SetActive(false);
      continue;
    }
    row.SetActive(true);
    _upgradeSlots[i]->SetModel(
        *open[i], [this](economy::CheckoutModel& lane) { UpgradeClicked(lane); },
        [this](economy::CheckoutModel& lane) { UpgradeReleased(lane); });
    // Without the flag the row keeps its alpha: one already faded in stays visible, one never
    // shown stays transparent.
    if (forceSlotsVisible) SetAlpha(row, 1.0f);
    _animatedSlots.push_back(&row);
    customersPerMinute += static_cast<float>(open[i]->GetCurrentProduction());
  }

  ShowHireSlot(forceSlotsVisible, count, max);

  // The sum is rounded down once, after adding: lanes giving 10.6 and 5.7 show 16, where rounding
  // each first would give 15.
  _labelClientsPerMinute->text =
      format::TextFormat::Format(engine.localization().GetText("CM_PER_MIN", "COMMON"), engine.culture(),
                                 static_cast<long long>(std::floor(customersPerMinute)));
}

// A shop the market has no model for counts as not built, the same as one at level 0.
bool CheckoutsMenu::IsShopBuilt(const std::string& shopId) const {
  const economy::GeneratorModel* shop = _market.GetGeneratorModel(shopId);
  return shop && shop->level > 0;
}

// Offers a lane to hire while count is below max, otherwise names the next lane's requirement, and
// hides the row when neither yields a record. With count below max but no lane at level 0 the row
// is hidden too, since the requirement is only looked up in the other branch. It appends to
// _animatedSlots, so it must run after the lane rows are added.
void CheckoutsMenu::ShowHireSlot(bool forceSlotsVisible, int count, int max) {
  const auto hire = [this](const core::GeneratorStaticModel& record) { HireClicked(record); };
  if (count < max) {
    // The first lane not open yet: the next by number in every game the
    // menu made, also in a save whose lanes were opened out of order.
    const core::GeneratorStaticModel* record = nullptr;
    for (const economy::CheckoutModel* lane : _market.checkOutSystem.checkOutList) {
      if (lane && lane->level == 0) {
        record = lane->_dataModel;
        break;
      }
    }
    if (record && !record->id.empty()) {
      _hireSlotObject->SetActive(true);
      _hireSlot->SetModel(*record, hire);
      if (forceSlotsVisible) SetAlpha(*_hireSlotObject, 1.0f);
      _animatedSlots.push_back(_hireSlotObject);
      return;
    }
  } else if (const core::GeneratorStaticModel* next = _market.checkOutSystem.GetFirstRequerimentForNextCheckout();
             next && !next->id.empty()) {
    _hireSlotObject->SetActive(true);
    _hireSlot->SetRequirementNotMet(*next, IsShopBuilt(next->requirement));
    if (forceSlotsVisible) SetAlpha(*_hireSlotObject, 1.0f);
    _animatedSlots.push_back(_hireSlotObject);
    return;
  }
  _hireSlotObject->SetActive(false);
}

// The refresh rebinds every row, which also brings the summary's customers per minute up to date
// with the new level. Alphas stay as they are, as the tapped row is already on screen.
void CheckoutsMenu::UpgradeClicked(economy::CheckoutModel& lane) {
  const std::string id = lane.id;
  _market.LevelUpGenerator(id, false);
  RefreshData(false);
}

void CheckoutsMenu::HireClicked(const core::GeneratorStaticModel& record) {
  const std::string id = record.id;
  _market.UpgradeCheckout(id);
  // The new lane's row shows at once, without a fade.
  RefreshData(true);
}

// Inactive rows are skipped because one that was never switched on has not been given a lane yet.
void CheckoutsMenu::Tick(float /*deltaTime*/) {
  for (CheckoutUpgradeSlot* slot : _upgradeSlots) {
    if (slot->object().activeSelf()) slot->Refresh();
  }
  if (_hireSlotObject->activeSelf()) _hireSlot->Refresh();
}

// The returned sequence covers the title and summary only. The rows fade in through a separate
// routine, so the end of this sequence does not mean that they are all visible.
engine::SequenceHandle CheckoutsMenu::ShowAnimatedInternal(float duration) {
  // A tap on a lane while the menu is open fills it, then hides it and
  // shows it again: the hide has put the filled rows away, so they come back.
  for (UiObject* row : _animatedSlots) row->SetActive(true);
  UiObject* const groups[] = {_header};
  engine::SequenceHandle sequence = UIAnimations::ShowMenu(tweens(), *_title, groups, duration);
  // An earlier fade-in has to end first, or two of them would drive the alpha of the same rows.
  StopRowsFadeIn();
  _fadeInRoutine = Engine().routines().Start(FadeInRows(duration), &uiSystem()->gameObject());
  return sequence;
}

// The rows are laid out afresh before they fade in, so each fades in where
// it will stay.
engine::Routine CheckoutsMenu::FadeInRows(float duration) {
  while (!root().activeSelf()) co_await engine::NextFrame();
  _verticalLayout->SetActive(false);
  co_await engine::Wait(0.05);
  _verticalLayout->SetActive(true);
  co_await engine::NextFrame();
  uiSystem()->canvas().Layout();
  co_await engine::NextFrame();
  // The list is read only now, after the waits, so a refresh made meanwhile decides which rows
  // fade in. They start 0.05 s apart: the first at 0.05, the second at 0.10, the third at 0.15.
  _fadeInSequence = tweens().Sequence();
  _fadeInSequence.SetId(UIAnimations::kId);
  float at = kDelayBetweenRows;
  for (UiObject* row : _animatedSlots) {
    _fadeInSequence.Insert(at, UIAnimations::ShowGroupFadeIn(tweens(), *row, duration));
    at += kDelayBetweenRows;
  }
}

// The fade-in may still be waiting in the routine or already be running as a sequence, so both are
// stopped. An id of 0 means no routine was started.
void CheckoutsMenu::StopRowsFadeIn() {
  if (_fadeInRoutine != 0 && uiSystem()) Engine().routines().Stop(_fadeInRoutine);
  _fadeInRoutine = 0;
  _fadeInSequence.Kill();
}

// Stops the fade-in first so that it cannot work against the fade-out. Unlike on show, the rows go
// into the returned sequence, which therefore lasts until the last one is out.
engine::SequenceHandle CheckoutsMenu::HideAnimatedInternal(float duration) {
  StopRowsFadeIn();
  UiObject* const groups[] = {_header};
  engine::SequenceHandle sequence = UIAnimations::HideMenu(tweens(), *_title, groups, duration);
  float at = 0.1f;
  for (UiObject* row : _animatedSlots) {
    // A row that is switched off takes no place in the stagger: the visible ones leave at 0.10,
    // 0.15, 0.20 without gaps.
    if (!row->activeSelf()) continue;
    sequence.Insert(at, UIAnimations::HideVerticalOut(tweens(), *row, duration, -100.0f, true));
    at += kDelayBetweenRows;
  }
  return sequence;
}

}  // namespace ui
