#include "ui/EpicResearchWidget.h"

#include "core/ContentError.h"
#include "economy/MarketView.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TweenManager.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/DescriptionCase.h"
#include "format/IntExtensions.h"
#include "format/TextFormat.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"
#include "ui/UIAnimations.h"

namespace ui {
namespace {
constexpr const char* kSheet = "RESEARCHES";

const std::string kEpicRowLayoutFile = "assets/ui/widget_epic_research.json";
}  // namespace

EpicResearchWidget::~EpicResearchWidget() {
  if (!_upgrade) return;
  _upgrade->button().onClick.Unsubscribe(_clickListener);
  _upgrade->button().onRefused.Unsubscribe(_refusedListener);
}

void EpicResearchWidget::FindParts() {
  if (_upgrade) return;
  engine::ui::UiObject& row = object();
  const LayoutParts parts(row, kEpicRowLayoutFile);
  _titleLabel = &parts.Get<engine::ui::UiText>("Title", "a \"text\"");
  _desLabel = &parts.Get<engine::ui::UiText>("Description", "a \"text\"");
  _icon = &parts.Get<engine::ui::UiImage>("Tile/Icon", "an \"image\"");
  PriceButton upgrade(parts, "Upgrade");
  _priceTitleLabel = &parts.Get<engine::ui::UiText>("Upgrade/Normal/Caption", "a \"text\"");
  _priceValueLabel = upgrade.price()._textPrice;
  if (!_priceValueLabel) {
    throw core::ContentError(kEpicRowLayoutFile + ": the price button \"" + row.name + "/Upgrade\" needs a label");
  }
  _completeObject = &parts.Object("Complete");
  _refusedObject = &parts.Object("Upgrade/Refused");
  _upgrade = upgrade;
  _clickListener = _upgrade->button().onClick.Subscribe([this] { BuyInGame(); });
  _refusedListener = _upgrade->button().onRefused.Subscribe([this] { OnRefusedTap(); });
}

void EpicResearchWidget::LoadData(const core::PremiumResearchStaticModel& model) {
  FindParts();
  _model = model;
  const engine::Localization& texts = *_context.localization;
  _titleLabel->text = texts.GetText(model.id, kSheet);
  // The description is a sentence of its own, written with its capitals; only
  // the shop name put into it follows the language's case rule. The video
  // bonus is a duration in seconds, shown as one ("20 minutes").
  const std::string pattern =
      texts.GetText(core::PremiumResearchStaticModel::TypeName(model.type) + std::string("_DESC"), kSheet);
  const std::string shop =
      model.shop.empty() ? std::string() : format::DescriptionCase::Apply(texts.GetText(model.shop, "SHOPS"), texts);
  _desLabel->text = model.type == core::PremiumResearchStaticModel::eResearchType::MAX_VIDEO_POWER_UP
                        ? format::TextFormat::Format(
                              pattern, *_context.culture,
                              format::IntExtensions::ToLongReadableTime(static_cast<int>(model._bonus), texts), shop)
                        : format::TextFormat::Format(pattern, *_context.culture, model._bonus, shop);
  _icon->sprite = model.icon;
  _upgrade->price().requiredPrice(model.prices);
  RefreshButtonColours();
  RefreshVisuals();
}

bool EpicResearchWidget::IsBoughtInSettings() const {
  const char* key = core::PremiumResearchStaticModel::SettingsKey(_model.id);
  return key && _context.settings && _context.settings->GetInt(key) == 1;
}

void EpicResearchWidget::RefreshVisuals() {
  if (!_upgrade) return;
  // Once bought a research stays bought: nothing clears the flag.
  if (IsBoughtInSettings()) _isComplete = true;
  _completeObject->SetActive(_isComplete);
  _upgrade->button().object().SetActive(!_isComplete);
  RefreshButtonColours();
}

// The price button's words are white on its green and dark on its grey
// (its caption dressed like its price); the title turns gold while the
// gems suffice and the research is still to buy. The button is asked
// first, so the row never shows the last frame's gems.
void EpicResearchWidget::RefreshButtonColours() {
  _priceTitleLabel->text = _context.localization->GetText("UI_UPGRADE", "UI");
  if (!_isComplete) _upgrade->price().Refresh();
  const bool affordable = !_isComplete && _upgrade->price().interactable();
  _titleLabel->color = affordable ? kAffordableTitleColor : kTitleColor;
  _priceTitleLabel->color = _priceValueLabel->color;
  _priceTitleLabel->outlineWidth = _priceValueLabel->outlineWidth;
}

void EpicResearchWidget::Update(float /*deltaTime*/) {
  if (_upgrade) RefreshButtonColours();
}

void EpicResearchWidget::BuyInGame() {
  if (_isComplete || !_context.market) return;
  // Without the game root's operation the gems would buy nothing.
  if (!_context.canApply || !_context.canApply()) {
    engine::Log::Warning("#UI# Premium research \"" + _model.id + "\" cannot be applied here: no gems were taken");
    return;
  }
  const std::string id = _model.id;
  if (!_context.market->BuyWithGems(_model.prices, [this, &id] { ProcessResearchUpgrade(id); })) return;
  _isComplete = true;
  RefreshVisuals();
  if (_onPurchaseCompleted) _onPurchaseCompleted();
}

// The button is grey for a shortage of gems alone; a refusal for another
// reason (the research bought) says nothing.
void EpicResearchWidget::OnRefusedTap() {
  if (_isComplete || !_context.market || !_context.tweens) return;
  if (_context.market->gems >= _model.prices) return;
  engine::TweenManager& tweens = *_context.tweens;
  // A shake still running ends at its start first, so taps in a row never
  // walk the button off its place.
  _shake.Complete();
  _shake = UIAnimations::Shake(tweens, _upgrade->button().object());
  _refusedFade.Kill();
  auto& group = _refusedObject->GetOrAddComponent<engine::ui::UiCanvasGroup>();
  group.alpha = 1.0f;
  _refusedObject->SetActive(true);
  _refusedFade = tweens.Sequence();
  _refusedFade.SetId(UIAnimations::kId);
  _refusedFade.AppendInterval(kRefusedSeconds);
  _refusedFade.Append(UIAnimations::HideGroupFadeOut(tweens, *_refusedObject, 0.3f));
  _refusedFade.AppendCallback([refused = _refusedObject] { refused->SetActive(false); });
}

void EpicResearchWidget::ProcessResearchUpgrade(const std::string& id) {
  if (!core::PremiumResearchStaticModel::SettingsKey(id)) return;
  if (_context.processResearch) _context.processResearch(id);
}

}  // namespace ui
