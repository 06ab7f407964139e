#pragma once

#include <memory>
#include <string>

#include "ui/LayoutMenu.h"

namespace agents {
class ParkingVisualModel;
}
namespace economy {
class MarketView;
}

namespace ui {

class Atlas;
class ParkingCurrentLevelDisplayer;
class ParkingResearchDisplayer;
class ParkingUpgradeDisplayer;
class TextLocalize;

// The parking lot: its level, slots and occupancy, its upgrade and its
// research. A tap on the lot opens it (UISystem::ShowParkingMenu).
//
// The buttons' handlers attach each time the menu opens and go when it
// closes, so a tap on the lot while the menu is open (which closes and
// reopens it) leaves them working. An upgrade replaces the lot's object:
// the menu then shows the new lot at once.
class ParkingMenu : public LayoutMenu {
 public:
  static constexpr const char* kLayout = "menu_parking";

  // Throws core::ContentError when the layout lacks a part.
  ParkingMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
              economy::MarketView& market);
  ~ParkingMenu() override;

  // The lot to show; called before every show request.
  void AssociateWith(agents::ParkingVisualModel& parking);
  void Tick(float deltaTime) override;

  agents::ParkingVisualModel* Parking() const { return _parking; }
  ParkingCurrentLevelDisplayer& currentLevel() const { return *_currentLevelDisplayer; }
  ParkingUpgradeDisplayer& upgrade() const { return *_upgradeDisplayer; }
  ParkingResearchDisplayer& research() const { return *_parkingResearch; }

 protected:
  engine::SequenceHandle ShowAnimatedInternal(float duration) override;
  engine::SequenceHandle HideAnimatedInternal(float duration) override;
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

 private:
  agents::ParkingVisualModel* MarketLot() const;
  void OnParkingUpgraded();
  bool HasSprite(const std::string& sprite);

  economy::MarketView& _market;
  agents::ParkingVisualModel* _parking = nullptr;
  engine::ui::UiObject* _headerArea = nullptr;
  engine::ui::UiObject* _currentLevelArea = nullptr;
  engine::ui::UiObject* _upgradeArea = nullptr;
  engine::ui::UiObject* _researchArea = nullptr;
  TextLocalize* _titleLabel = nullptr;
  ParkingCurrentLevelDisplayer* _currentLevelDisplayer = nullptr;
  ParkingUpgradeDisplayer* _upgradeDisplayer = nullptr;
  ParkingResearchDisplayer* _parkingResearch = nullptr;
  // The sprite names the game ships, read on first need.
  std::unique_ptr<Atlas> _atlas;
};

}  // namespace ui
