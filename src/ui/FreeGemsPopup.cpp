/*
 * Fills the gem offer and acts on its watch button. Offer writes the amount and the question, then
 * runs Tick so the button's text is current at once; each later Tick rewrites that text from the
 * ad service's state. A tap leads to OnWatchVideo, which asks the service again and either reports
 * the video unavailable or hides the pop-up and hands the request to UISystem.
 */
#include "ui/FreeGemsPopup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"
#include "services/AdsControl.h"
#include "ui/LayoutParts.h"
#include "ui/PopUpSystem.h"
#include "ui/UISystem.h"

namespace ui {

FreeGemsPopup::FreeGemsPopup(engine::ui::UiObject& root, UISystem& uiSystem) : _root(root), _uiSystem(uiSystem) {
  const LayoutParts parts(root, std::string("assets/ui/") + kLayout + ".json");
  _amountLabel = &parts.Get<engine::ui::UiText>("Reward/Amount", "a \"text\"");
  _questionLabel = &parts.Get<engine::ui::UiText>("Description", "a \"text\"");
  _watchVideoButton = &parts.Get<engine::ui::UiButton>("Watch", "a \"button\"");
  _watchLabel = &parts.Get<engine::ui::UiText>("Watch/Label", "a \"text\"");
  _closeButton = &parts.Get<engine::ui::UiButton>("Close", "a \"button\"");
  _watchListener = _watchVideoButton->onClick.Subscribe([this] { OnWatchVideo(); });
}

// The listener captures `this`, so it must be removed before the popup is gone; the button belongs
// to the layout and has to be alive still.
FreeGemsPopup::~FreeGemsPopup() { _watchVideoButton->onClick.Unsubscribe(_watchListener); }

void FreeGemsPopup::Offer(int gems) {
  engine::Engine& engine = _uiSystem.engine();
  _amountLabel->text = std::to_string(gems);
  _questionLabel->text =
      format::TextFormat::Format(engine.localization().GetText("UI_FREE_GEMS_QUESTION", "UI"), engine.culture(), gems);
  Tick();
}

void FreeGemsPopup::Tick() {
  const services::AdsControl* ads = services::AdsControl::Instance();
  const bool ready = ads && ads->IsRewardVideoReady();
  _watchLabel->text =
      _uiSystem.engine().localization().GetText(ready ? "UI_FREE_GEMS_WATCH" : "UI_VIDEO_LOADING", "UI");
}

void FreeGemsPopup::OnWatchVideo() {
  const services::AdsControl* ads = services::AdsControl::Instance();
  if (!ads || !ads->IsRewardVideoReady()) {
    _uiSystem.ShowVideoUnavailable();
    return;
  }
  _uiSystem.popups().HidePopup();
  _uiSystem.onVdAddGem();
}

}  // namespace ui
