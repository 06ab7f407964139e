#include "ui/ParkingResearchDisplayer.h"

#include <string>

#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/Localization.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"
#include "ui/MarketSlider.h"
#include "ui/TextLocalize.h"

namespace ui {

ParkingResearchDisplayer::ParkingResearchDisplayer(engine::ui::UiObject& block, economy::MarketView& market,
                                                   const engine::Localization& localization,
                                                   const engine::CultureInfo& culture, SpriteLookup hasSprite)
    : _market(market), _localization(localization), _culture(culture), _hasSprite(std::move(hasSprite)) {
  const LayoutParts parts(block, "parking menu");
  _levelArea = &parts.Object("Tile/LevelBadge");
  _levelLabel = &parts.Get<engine::ui::UiText>("Tile/LevelBadge/Value", "a \"text\"");
  _titleLabel = &parts.Get<TextLocalize>("Title", "a \"localize\" key");
  _titleText = &parts.Get<engine::ui::UiText>("Title", "a \"text\"");
  _descriptionLabel = &parts.Get<TextLocalize>("Description", "a \"localize\" key");
  _descriptionText = &parts.Get<engine::ui::UiText>("Description", "a \"text\"");
  _icon = &parts.Get<engine::ui::UiImage>("Tile/Icon", "an \"image\"");
  _buttonArea = &parts.Get<engine::ui::UiCanvasGroup>("ButtonArea", "a \"canvasGroup\"");
  _upgradeButton = &parts.Get<MarketButton>("ButtonArea/Button", "a \"marketButton\"");
  _priceLabel = &parts.Get<ButtonPriceReactive>("ButtonArea/Button", "a \"priceButton\"");
  _progressSlider = &parts.Get<MarketSlider>("Progress", "a \"marketSlider\"");
  _bonusIcon = &parts.Get<engine::ui::UiImage>("Bonus/Icon", "an \"image\"");
  _bonusValue = &parts.Get<engine::ui::UiText>("Bonus/Value", "a \"text\"");
  _unlockedlSize = block.rect.sizeDelta.y;
  _lockedSize = block.rect.sizeDelta.y;
}

void ParkingResearchDisplayer::SubscribeToEventsInternal() {
  if (_clickListener) return;
  _clickListener = _upgradeButton->onClick.Subscribe([this] { OnUpgradeButtonClicked(); });
}

void ParkingResearchDisplayer::UnSubscribeToEventsInternal() {
  if (!_clickListener) return;
  _upgradeButton->onClick.Unsubscribe(*_clickListener);
  _clickListener.reset();
}

void ParkingResearchDisplayer::ShowInternal(agents::ParkingVisualModel* parking) {
  _model = parking;
  object().SetActive(parking != nullptr);
  if (!parking) return;
  if (parking->level <= 0) {
    ShowLocked(*parking);
  } else {
    ShowUnlocked(*parking);
  }
}

void ParkingResearchDisplayer::ShowLocked(agents::ParkingVisualModel& parking) {
  _priceLabel->ShowAsNormal();
  _levelArea->SetActive(false);
  _progressSlider->object().SetActive(false);
  _bonusIcon->object().SetActive(false);
  _bonusValue->object().SetActive(false);
  SetHeight(_lockedSize);
  _titleLabel->SetKey(parking.ResearchNameKey());
  _descriptionLabel->SetKey(parking.ResearchMissingBuildingKey());
  _icon->sprite = parking.ResearchIconName();
  _priceLabel->requiredPrice(parking.NextLevelResearchCost());
  _upgradeButton->SetInteractable(false);
  _buttonArea->interactable = false;
  SetColors(false);
  Refresh();
}

void ParkingResearchDisplayer::ShowUnlocked(agents::ParkingVisualModel& parking) {
  SetHeight(_unlockedlSize);
  _levelArea->SetActive(true);
  _levelLabel->text = std::to_string(parking.researchLevel);
  _titleLabel->SetKey(parking.ResearchNameKey(), "RESEARCHES");
  _descriptionLabel->SetKey(parking.ResearchDescriptionKey(), "RESEARCHES");
  _icon->sprite = parking.ResearchIconName();
  _progressSlider->object().SetActive(true);
  // The model's progress is 0 for a research without levels, where the
  // plain quotient would divide by zero.
  _progressSlider->SetValue(parking.ResearchLevelsProgress());
  const std::string bonusIcon = parking.ResearchBonusIconName();
  _bonusIcon->sprite = bonusIcon;
  _bonusIcon->object().SetActive(!_hasSprite || _hasSprite(bonusIcon));
  _bonusValue->object().SetActive(true);
  _bonusValue->text = format::TextFormat::Format(_localization.GetText(_bonusFormatKey, "RESEARCHES"), _culture,
                                                 parking.CurrentResearchLevelBonus());
  _buttonArea->interactable = true;
  _upgradeButton->SetInteractable(true);
  if (parking.CanLevelUpResearch()) {
    _priceLabel->ShowAsNormal();
    _priceLabel->requiredPrice(parking.NextLevelResearchCost());
  } else {
    _priceLabel->ShowAsMaxReached();
  }
  SetColors(true);
  Refresh();
}

void ParkingResearchDisplayer::Refresh() {
  if (_model && _model->level > 0) _priceLabel->Refresh();
}

void ParkingResearchDisplayer::OnUpgradeButtonClicked() {
  if (!_model) return;
  if (!_market.LevelUpResearch(_model->id)) return;
  ShowInternal(dynamic_cast<agents::ParkingVisualModel*>(_market._parkingVisualModel));
  OnPurchased.Emit();
}

void ParkingResearchDisplayer::SetHeight(float height) {
  if (height > 0.0f) object().rect.sizeDelta.y = height;
}

void ParkingResearchDisplayer::SetColors(bool unlocked) {
  _titleText->color = unlocked ? _titleUnlockedColor : _titleLockedColor;
  _descriptionText->color = unlocked ? _descriptionUnlockedColor : _descriptionLockedColor;
}

}  // namespace ui
