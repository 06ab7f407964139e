/*
 * Fills one shop's menu by handing the same shop to four block displayers, each built over its own
 * part of the layout. AsssociateWith stores the shop and shows it in all of them, Tick keeps the
 * purchase blocks in step with the money, and a purchase in any of them comes back through a
 * callback to ShowCurrentLevel. The buttons' own clicks are attached once in InitializeInternal,
 * while the callbacks are set and dropped with the menu's subscription.
 */
#include "ui/SellingPointMenu.h"

#include <string>

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ui/UiObject.h"
#include "ui/LayoutParts.h"
#include "ui/OfficeManagerResearchDisplayer.h"
#include "ui/SellingPointCurrentLevelDisplayer.h"
#include "ui/SellingPointHireEmployeesDisplayer.h"
#include "ui/SellingPointUpgradeDisplayer.h"
#include "ui/TextLocalize.h"
#include "ui/UISystem.h"

namespace ui {
namespace {
const std::string kSellingPointLayoutFile = std::string("assets/ui/") + SellingPointMenu::kLayout + ".json";

// Resolves a block by its path from the menu's root and wraps it again, so that a displayer looks
// up its parts relative to its own block: Button under Blocks/Hire means Blocks/Hire/Button.
LayoutParts Area(engine::ui::UiObject& root, const char* path) {
  return LayoutParts(LayoutParts(root, kSellingPointLayoutFile).Object(path), kSellingPointLayoutFile);
}
}  // namespace

SellingPointMenu::SellingPointMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                                   economy::MarketView& market)
    : LayoutMenu(root, tweens, uiSystem) {
  engine::Engine& engine = uiSystem->engine();
  _atlas.SetUp(engine.resources());
  _titleLabel = &LayoutParts(root, kSellingPointLayoutFile).Get<TextLocalize>("Header/Title", "a \"localize\"");
  _currentLevelDisplayer = std::make_unique<SellingPointCurrentLevelDisplayer>(
      Area(root, "Blocks/CurrentLevel"), tweens, engine.localization(), engine.culture());
  _upgradeDisplayer = std::make_unique<SellingPointUpgradeDisplayer>(Area(root, "Blocks/Upgrade"), market);
  _personalDisplayer = std::make_unique<SellingPointHireEmployeesDisplayer>(Area(root, "Blocks/Hire"), market);
  _researchDisplayer = std::make_unique<OfficeManagerResearchDisplayer>(
      Area(root, "Blocks/Research"), market, engine.localization(), engine.culture(), _atlas);
}

// Defined here because the unique_ptr members need the displayers' full types, which the header
// only forward declares.
SellingPointMenu::~SellingPointMenu() = default;

void SellingPointMenu::AsssociateWith(economy::GeneratorModel& shop) {
  _model = &shop;
  _titleLabel->SetKey(shop.id, "SHOPS");
  _titleLabel->Localize();
  _currentLevelDisplayer->ShowInternal(shop);
  _upgradeDisplayer->ShowInternal(shop);
  _personalDisplayer->ShowInternal(shop);
  _researchDisplayer->ShowInternal(&shop);
}

void SellingPointMenu::InitializeInternal() {
  _upgradeDisplayer->SubscribeToEventsInternal();
  _personalDisplayer->SubscribeToEventsInternal();
  _researchDisplayer->Initialize();
}

void SellingPointMenu::Tick(float /*deltaTime*/) {
  _upgradeDisplayer->Refresh();
  _personalDisplayer->Refresh();
  // The research price follows the money as every other price does, so a
  // research becomes buyable the moment the player can pay for it.
  _researchDisplayer->Refresh();
}

// The two std::function slots are simply overwritten, but OnPurchased is a signal that would
// gather listeners, so the stored id keeps a repeated call from subscribing twice.
void SellingPointMenu::SubscribeToEventsInternal() {
  _upgradeDisplayer->OnUpgradedAction = [this] { ShowCurrentLevel(); };
  _personalDisplayer->OnPersonalHiredAction = [this] { ShowCurrentLevel(); };
  if (!_researchListener) _researchListener = _researchDisplayer->OnPurchased.Subscribe([this] { ShowCurrentLevel(); });
}

void SellingPointMenu::UnSubscribeToEventsInternal() {
  _upgradeDisplayer->OnUpgradedAction = nullptr;
  _personalDisplayer->OnPersonalHiredAction = nullptr;
  if (_researchListener) _researchDisplayer->OnPurchased.Unsubscribe(*_researchListener);
  _researchListener.reset();
}

void SellingPointMenu::ShowCurrentLevel() {
  // No shop is set until the first AsssociateWith.
  if (_model) _currentLevelDisplayer->ShowInternal(*_model);
}

}  // namespace ui
