/*
 * Paints one shop's current state into a fixed set of layout parts, all looked up in the
 * constructor. Each ShowInternal call rewrites the texts, the bar and the stars from the model,
 * then compares with what the previous call left behind (the shop's address, the icon's sprite and
 * the star count) to decide whether the icon flashes. That memory is why the order inside
 * ShowInternal matters: the star count is cleared before the icon step, and the shop is remembered
 * last.
 */
#include "ui/SellingPointCurrentLevelDisplayer.h"

#include <string>

#include "core/GeneratorStaticModel.h"
#include "economy/GeneratorModel.h"
#include "engine/Localization.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/ExtensionsUtil.h"
#include "format/FloatExtensions.h"
#include "format/TextFormat.h"
#include "format/TimeExtensionsUtil.h"
#include "ui/LayoutParts.h"
#include "ui/MarketSlider.h"
#include "ui/TextLocalize.h"
#include "ui/UIAnimations.h"

namespace ui {
namespace {
// The flash fades in over 0.15 s and out over 0.45 s, about 0.6 s in all.
constexpr float kFxInSeconds = 0.15f;
constexpr float kFxOutSeconds = 0.45f;
}  // namespace

SellingPointCurrentLevelDisplayer::SellingPointCurrentLevelDisplayer(const LayoutParts& area,
                                                                     engine::TweenManager& tweens,
                                                                     const engine::Localization& localization,
                                                                     const engine::CultureInfo& culture)
    : _tweens(tweens), _localization(localization), _culture(culture) {
  using engine::ui::UiImage;
  using engine::ui::UiText;
  _titleLabel = &area.Get<TextLocalize>("Title", "a \"localize\"");
  _descriptionLabel = &area.Get<TextLocalize>("Description", "a \"localize\"");
  _levelLabel = &area.Get<UiText>("Level/Value", "a \"text\"");
  _targetLevelSlider = &area.Get<MarketSlider>("Progress/Slider", "a \"marketSlider\"");
  _targetLevelLabel = &area.Get<UiText>("Progress/Target", "a \"text\"");
  _qualityWidget = &area.Object("Progress/Quality");
  for (int i = 0; i < kQualityStars; ++i) {
    // The layout counts its stars from 1 and the array from 0, so index 0 holds Star1 and index 4
    // holds Star5.
    _qualityStars[static_cast<size_t>(i)] =
        &area.Get<UiImage>("Progress/Quality/Star" + std::to_string(i + 1), "an \"image\"");
  }
  _targetLevelWidget = &area.Object("Progress/NextStars");
  _targetLevelStar = &area.Get<UiText>("Progress/NextStars/Label", "a \"text\"");
  // Copied now because ShowQuality later overwrites the label's own rect, and a shop that is not
  // stellar needs this place back.
  _targetBesideBar = _targetLevelLabel->object().rect;
  _productIcon = &area.Get<UiImage>("Tile/Icon", "an \"image\"");
  _productLevelUpFx = &area.Object("Tile/LevelUpFx");
  _basePriceLabel = &area.Get<UiText>("Stats/BasePrice/Value", "a \"text\"");
  _multiplierLabel = &area.Get<UiText>("Stats/Multiplier/Value", "a \"text\"");
  _totalValueLabel = &area.Get<UiText>("Stats/Total/Value", "a \"text\"");
  _clientsLabel = &area.Get<UiText>("Stats/Clients/Value", "a \"text\"");
  _employeesProgressLabel = &area.Get<UiText>("Stats/Employees/Value", "a \"text\"");
  _processingValueLabel = &area.Get<UiText>("Stats/Processing/Value", "a \"text\"");
}

void SellingPointCurrentLevelDisplayer::ShowInternal(const economy::GeneratorModel& shop) {
  _titleLabel->SetKey(shop.ProductNameKey(), "PRODUCTS");
  _titleLabel->Localize();
  _descriptionLabel->SetKey(shop.ProductDescriptionKey(), "PRODUCTS");
  _descriptionLabel->Localize();
  _levelLabel->text = std::to_string(shop.level);
  const bool sameShop = _previousModel == &shop;
  // -1 marks that there is no earlier count for this shop, so a count left by another shop is
  // never compared with it.
  if (!sameShop) lastStellarLevel = -1;
  ShowTarget(shop);
  _targetLevelSlider->SetValue(BarProgress(shop));
  ShowQuality(shop);
  _basePriceLabel->text = format::ExtensionsUtil::ToShortUnitWithUnits(shop.BaseValue(), _localization, _culture);
  _multiplierLabel->text =
      format::TextFormat::Format("x{0}", _culture, shop.GetMultiplierForProduct(shop.ProductIndex + 1));
  _totalValueLabel->text =
      format::ExtensionsUtil::ToShortUnitWithUnits(shop.GetCurrentProduction(), _localization, _culture);
  _clientsLabel->text = format::TextFormat::Format(_localization.GetText("CM_PER_MIN_DECIMAL2", "COMMON"), _culture,
                                                   shop.ClientsPerMinute());
  ShowProductIcon(shop, sameShop);
  _employeesProgressLabel->text = std::to_string(shop.TotalEmployees) + "/" + std::to_string(shop.MaxEmployees());
  _processingValueLabel->text = ProcessingTimeText(shop.ClientProcessDuration(), _localization, _culture);
  _previousModel = &shop;
}

// Past the last product the shop still levels up: the maximum level is the
// goal left, and only there do the words say the maximum is reached.
float SellingPointCurrentLevelDisplayer::BarProgress(const economy::GeneratorModel& shop) {
  if (!shop.CanLevelUp()) return 1.0f;
  if (shop.LevelForNextProduct() >= 0) return shop.ProgressToNextProduct();
  const auto& levels = shop._dataModel->bonusAtLevel;
  // A product index outside the list makes the last stretch count from level 0.
  const int lastProductLevel =
      shop.ProductIndex >= 0 && shop.ProductIndex < static_cast<int>(levels.size()) ? levels[shop.ProductIndex] : 0;
  // Keeps the division below from getting a zero or negative range.
  if (shop.MaxLevel <= lastProductLevel) return 1.0f;
  // With the last product at level 200 and a maximum of 300, level 250 gives 50 / 100, half a bar.
  return static_cast<float>(shop.level - lastProductLevel) / static_cast<float>(shop.MaxLevel - lastProductLevel);
}

// Chooses the words for the goal in this order: maximum reached, maximum level still ahead, next
// star, next product's level. A stellar shop in the first two cases still uses the main label, so
// those tests come before IsStellar.
void SellingPointCurrentLevelDisplayer::ShowTarget(const economy::GeneratorModel& shop) {
  if (!shop.CanLevelUp()) {
    _targetLevelLabel->text = _localization.GetText("SHOP_MAX_LEVEL", "UI");
    return;
  }
  const int nextLevel = shop.LevelForNextProduct();
  if (nextLevel < 0) {
    _targetLevelLabel->text =
        format::TextFormat::Format(_localization.GetText("CM_LEVEL_FORMAT", "COMMON"), _culture, shop.MaxLevel);
    return;
  }
  if (shop.IsStellar()) {
    // The goal goes to the star row's own label, so the main one is emptied; ShowQuality puts the
    // main one in that row's place.
    _targetLevelLabel->text.clear();
    const int stellar = shop.StellarLevel();
    // Names the star being worked towards: 0 stars gives 1 with the singular key, 2 stars gives 3
    // with the plural.
    _targetLevelStar->text =
        std::to_string(stellar + 1) + " " + _localization.GetText(stellar <= 0 ? "UI_STAR" : "UI_STARS", "UI");
    return;
  }
  _targetLevelLabel->text =
      format::TextFormat::Format(_localization.GetText("CM_LEVEL_FORMAT", "COMMON"), _culture, nextLevel);
}

void SellingPointCurrentLevelDisplayer::ShowQuality(const economy::GeneratorModel& shop) {
  _targetLevelLabel->object().rect = shop.IsStellar() ? _targetLevelWidget->rect : _targetBesideBar;
  if (!shop.IsStellar()) {
    _targetLevelSlider->SetColor(_normalProgressBarColor, _normalProgressBarBGColor);
    _qualityWidget->SetActive(false);
    _targetLevelWidget->SetActive(false);
    return;
  }
  _targetLevelSlider->SetColor(_stellarProgressBarColor, _stellarProgressBarBGColor);
  _qualityWidget->SetActive(true);
  // Hidden when there is no further product; the main label then fills that place with the
  // maximum-level words.
  _targetLevelWidget->SetActive(shop.LevelForNextProduct() >= 0);
  // At the maximum level every star shines, whatever the products gave.
  const int stellar = shop.CanLevelUp() ? shop.StellarLevel() : kQualityStars;
  // With 3 stars, indexes 0 to 2 shine while 3 and 4 use the base sprite.
  for (int i = 0; i < kQualityStars; ++i) {
    _qualityStars[static_cast<size_t>(i)]->sprite = i < stellar ? "icon_quality" : "icon_quality_base";
  }
}

// A flash needs the same shop as in the previous call, plus a new sprite or more stars: going from
// 2 to 3 stars flashes even with an unchanged sprite. Another shop only swaps the sprite, so
// switching between shops is not taken for progress.
void SellingPointCurrentLevelDisplayer::ShowProductIcon(const economy::GeneratorModel& shop, bool sameShop) {
  const std::string sprite = shop.ProductIconName();
  const bool spriteChanged = _productIcon->sprite != sprite;
  const int stellar = shop.StellarLevel();
  const bool gainedStar = lastStellarLevel != -1 && lastStellarLevel < stellar;
  if (sameShop && (spriteChanged || gainedStar)) {
    _productIcon->sprite = sprite;
    PlayLevelUpFx();
  } else if (spriteChanged) {
    _productIcon->sprite = sprite;
  }
  // Stored after the comparison, or a gain could never be seen.
  lastStellarLevel = stellar;
}

void SellingPointCurrentLevelDisplayer::PlayLevelUpFx() {
  ++_levelUpFxPlays;
  _productLevelUpFx->SetActive(true);
  engine::SequenceHandle flash = UIAnimations::ShowGroupFadeIn(_tweens, *_productLevelUpFx, kFxInSeconds);
  flash.Append(UIAnimations::HideGroupFadeOut(_tweens, *_productLevelUpFx, kFxOutSeconds));
}

std::string SellingPointCurrentLevelDisplayer::ProcessingTimeText(float seconds,
                                                                  const engine::Localization& localization,
                                                                  const engine::CultureInfo& culture) {
  // Below a minute the number keeps its fraction, so 7.5 prints as 7.5 with the unit's short name;
  // only the unit lookup gets whole seconds, here 7.
  if (seconds < 60.0f) {
    return format::TextFormat::Format("{0:0.##}{1}", culture, seconds,
                                      format::TimeExtensionsUtil::GetTimeUnitShortName(
                                          static_cast<int>(seconds), format::TIME_UNIT::SECOND, localization));
  }
  return format::FloatExtensions::ToShortReadableTime(seconds, localization, -1, format::TIME_UNIT::SECOND,
                                                      format::TIME_UNIT::DAY);
}

}  // namespace ui
