#include "ui/ParkingMenu.h"

#include <array>

#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/AsciiCase.h"
#include "engine/Engine.h"
#include "engine/ui/UiObject.h"
#include "ui/Atlas.h"
#include "ui/LayoutParts.h"
#include "ui/ParkingCurrentLevelDisplayer.h"
#include "ui/ParkingResearchDisplayer.h"
#include "ui/ParkingUpgradeDisplayer.h"
#include "ui/TextLocalize.h"
#include "ui/UIAnimations.h"
#include "ui/UISystem.h"

namespace ui {

ParkingMenu::ParkingMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                         economy::MarketView& market)
    : LayoutMenu(root, tweens, uiSystem), _market(market) {
  const LayoutParts parts(root, "parking menu");
  _headerArea = &header();
  _titleLabel = &parts.Get<TextLocalize>("Header/Title", "a \"localize\" key");
  _currentLevelArea = &parts.Object("Blocks/CurrentLevel");
  _upgradeArea = &parts.Object("Blocks/Upgrade");
  _researchArea = &parts.Object("Blocks/Research");
  engine::Engine& engine = market.engine();
  _currentLevelDisplayer = &_currentLevelArea->AddComponent<ParkingCurrentLevelDisplayer>(
      *_currentLevelArea, market, engine.localization(), engine.culture());
  _upgradeDisplayer = &_upgradeArea->AddComponent<ParkingUpgradeDisplayer>(*_upgradeArea, market);
  _parkingResearch = &_researchArea->AddComponent<ParkingResearchDisplayer>(
      *_researchArea, market, engine.localization(), engine.culture(),
      [this](const std::string& sprite) { return HasSprite(sprite); });
  _upgradeDisplayer->Initialize();
}

ParkingMenu::~ParkingMenu() = default;

void ParkingMenu::AssociateWith(agents::ParkingVisualModel& parking) {
  _parking = &parking;
  _titleLabel->SetKey(engine::AsciiCase::Upper(parking.id), "SHOPS");
  _currentLevelDisplayer->ShowInternal(parking);
  _upgradeDisplayer->ShowInternal(parking);
  _parkingResearch->ShowInternal(&parking);
}

void ParkingMenu::Tick(float /*deltaTime*/) {
  // A lot rebuilt by other means than this menu's button is shown at once
  // too, and the displayers never read a lot that has gone.
  agents::ParkingVisualModel* current = MarketLot();
  if (current && current != _parking) AssociateWith(*current);
  _upgradeDisplayer->Refresh();
  _currentLevelDisplayer->Refresh();
  _parkingResearch->Refresh();
}

engine::SequenceHandle ParkingMenu::ShowAnimatedInternal(float duration) {
  const std::array<engine::ui::UiObject*, 3> groups{_currentLevelArea, _upgradeArea, _researchArea};
  return UIAnimations::ShowMenu(tweens(), *_headerArea, groups, duration);
}

engine::SequenceHandle ParkingMenu::HideAnimatedInternal(float duration) {
  const std::array<engine::ui::UiObject*, 3> groups{_currentLevelArea, _upgradeArea, _researchArea};
  return UIAnimations::HideMenu(tweens(), *_headerArea, groups, duration);
}

// Runs at every opening, a reopening by a second tap on the lot included;
// the handlers detached by the close come back here.
void ParkingMenu::SubscribeToEventsInternal() {
  _upgradeDisplayer->OnUpgradedAction = [this] { OnParkingUpgraded(); };
  _upgradeDisplayer->SubscribeToEventsInternal();
  _parkingResearch->SubscribeToEventsInternal();
}

void ParkingMenu::UnSubscribeToEventsInternal() {
  _upgradeDisplayer->OnUpgradedAction = nullptr;
  _parkingResearch->UnSubscribeToEventsInternal();
  _upgradeDisplayer->UnSubscribeToEventsInternal();
}

agents::ParkingVisualModel* ParkingMenu::MarketLot() const {
  return dynamic_cast<agents::ParkingVisualModel*>(_market._parkingVisualModel);
}

// The upgrade put a new lot in place of the one shown: every row shows
// the new one (the old object goes at the end of the frame).
void ParkingMenu::OnParkingUpgraded() {
  if (agents::ParkingVisualModel* rebuilt = MarketLot()) AssociateWith(*rebuilt);
}

bool ParkingMenu::HasSprite(const std::string& sprite) {
  if (!_atlas) {
    _atlas = std::make_unique<Atlas>();
    _atlas->SetUp(_market.engine().resources());
  }
  return _atlas->GetSprite(sprite) != nullptr;
}

}  // namespace ui
