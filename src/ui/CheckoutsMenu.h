#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/SequenceHandle.h"
#include "ui/MarketMenu.h"

namespace core {
class GeneratorStaticModel;
}
namespace economy {
class CheckoutModel;
class MarketView;
}  // namespace economy
namespace engine {
class Engine;
}
namespace engine::ui {
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class CheckoutHireSlot;
class CheckoutUpgradeSlot;

// The checkout lanes: one upgrade row per open lane and, under them, the
// row that opens the next lane or names the shop it waits for. A tap on a
// lane opens it (UISystem::ShowCashierMenu).
//
// The layout (assets/ui/menu_checkouts.json) holds "Header" (the title,
// slides in), "Summary" (the lane count and customers per minute, rises in),
// "Back", and "Rows" with "Rows/Lanes", where the lane rows go, and
// "Rows/HireCheckoutSlot". The lane rows are built from the layout
// "menu_checkouts_lane", one per possible lane, and fade in one after
// another. Their buttons are named "UpgradeCheckout<n>Button" for lane n;
// the hire row's is "HireCheckoutButton".
class CheckoutsMenu : public MarketMenu {
 public:
  static constexpr const char* kLayout = "menu_checkouts";
  static constexpr const char* kLaneLayout = "menu_checkouts_lane";
  static constexpr float kDelayBetweenRows = 0.05f;

  // Throws core::ContentError when the layouts lack a part.
  CheckoutsMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                economy::MarketView& market);

  // Fills the rows from the lanes; called before every show request. The
  // lane rows are made the first time only.
  void Populate();
  // `forceSlotsVisible`: the lane rows show at full alpha at once, without
  // waiting for the show animation's fade.
  void RefreshData(bool forceSlotsVisible);
  void Tick(float deltaTime) override;

  void UpgradeClicked(economy::CheckoutModel& lane);
  void UpgradeReleased(economy::CheckoutModel& /*lane*/) {}
  void HireClicked(const core::GeneratorStaticModel& record);

  bool isPopulated = false;
  const std::vector<CheckoutUpgradeSlot*>& upgradeSlots() const { return _upgradeSlots; }
  CheckoutHireSlot& hireSlot() const { return *_hireSlot; }
  // The rows the show animation fades in, in display order.
  const std::vector<engine::ui::UiObject*>& animatedSlots() const { return _animatedSlots; }
  const engine::ui::UiText& totalCashiersLabel() const { return *_labelTotalCashiers; }
  const engine::ui::UiText& clientsPerMinuteLabel() const { return *_labelClientsPerMinute; }

 protected:
  engine::SequenceHandle ShowAnimatedInternal(float duration) override;
  engine::SequenceHandle HideAnimatedInternal(float duration) override;
  void SubscribeToEventsInternal() override {}
  void UnSubscribeToEventsInternal() override {}

 private:
  engine::Engine& Engine() const;
  void CreateUpgradeSlots();
  // The open lanes in lane order, at most one per row.
  std::vector<economy::CheckoutModel*> OpenLanes() const;
  void ShowHireSlot(bool forceSlotsVisible, int count, int max);
  bool IsShopBuilt(const std::string& shopId) const;
  engine::Routine FadeInRows(float duration);
  void StopRowsFadeIn();

  economy::MarketView& _market;
  engine::ui::UiText* _labelTotalCashiers = nullptr;
  engine::ui::UiText* _labelClientsPerMinute = nullptr;
  engine::ui::UiObject* _title = nullptr;
  engine::ui::UiObject* _header = nullptr;
  std::vector<engine::ui::UiObject*> _animatedSlots;
  engine::ui::UiObject* _upgradeSlotTemplate = nullptr;
  engine::ui::UiObject* _hireSlotObject = nullptr;
  CheckoutHireSlot* _hireSlot = nullptr;
  engine::ui::UiObject* _verticalLayout = nullptr;
  engine::ui::UiObject* _lanes = nullptr;
  std::vector<CheckoutUpgradeSlot*> _upgradeSlots;
  engine::RoutineRunner::Id _fadeInRoutine = 0;
  engine::SequenceHandle _fadeInSequence;
};

}  // namespace ui
