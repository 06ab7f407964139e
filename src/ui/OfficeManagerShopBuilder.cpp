/*
 * Drives one row of the building list, from finding its parts to building its shop. Show binds the
 * parts, looks up the model and attaches the click the first time; Refresh then reads the market
 * again and reduces the shop to one of three looks, which ShowLook turns into texts, colours,
 * pictures and button state. A click is checked against the market once more before anything is
 * built. After a successful build the row shows itself again and raises its signal.
 */
#include "ui/OfficeManagerShopBuilder.h"

#include "core/GeneratorStaticModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiText.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"
#include "ui/TextLocalize.h"

namespace ui {
namespace {

// Locked shops show their icon faded, so the next one to build stands out.
constexpr glm::vec4 kIconUnlockedTint{1.0f};
constexpr glm::vec4 kIconLockedTint{1.0f, 1.0f, 1.0f, 0.45f};

void SetKey(TextLocalize& label, const std::string& key) {
  // An unchanged key skips the localisation work when the row is refreshed. Show clears the stored
  // keys to get past this test.
  if (label.key == key) return;
  label.SetKey(key);
  label.Localize();
}

}  // namespace

void OfficeManagerShopBuilder::BindParts() {
  // Binding happens on the first Show; later calls find the price button set and return.
  if (_priceButton) return;
  engine::ui::UiObject& row = object();
  const LayoutParts parts(row, "assets/ui/menu_office_manager.json");
  _titleLabel = &parts.Get<TextLocalize>("Title", "a \"localize\"");
  _titleText = &parts.Get<engine::ui::UiText>("Title", "a \"text\"");
  _descriptionLabel = &parts.Get<TextLocalize>("Description", "a \"localize\"");
  _descriptionText = &parts.Get<engine::ui::UiText>("Description", "a \"text\"");
  _icon = &parts.Get<engine::ui::UiImage>("Tile/Icon", "an \"image\"");
  _buildButton = &parts.Get<MarketButton>("Build", "a \"marketButton\"");
  _priceButton = &parts.Get<ButtonPriceReactive>("Build", "a \"priceButton\"");
  _coin = &parts.Object("Build/Normal/Coin");
  _padlock = &parts.Object("Build/Normal/Padlock");
  _rowPanel = &parts.Get<engine::ui::UiPanel>("", "a \"panel\"");
  // The layout's own rim is saved before any highlight overwrites it, so that SetHighlighted can
  // put it back.
  _rimWidth = _rowPanel->rimWidth;
  _rimColor = _rowPanel->rimColor;
  _rowGroup = row.GetComponent<engine::ui::UiCanvasGroup>();
  // ShowLook writes to the group without a null check, so a row whose layout has none gets one
  // here.
  if (!_rowGroup) _rowGroup = &row.AddComponent<engine::ui::UiCanvasGroup>();
}

void OfficeManagerShopBuilder::Show(const std::string& shopId) {
  BindParts();
  Shop = shopId;
  shopModel = _marketSystem.GetGeneratorModel(Shop);
  // A language switch since the last opening shows in the new words.
  _titleLabel->key.clear();
  _descriptionLabel->key.clear();
  Refresh();
  // The click is attached once; a second listener would run OnBuildClicked twice for one press.
  if (_isSubscribedToEvents) return;
  _buildButton->object().name = "Build" + Shop + "Button";
  _clickListener = _buildButton->onClick.Subscribe([this] { OnBuildClicked(); });
  _isSubscribedToEvents = true;
}

bool OfficeManagerShopBuilder::CanPurchase() const {
  // False before the first Show, when no parts are bound. Afterwards both the button and the row's
  // group must accept input.
  return _priceButton && _priceButton->interactable() && (!_rowGroup || _rowGroup->interactable);
}

OfficeManagerShopBuilder::Look OfficeManagerShopBuilder::CurrentLook() const {
  // Needs a non-null shopModel; both callers check it first.
  if (shopModel->level > 0) return Look::Built;
  return _marketSystem.IsShopUnlocked(Shop) ? Look::Unlocked : Look::Locked;
}

void OfficeManagerShopBuilder::Refresh() {
  // The id is already set by the constructor, so it is the missing price button that stops a
  // refresh before the first Show.
  if (Shop.empty() || !_priceButton) return;
  // Building a shop replaces its bare record with the live shop.
  shopModel = _marketSystem.GetGeneratorModel(Shop);
  // A shop the market does not know leaves the row's contents as they were.
  if (!shopModel) return;
  SetKey(*_titleLabel, shopModel->NameKey());
  _icon->sprite = shopModel->IconName();
  ShowLook(CurrentLook());
}

// Built and Unlocked share the normal colours and the coin, but the rim marks Unlocked alone.
// Locked gets the faded icon, the padlock and the text naming the missing previous shop. A built
// row returns early because it has no price left to show.
void OfficeManagerShopBuilder::ShowLook(Look look) {
  const bool built = look == Look::Built;
  const bool unlocked = look != Look::Locked;
  SetKey(*_descriptionLabel, unlocked ? shopModel->DescriptionKey() : shopModel->MissingPreviousShopKey());
  _rowGroup->interactable = unlocked;
  _icon->tint = unlocked ? kIconUnlockedTint : kIconLockedTint;
  SetColors(unlocked);
  SetHighlighted(look == Look::Unlocked);
  _coin->SetActive(unlocked);
  _padlock->SetActive(!unlocked);
  if (built) {
    _priceButton->ShowAsMaxReached();
    return;
  }
  // A model without static data shows a price of 0.
  const double price = shopModel->_dataModel ? shopModel->_dataModel->build_cost : 0.0;
  _priceButton->requiredPrice(price);
  _buildButton->SetInteractable(unlocked);
  _priceButton->ShowAsNormal();
}

void OfficeManagerShopBuilder::SetColors(bool unlocked) {
  _titleText->color = unlocked ? _titleUnlockedColor : _titleLockedColor;
  _descriptionText->color = unlocked ? _descriptionUnlockedColor : _descriptionLockedColor;
}

void OfficeManagerShopBuilder::SetHighlighted(bool highlighted) {
  _highlighted = highlighted;
  _rowPanel->rimWidth = highlighted ? _nextRimWidth : _rimWidth;
  _rowPanel->rimColor = highlighted ? _nextRimColor : _rimColor;
}

// Shops open in the catalogue's order: only the next one may be built, and
// only through the market, which charges, builds it into the world and
// saves.
void OfficeManagerShopBuilder::OnBuildClicked() {
  // The null test must come first, since CurrentLook reads the model.
  if (!shopModel || CurrentLook() != Look::Unlocked) return;
  // BuildNextShop takes no id, so this makes sure that the shop it builds is the one on this row.
  if (_marketSystem.NextShopToBuild() != Shop) return;
  if (!_marketSystem.BuildNextShop()) return;
  // Fetches the live model that replaced the old record, so listeners of the signal below see the
  // row as built.
  Show(Shop);
  OnBuildShopClicked.Emit();
}

}  // namespace ui
