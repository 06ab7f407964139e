/*
 * Shows the money earned while away, lets one multiplier be put on it and pays it out on
 * collecting. SetMoneyEarned and SetTimeLapsed belong before GetFocus, which writes the texts from
 * their values. GetFocus restores the two bought flags from the market, and
 * RefreshWelcomeBackMultiplier derives the look of the card from them. The video and the gem
 * purchase both end in Multiply, which stores the new sum in the market, saves and refreshes. Tick
 * keeps the two offer buttons current meanwhile.
 */
#include "ui/WelcomeBackMenu.h"

#include "core/MarketConfigurationStaticModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/ExtensionsUtil.h"
#include "format/IntExtensions.h"
#include "format/TextFormat.h"
#include "services/AdsControl.h"
#include "ui/LayoutParts.h"
#include "ui/UISystem.h"

namespace ui {
namespace {

using Config = core::MarketConfigurationStaticModel;

constexpr glm::vec4 kBasicAmount{0.604f, 0.42f, 0.0f, 1.0f};          // #9A6B00, money read on white
constexpr glm::vec4 kMultipliedAmount{0.169f, 0.659f, 0.353f, 1.0f};  // #2BA85A
// Dark letters on the gems' cyan and on the grey alike: white reads on neither.
constexpr glm::vec4 kOnPremiumButton{0.18f, 0.204f, 0.251f, 1.0f};  // #2E3440

}  // namespace

WelcomeBackMenu::WelcomeBackMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                                 economy::MarketView& market)
    : LayoutMenu(root, tweens, uiSystem), _market(market) {
  const LayoutParts parts(root, std::string("assets/ui/") + kLayout + ".json");
  using engine::ui::UiButton;
  using engine::ui::UiText;
  _away = &parts.Get<UiText>("Blocks/Earned/Away", "a \"text\"");
  _amount = &parts.Get<UiText>("Blocks/Earned/AmountRow/Amount", "a \"text\"");
  _unit = &parts.Get<UiText>("Blocks/Earned/AmountRow/Unit", "a \"text\"");
  _normalTime = &parts.Get<UiText>("Blocks/Earned/NormalTime", "a \"text\"");
  _multipliedRow = &parts.Object("Blocks/Earned/MultipliedRow");
  _multiplied = &parts.Get<UiText>("Blocks/Earned/MultipliedRow/Multiplied", "a \"text\"");
  _x2Frame = &parts.Object("Blocks/Earned/MultipliedRow/X2Frame");
  _x3Frame = &parts.Object("Blocks/Earned/MultipliedRow/X3Frame");
  _videoButton = &parts.Get<UiButton>("Blocks/Offers/VideoButton", "a \"button\"");
  _videoLabel = &parts.Get<UiText>("Blocks/Offers/VideoButton/Label", "a \"text\"");
  _premiumButton = &parts.Get<UiButton>("Blocks/Offers/PremiumButton", "a \"button\"");
  _premiumLabel = &parts.Get<UiText>("Blocks/Offers/PremiumButton/Label", "a \"text\"");
  _premiumAmount = &parts.Get<UiText>("Blocks/Offers/PremiumButton/PriceRow/Price", "a \"text\"");
  _collectButton = &parts.Get<UiButton>("Blocks/CollectBlock/Collect", "a \"button\"");
  // Both heights are remembered from the layout because the refresh overwrites the Collect
  // button's own, and has to be able to put it back.
  _collectTop = _collectButton->object().rect.anchoredPosition.y;
  _offersTop = _videoButton->object().rect.anchoredPosition.y;
}

// Without a clock this is 0, so in OnVideoShown the time passed is 0 too and a failed video counts
// as cancelled.
int64_t WelcomeBackMenu::Now() const { return uiSystem() && uiSystem()->now ? uiSystem()->now() : 0; }

// Clearing _collected lets the same menu pay out a new offer. GetFocus restores only the flags, so
// a sum that was multiplied before has to arrive here already multiplied.
void WelcomeBackMenu::SetMoneyEarned(double moneyEarned) {
  _moneyEarned = moneyEarned;
  _collected = false;
}

void WelcomeBackMenu::InitializeInternal() { GetFocus(); }

// A multiplier applied before the game was closed stays applied.
void WelcomeBackMenu::GetFocus() {
  // A value other than 2 or 3 leaves both flags false and both offers open; collecting writes 1.
  _firstMultiplierBought = _market.moneyPendingMultiplier == 2;
  _secondMultiplierBought = _market.moneyPendingMultiplier == 3;
  if (!uiSystem()) return;
  engine::Engine& engine = uiSystem()->engine();
  _normalTime->text = format::TextFormat::Format(engine.localization().GetText("UI_WELCOMEBACK_MENU_MAX_TIME", "UI"),
                                                 engine.culture(), Config::videoPowerUp);
  _away->text = format::TextFormat::Format(
      engine.localization().GetText("UI_WELCOMEBACK_AWAY", "UI"), engine.culture(),
      format::IntExtensions::ToLongReadableTime(_timeLapsed, engine.localization(), 2, format::TIME_UNIT::MINUTE));
  RefreshWelcomeBackMultiplier();
}

// Sets every part that depends on the flags, in both directions, so it can be called again at any
// time. After a video on 100, the x2 frame and the multiplied row show, both offer buttons and the
// normal time hide, and the amount reads 200 in the multiplied colour.
void WelcomeBackMenu::RefreshWelcomeBackMultiplier() {
  if (!uiSystem()) return;
  engine::Engine& engine = uiSystem()->engine();
  const bool bought = _firstMultiplierBought || _secondMultiplierBought;
  _x2Frame->SetActive(_firstMultiplierBought);
  _x3Frame->SetActive(_secondMultiplierBought);
  _videoButton->object().SetActive(!bought);
  _premiumButton->object().SetActive(!bought);
  _normalTime->object().SetActive(!bought);
  _multipliedRow->SetActive(bought);
  // Once the offers are gone, Collect takes their place: no hole in the card.
  _collectButton->object().rect.anchoredPosition.y = bought ? _offersTop : _collectTop;
  _amount->color = bought ? kMultipliedAmount : kBasicAmount;
  // Only the text that is visible in this state is written; the other one sits in a hidden part.
  if (bought) {
    _multiplied->text =
        format::TextFormat::Format(engine.localization().GetText("UI_WELCOMEBACK_MENU_MULTIPLIED_LABEL", "UI"),
                                   engine.culture(), _firstMultiplierBought ? "x2" : "x3");
  } else {
    _premiumAmount->text =
        format::TextFormat::Format(engine.localization().GetText("UI_WELCOMEBACK_MENU_PREMIUM_AMOUNT", "UI"),
                                   engine.culture(), Config::multiplyCost);
  }
  std::string unit;
  // The call fills unit by reference, so it has to come before unit is read. When unit stays empty
  // its text is hidden and the number stands alone.
  _amount->text = format::ExtensionsUtil::ToLongUnit(_moneyEarned, unit, engine.localization(), engine.culture());
  _unit->text = unit;
  _unit->object().SetActive(!unit.empty());
}

// Video readiness and the gem balance can change while the menu is open, so both are asked again
// each tick. A balance equal to the cost is enough.
void WelcomeBackMenu::Tick(float /*deltaTime*/) {
  if (!uiSystem()) return;
  const services::AdsControl* ads = services::AdsControl::Instance();
  const bool ready = ads && ads->IsRewardVideoReady();
  _videoLabel->text =
      uiSystem()->engine().localization().GetText(ready ? "UI_WELCOMEBACK_WATCH" : "UI_VIDEO_LOADING", "UI");
  const bool affordable = _market.gems >= Config::multiplyCost;
  _premiumButton->interactable = affordable;
  // Written whether or not the button is interactable, so the letters keep one colour in both
  // states.
  _premiumLabel->color = kOnPremiumButton;
  _premiumAmount->color = kOnPremiumButton;
}

void WelcomeBackMenu::OnMultiplyButtonClick() {
  if (_firstMultiplierBought || _secondMultiplierBought) return;
  if (uiSystem() && uiSystem()->saveGame) uiSystem()->saveGame();
  // Taken before the request, so that even a result reported during the call is measured from this
  // request and not from an earlier one.
  _videoStartTimestamp = Now();
  services::AdsControl* ads = services::AdsControl::Instance();
  if (!ads || !ads->ShowRewardVideo(services::AdsControl::DOUBLE_REWARD)) {
    if (uiSystem()) uiSystem()->ShowVideoUnavailable();
  }
}

// Applies x2 on success at whatever time, and also on a failure that comes late. With
// kCancelSeconds at 15, a failure after 10 seconds changes nothing, while one after 20 seconds
// still doubles the sum.
void WelcomeBackMenu::OnVideoShown(bool success) {
  // The offer was collected while the video played.
  if (_collected || !IsVisible()) return;
  // A video that failed at once gave the player nothing to watch: the offer
  // stays as it was, x3 included, and the video can be asked for again.
  if (!success && Now() - _videoStartTimestamp < kCancelSeconds) return;
  // The gem offer may have been bought while the video ran, and a second multiplier must not go on
  // top of it.
  if (_firstMultiplierBought || _secondMultiplierBought) return;
  _firstMultiplierBought = true;
  _secondMultiplierBought = false;
  Multiply(2);
}

// Repeats the test that Tick uses to enable the button, since the balance may have dropped since
// the last tick and must not go below zero.
void WelcomeBackMenu::SecondMultiplyEarnings() {
  if (_firstMultiplierBought || _secondMultiplierBought) return;
  if (_market.gems < Config::multiplyCost) return;
  // Not saved here: Multiply saves once the multiplied sum is stored as well, so a single save
  // holds both the payment and what it bought.
  _market.gems -= Config::multiplyCost;
  _secondMultiplierBought = true;
  _firstMultiplierBought = false;
  Multiply(3);
}

// The multiplied offer is saved at once, with the gems it cost.
void WelcomeBackMenu::Multiply(int factor) {
  // The stored sum already includes the factor, and the stored multiplier only records which one
  // was used. From 100 with factor 3, moneyPending becomes 300 and moneyPendingMultiplier 3;
  // multiplying again on loading would give 900.
  _moneyEarned *= factor;
  _market.moneyPending = _moneyEarned;
  _market.moneyPendingMultiplier = factor;
  if (uiSystem() && uiSystem()->saveGame) uiSystem()->saveGame();
  RefreshWelcomeBackMultiplier();
}

// The offer leaves moneyPending before it reaches the money, so no save
// can ever hold it twice.
void WelcomeBackMenu::OnContinueButtonClick() {
  if (!IsVisible()) return;
  // A second press, or the back button, which ends up here too, finds _collected set and only
  // hides the menu. Without the flag the sum would be added twice.
  if (!_collected) {
    _collected = true;
    _market.moneyPending = 0;
    _market.moneyPendingMultiplier = 1;
    _market.money += _moneyEarned;
    if (uiSystem() && uiSystem()->saveGame) uiSystem()->saveGame();
  }
  if (uiSystem()) uiSystem()->HideCurrentMenu();
}

// There is no guard against subscribing twice: a second call before UnSubscribeToEventsInternal
// would overwrite the ids, and the first listeners could no longer be removed.
void WelcomeBackMenu::SubscribeToEventsInternal() {
  _videoListener = _videoButton->onClick.Subscribe([this] { OnMultiplyButtonClick(); });
  _premiumListener = _premiumButton->onClick.Subscribe([this] { SecondMultiplyEarnings(); });
  _collectListener = _collectButton->onClick.Subscribe([this] { OnContinueButtonClick(); });
}

void WelcomeBackMenu::UnSubscribeToEventsInternal() {
  _videoButton->onClick.Unsubscribe(_videoListener);
  _premiumButton->onClick.Unsubscribe(_premiumListener);
  _collectButton->onClick.Unsubscribe(_collectListener);
}

}  // namespace ui
