/*
 * Runs the menu where watching a rewarded video extends the earnings boost. GetFocus writes the
 * texts that stay fixed while the menu is open, and Tick redraws the time left, the bar and the
 * watch label from the market's finish time. A click notes the time and asks for a video;
 * OnVideoShown then either goes back or adds the boost and saves the game.
 */
#include "ui/MultiplyEarningsMenu.h"

#include <algorithm>

#include "core/MarketConfigurationStaticModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/IntExtensions.h"
#include "format/TextFormat.h"
#include "services/AdsControl.h"
#include "ui/LayoutParts.h"
#include "ui/TextLocalize.h"
#include "ui/UISystem.h"

namespace ui {
namespace {

using Config = core::MarketConfigurationStaticModel;

}  // namespace

// Looks up each part once by its path in the layout, so renaming an object there needs the same
// change here. The other methods use these pointers without null checks.
MultiplyEarningsMenu::MultiplyEarningsMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                                           economy::MarketView& market)
    : LayoutMenu(root, tweens, uiSystem), _market(market) {
  const LayoutParts parts(root, std::string("assets/ui/") + kLayout + ".json");
  using engine::ui::UiText;
  _description = &parts.Get<UiText>("Blocks/Info/Description", "a \"text\"");
  _maxTime = &parts.Get<UiText>("Blocks/Info/MaxTime", "a \"text\"");
  _bar = &parts.Get<engine::ui::UiImage>("Blocks/Info/Track/Fill", "a \"image\"");
  _timeLeft = &parts.Get<UiText>("Blocks/Left/TimeLeft", "a \"text\"");
  _timeLeftCaption = &parts.Get<TextLocalize>("Blocks/Left/Caption", "a \"localize\"");
  _watchMore = &parts.Get<engine::ui::UiButton>("Blocks/WatchBlock/WatchMore", "a \"button\"");
  _watchLabel = &parts.Get<UiText>("Blocks/WatchBlock/WatchMore/Label", "a \"text\"");
}

// Gives 0 when there is no UI system or it has no clock function.
int64_t MultiplyEarningsMenu::Now() const { return uiSystem() && uiSystem()->now ? uiSystem()->now() : 0; }

void MultiplyEarningsMenu::InitializeInternal() { GetFocus(); }

// Runs on first setup and on each focus, so the texts follow a change of language or culture made
// in between.
void MultiplyEarningsMenu::GetFocus() {
  if (!uiSystem()) return;
  engine::Engine& engine = uiSystem()->engine();
  const engine::Localization& texts = engine.localization();
  _description->text = format::TextFormat::Format(
      texts.GetText("UI_MULTIPLY_EARNINGS_DESC", "UI"), engine.culture(), Config::videoPowerUp,
      format::IntExtensions::ToShortReadableTime(Config::videoPowerUpDuration, texts, 2));
  _maxTime->text =
      format::TextFormat::Format(texts.GetText("UI_MULTIPLY_MAX_TIME", "UI"), engine.culture(),
                                 format::IntExtensions::ToShortReadableTime(Config::maxVideoPowerUpDuration, texts, 2));
  _watchMore->object().SetActive(true);
}

void MultiplyEarningsMenu::Tick(float /*deltaTime*/) {
  if (!uiSystem()) return;
  const engine::Localization& texts = uiSystem()->engine().localization();
  // A finish time already past counts as 0: a finish at 1000 leaves 60 at time 940 and 0 at 1100.
  const int64_t left = std::max<int64_t>(_market.finishVideoPowerUpTimer - Now(), 0);
  // Capped before the cast, because a larger 64-bit value would not fit in an int.
  const int shown = static_cast<int>(std::min<int64_t>(left, INT32_MAX));
  _timeLeft->text = format::IntExtensions::ToShortReadableTime(shown, texts);
  // With no boost running, a time of "0 s" left reads like a fault: say so instead.
  const char* caption = left > 0 ? "UI_MULTIPLY_TIME_LEFT" : "UI_MULTIPLY_NO_BOOST";
  // Tick comes back here repeatedly, so the key is set only when the caption really changes.
  if (_timeLeftCaption->key != caption) _timeLeftCaption->SetKey(caption);
  _timeLeft->object().SetActive(left > 0);
  // `left` is never negative, so only the upper end needs a limit; a quarter of the maximum
  // duration fills 0.25 of the bar.
  _bar->fillAmount = std::min(1.0f, static_cast<float>(left) / static_cast<float>(Config::maxVideoPowerUpDuration));
  const services::AdsControl* ads = services::AdsControl::Instance();
  const bool ready = ads && ads->IsRewardVideoReady();
  _watchLabel->text = texts.GetText(ready ? "UI_MULTIPLY_WATCH" : "UI_VIDEO_LOADING", "UI");
}

void MultiplyEarningsMenu::OnWatchMoreButtonClick() {
  // Noted before the video is requested, since OnVideoShown measures from this moment.
  _videoStartTimestamp = Now();
  services::AdsControl* ads = services::AdsControl::Instance();
  if (!ads || !ads->ShowRewardVideo(services::AdsControl::MULTI_EARNING)) {
    if (uiSystem()) uiSystem()->ShowVideoUnavailable();
  }
}

// The boost is saved at once, like every credit.
void MultiplyEarningsMenu::OnVideoShown(bool success) {
  // A failure under 15 seconds after the click counts as a cancel and earns nothing; from 15
  // seconds on, a failure is credited like a success.
  if (!success && Now() - _videoStartTimestamp < kCancelSeconds) {
    OnBackButtonClicked();
    return;
  }
  if (!uiSystem()) return;
  // The boost is added before the save so that the saved game contains it.
  if (uiSystem()->addVideoPowerUp) uiSystem()->addVideoPowerUp();
  if (uiSystem()->saveGame) uiSystem()->saveGame();
}

void MultiplyEarningsMenu::SubscribeToEventsInternal() {
  _watchListener = _watchMore->onClick.Subscribe([this] { OnWatchMoreButtonClick(); });
}

void MultiplyEarningsMenu::UnSubscribeToEventsInternal() { _watchMore->onClick.Unsubscribe(_watchListener); }

}  // namespace ui
