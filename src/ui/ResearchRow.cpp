/*
 * Binds the parts of one research row once, then repaints them for a locked or an open building.
 * Both looks write to the same parts, so each one sets again whatever the other hides, disables or
 * recolours, and a row can switch between them in either order. Title and description go through
 * localisation keys, while their colours are set on the text parts directly.
 */
#include "ui/ResearchRow.h"

#include "engine/Localization.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"
#include "ui/MarketSlider.h"
#include "ui/TextLocalize.h"

namespace ui {

ResearchRow::ResearchRow(const LayoutParts& parts, const ResearchRowPaths& paths,
                         const engine::Localization& localization, const engine::CultureInfo& culture)
    : _localization(localization), _culture(culture) {
  _levelArea = &parts.Object(paths.levelArea);
  _levelLabel = &parts.Get<engine::ui::UiText>(paths.levelValue, "a \"text\"");
  // Title and Description each carry two parts: the localize part takes the key, the text part on
  // the same object takes the colour.
  _titleLabel = &parts.Get<TextLocalize>("Title", paths.localizeWhat);
  _titleText = &parts.Get<engine::ui::UiText>("Title", "a \"text\"");
  _descriptionLabel = &parts.Get<TextLocalize>("Description", paths.localizeWhat);
  _descriptionText = &parts.Get<engine::ui::UiText>("Description", "a \"text\"");
  _icon = &parts.Get<engine::ui::UiImage>("Tile/Icon", "an \"image\"");
  _buttonArea = &parts.Get<engine::ui::UiCanvasGroup>("ButtonArea", "a \"canvasGroup\"");
  _upgradeButton = &parts.Get<MarketButton>("ButtonArea/Button", "a \"marketButton\"");
  _priceLabel = &parts.Get<ButtonPriceReactive>("ButtonArea/Button", "a \"priceButton\"");
  _progressSlider = &parts.Get<MarketSlider>("Progress", "a \"marketSlider\"");
  _bonusIcon = &parts.Get<engine::ui::UiImage>(paths.bonusIcon, "an \"image\"");
  _bonusValue = &parts.Get<engine::ui::UiText>(paths.bonusValue, "a \"text\"");
}

void ResearchRow::ShowLocked(const std::string& nameKey, const std::string& missingKey, const std::string& iconName,
                             double cost) {
  // The row may have shown the maximum before, so that look is replaced before a price is set.
  _priceLabel->ShowAsNormal();
  _levelArea->SetActive(false);
  _progressSlider->object().SetActive(false);
  _bonusIcon->object().SetActive(false);
  _bonusValue->object().SetActive(false);
  _titleLabel->SetKey(nameKey);
  _descriptionLabel->SetKey(missingKey);
  _icon->sprite = iconName;
  _priceLabel->requiredPrice(cost);
  _upgradeButton->SetInteractable(false);
  _buttonArea->interactable = false;
  SetColors(false);
}

void ResearchRow::ShowUnlocked(const ResearchRowLevel& research) {
  _levelArea->SetActive(true);
  _levelLabel->text = std::to_string(research.level);
  _titleLabel->SetKey(research.nameKey, "RESEARCHES");
  _descriptionLabel->SetKey(research.descriptionKey, "RESEARCHES");
  _icon->sprite = research.iconName;
  _progressSlider->object().SetActive(true);
  // The model's progress is 0 for a research without levels, where the
  // plain quotient would divide by zero.
  _progressSlider->SetValue(research.progress);
  _bonusIcon->sprite = research.bonusIconName;
  // Hides the icon when the bonus has no known one; the value beside it stays visible.
  _bonusIcon->object().SetActive(research.bonusIconKnown);
  _bonusValue->object().SetActive(true);
  _bonusValue->text =
      format::TextFormat::Format(_localization.GetText(_bonusFormatKey, "RESEARCHES"), _culture, research.bonus);
  // ShowLocked turned both of these off, so both have to come back on.
  _buttonArea->interactable = true;
  _upgradeButton->SetInteractable(true);
  // At the maximum the stored price is left as it was, since there is no next step to pay for.
  if (research.canLevelUp) {
    _priceLabel->ShowAsNormal();
    _priceLabel->requiredPrice(research.nextCost);
  } else {
    _priceLabel->ShowAsMaxReached();
  }
  SetColors(true);
}

void ResearchRow::SetColors(bool unlocked) {
  _titleText->color = unlocked ? _titleUnlockedColor : _titleLockedColor;
  _descriptionText->color = unlocked ? _descriptionUnlockedColor : _descriptionLockedColor;
}

}  // namespace ui
