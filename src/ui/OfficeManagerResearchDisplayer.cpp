#include "ui/OfficeManagerResearchDisplayer.h"

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Localization.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"
#include "ui/Atlas.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"
#include "ui/MarketSlider.h"
#include "ui/TextLocalize.h"

namespace ui {

OfficeManagerResearchDisplayer::OfficeManagerResearchDisplayer(const LayoutParts& row, economy::MarketView& market,
                                                               const engine::Localization& localization,
                                                               const engine::CultureInfo& culture, const Atlas& atlas)
    : _market(market), _localization(localization), _culture(culture), _atlas(atlas), _row(row.root()) {
  _levelArea = &row.Object("Level");
  _levelLabel = &row.Get<engine::ui::UiText>("Level/Value", "a \"text\"");
  _titleLabel = &row.Get<TextLocalize>("Title", "a \"localize\"");
  _titleText = &row.Get<engine::ui::UiText>("Title", "a \"text\"");
  _descriptionLabel = &row.Get<TextLocalize>("Description", "a \"localize\"");
  _descriptionText = &row.Get<engine::ui::UiText>("Description", "a \"text\"");
  _icon = &row.Get<engine::ui::UiImage>("Tile/Icon", "an \"image\"");
  _buttonArea = &row.Get<engine::ui::UiCanvasGroup>("ButtonArea", "a \"canvasGroup\"");
  _upgradeButton = &row.Get<MarketButton>("ButtonArea/Button", "a \"marketButton\"");
  _priceLabel = &row.Get<ButtonPriceReactive>("ButtonArea/Button", "a \"priceButton\"");
  _progressSlider = &row.Get<MarketSlider>("Progress", "a \"marketSlider\"");
  _bonusIcon = &row.Get<engine::ui::UiImage>("BonusIcon", "an \"image\"");
  _bonusValue = &row.Get<engine::ui::UiText>("BonusValue", "a \"text\"");
}

void OfficeManagerResearchDisplayer::Initialize() {
  if (_initialized) return;
  _initialized = true;
  _upgradeButton->onClick.Subscribe([this] { OnUpgradeButtonClicked(); });
}

void OfficeManagerResearchDisplayer::ShowInternal(economy::GeneratorModel* shop) {
  _model = shop;
  _row.SetActive(shop != nullptr);
  if (!shop) return;
  if (shop->level <= 0) {
    ShowLocked(*shop);
  } else {
    ShowBuilt(*shop);
  }
  Refresh();
}

void OfficeManagerResearchDisplayer::ShowLocked(economy::GeneratorModel& shop) {
  _priceLabel->ShowAsNormal();
  _levelArea->SetActive(false);
  _progressSlider->object().SetActive(false);
  _bonusIcon->object().SetActive(false);
  _bonusValue->object().SetActive(false);
  SetPreferredHeight(_lockedSize);
  _titleLabel->SetKey(shop.ResearchNameKey());
  _titleLabel->Localize();
  _descriptionLabel->SetKey(shop.ResearchMissingBuildingKey());
  _descriptionLabel->Localize();
  _icon->sprite = shop.ResearchIconName();
  _priceLabel->requiredPrice(shop.NextLevelResearchCost());
  _upgradeButton->SetInteractable(false);
  _buttonArea->interactable = false;
  SetColors(false);
}

void OfficeManagerResearchDisplayer::ShowBuilt(economy::GeneratorModel& shop) {
  SetPreferredHeight(_unlockedlSize);
  _levelArea->SetActive(true);
  _levelLabel->text = std::to_string(shop.researchLevel);
  _titleLabel->SetKey(shop.ResearchNameKey(), "RESEARCHES");
  _titleLabel->Localize();
  _descriptionLabel->SetKey(shop.ResearchDescriptionKey(), "RESEARCHES");
  _descriptionLabel->Localize();
  _icon->sprite = shop.ResearchIconName();
  _progressSlider->object().SetActive(true);
  _progressSlider->SetValue(shop.ResearchLevelsProgress());
  const std::string bonusSprite = shop.ResearchBonusIconName();
  _bonusIcon->object().SetActive(_atlas.GetSprite(bonusSprite) != nullptr);
  _bonusIcon->sprite = bonusSprite;
  _bonusValue->object().SetActive(true);
  _bonusValue->text = format::TextFormat::Format(_localization.GetText(_bonusFormatKey, "RESEARCHES"), _culture,
                                                 shop.CurrentResearchLevelBonus());
  _buttonArea->interactable = true;
  _upgradeButton->SetInteractable(true);
  if (shop.CanLevelUpResearch()) {
    _priceLabel->ShowAsNormal();
    _priceLabel->requiredPrice(shop.NextLevelResearchCost());
  } else {
    _priceLabel->ShowAsMaxReached();
  }
  SetColors(true);
}

bool OfficeManagerResearchDisplayer::IsBuilt() const { return _model && _model->level > 0; }

void OfficeManagerResearchDisplayer::Refresh() {
  if (!IsBuilt()) return;
  _priceLabel->Refresh();
}

void OfficeManagerResearchDisplayer::OnUpgradeButtonClicked() {
  if (!_model) return;
  const std::string id = _model->id;
  _market.LevelUpResearch(id);
  ShowInternal(_market.GetGeneratorModel(id));
  OnPurchased.Emit();
}

void OfficeManagerResearchDisplayer::SetPreferredHeight(float height) {
  _row.rect.sizeDelta.y = height;
  if (auto* element = _row.GetComponent<engine::ui::UiLayoutElement>()) element->preferredHeight = height;
}

void OfficeManagerResearchDisplayer::SetColors(bool unlocked) {
  _titleText->color = unlocked ? _titleUnlockedColor : _titleLockedColor;
  _descriptionText->color = unlocked ? _descriptionUnlockedColor : _descriptionLockedColor;
}

}  // namespace ui
