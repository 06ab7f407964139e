/*
 * Keeps at most one pop-up open over a shared background, and shows a tip line independently of
 * it. Showing a pop-up records it as current and ties its close button to HidePopup, which undoes
 * both. _closeListener belongs to the current pop-up's button, so the old pop-up must be hidden
 * before another is recorded.
 */
#include "ui/PopUpSystem.h"

#include "engine/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "ui/WatchVipVideoPopup.h"

namespace ui {
namespace {

engine::ui::UiButton* CloseButton(engine::ui::UiObject& popup) {
  engine::ui::UiObject* close = popup.FindDescendant("Close");
  return close ? close->GetComponent<engine::ui::UiButton>() : nullptr;
}

}  // namespace

PopUpSystem::PopUpSystem(Parts parts, const engine::Localization& localization)
    : _parts(parts), _localization(localization) {}

// Without a tip object nothing happens, even if there is a text part.
void PopUpSystem::ShowTips(const std::string& key, const std::string& uiKey) {
  if (!_parts.goTip) return;
  _parts.goTip->SetActive(true);
  if (_parts.textTip) _parts.textTip->text = _localization.GetText(key, uiKey);
}

void PopUpSystem::HideTips() {
  if (_parts.goTip) _parts.goTip->SetActive(false);
}

void PopUpSystem::ShowPopup(engine::ui::UiObject& popup) {
  if (_currentPopup && _currentPopup != &popup) HidePopup();
  if (engine::ui::UiButton* close = CloseButton(popup)) {
    // Showing the pop-up that is already open skips HidePopup above, so its earlier listener is
    // dropped here; otherwise each repeat would add another one.
    if (_closeListener) close->onClick.Unsubscribe(*_closeListener);
    _closeListener = close->onClick.Subscribe([this] { HidePopup(); });
  }
  _currentPopup = &popup;
  if (_parts.background) _parts.background->SetActive(true);
  popup.SetActive(true);
}

WatchVipVideoPopup* PopUpSystem::ShowWatchVipVideoPopup() {
  if (!_parts.watchVipVideoPopup) return nullptr;
  ShowPopup(_parts.watchVipVideoPopup->root());
  return _parts.watchVipVideoPopup;
}

void PopUpSystem::HidePopup() {
  if (!_currentPopup) return;
  if (engine::ui::UiButton* close = CloseButton(*_currentPopup); close && _closeListener) {
    close->onClick.Unsubscribe(*_closeListener);
  }
  _closeListener.reset();
  _currentPopup->SetActive(false);
  if (_parts.background) _parts.background->SetActive(false);
  _currentPopup = nullptr;
}

}  // namespace ui
