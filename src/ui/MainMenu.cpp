#include "ui/MainMenu.h"

#include "core/ContentError.h"
#include "engine/TweenManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/IntExtensions.h"
#include "ui/UIAnimations.h"
#include "ui/UISystem.h"

namespace ui {
namespace {
// The bar rests at its place and, hidden, waits this far below it: it is
// taller than the usual 100, and must leave the screen whole.
constexpr float kBarDrop = 220.0f;
// The top area comes down this far, only on a screen with a notch.
constexpr float kPrestigeDrop = 100.0f;
// The boost's timer: hours and minutes, or minutes and seconds.
constexpr int kTimerUnits = 2;

// Bar buttons named otherwise than the menu they open.
std::string MenuOf(const std::string& button) {
  if (button == "Premium") return PremiumResearchesMenu::kName;
  if (button == "Settings") return SettingsMenu::kName;
  return button;
}
}  // namespace

MainMenu::MainMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                   const engine::Localization* localization)
    : MarketMenu(root, tweens, uiSystem), _localization(localization) {
  _bottomButtonsArea = root.FindDescendant("BottomBar");
  if (!_bottomButtonsArea) throw core::ContentError("main menu: its layout needs an object \"BottomBar\"");
  _prestigeArea = root.FindDescendant("PrestigeArea");
  for (const char* area : {"BoostersArea", "BoostersTimersArea", "ZoneArea"}) {
    if (engine::ui::UiObject* found = root.FindDescendant(area)) _fadedAreas.push_back(found);
  }
  _multiplierMarkerActive = root.FindDescendant("MultiplierMarkerActive");
  _multiplierMarkerInactive = root.FindDescendant("MultiplierMarkerInactive");
  if (engine::ui::UiObject* label = root.FindDescendant("MultiplierTimeLeft")) {
    _multiplierTimeLeftLabel = label->GetComponent<engine::ui::UiText>();
  }
}

void MainMenu::InitializeInternal() {
  _buttons.clear();
  if (engine::ui::UiObject* row = _bottomButtonsArea->Find("Buttons")) {
    for (const auto& child : row->children()) _buttons.push_back({child.get(), child->name});
  }
  RefreshMultiplierButton();
}

void MainMenu::Tick(float /*deltaTime*/) {
  // A button takes presses only once its menu exists; until then it shows
  // greyed out, so none is pressed for nothing.
  for (Entry& entry : _buttons) {
    if (auto* button = entry.object->GetComponent<engine::ui::UiButton>()) {
      button->interactable = uiSystem() && uiSystem()->FindMenu(MenuOf(entry.menu));
    }
  }
  RefreshMultiplierButton();
}

void MainMenu::RefreshMultiplierButton() {
  const int left = multiplier.timeLeft ? multiplier.timeLeft() : 0;
  const bool running = left > 0;
  if (_multiplierMarkerActive) _multiplierMarkerActive->SetActive(!running);
  if (_multiplierMarkerInactive) _multiplierMarkerInactive->SetActive(running);
  if (running && _multiplierTimeLeftLabel && _localization) {
    _multiplierTimeLeftLabel->text = format::IntExtensions::ToShortReadableTime(left, *_localization, kTimerUnits);
  }
}

// A show and a hide may overlap: each starts from where the other ends.
void MainMenu::SettleBar() {
  for (engine::ui::UiObject* area : {_bottomButtonsArea, _prestigeArea}) {
    if (!area) continue;
    tweens().CompleteByTarget(&area->rect.anchoredPosition);
    if (auto* group = area->GetComponent<engine::ui::UiCanvasGroup>()) tweens().CompleteByTarget(group);
  }
  for (engine::ui::UiObject* area : _fadedAreas) {
    if (auto* group = area->GetComponent<engine::ui::UiCanvasGroup>()) tweens().CompleteByTarget(group);
  }
}

engine::SequenceHandle MainMenu::ShowAnimatedInternal(float duration) {
  SettleBar();
  engine::SequenceHandle sequence = UIAnimations::ShowVerticalIn(tweens(), *_bottomButtonsArea, duration, -kBarDrop);
  const bool notch = uiSystem() && uiSystem()->background().HasNotch();
  if (_prestigeArea) {
    sequence.Insert(0.0f,
                    UIAnimations::ShowVerticalIn(tweens(), *_prestigeArea, duration, notch ? kPrestigeDrop : 0.0f));
  }
  for (engine::ui::UiObject* area : _fadedAreas)
    sequence.Insert(0.0f, UIAnimations::ShowGroupFadeIn(tweens(), *area, duration));
  return sequence;
}

engine::SequenceHandle MainMenu::HideAnimatedInternal(float duration) {
  SettleBar();
  engine::SequenceHandle sequence =
      UIAnimations::HideVerticalOut(tweens(), *_bottomButtonsArea, duration, kBarDrop, false);
  const bool notch = uiSystem() && uiSystem()->background().HasNotch();
  if (_prestigeArea) {
    sequence.Insert(
        0.0f, UIAnimations::HideVerticalOut(tweens(), *_prestigeArea, duration, notch ? -kPrestigeDrop : 0.0f, false));
  }
  for (engine::ui::UiObject* area : _fadedAreas) {
    sequence.Insert(0.0f, UIAnimations::HideGroupFadeOut(tweens(), *area, duration));
  }
  return sequence;
}

// The bar's buttons by name: the market's menus are prepared by their own
// entry points, any other opens the menu registered under its name.
void MainMenu::Open(const std::string& menu) const {
  UISystem* root = uiSystem();
  if (!root) return;
  if (menu == "Premium") {
    root->ShowPreminumResearchMenu();
  } else if (menu == "Settings") {
    root->ShowSettingMenu();
  } else {
    root->ShowMenuNamed(menu);
  }
}

void MainMenu::SubscribeToEventsInternal() {
  for (Entry& entry : _buttons) {
    auto* button = entry.object->GetComponent<engine::ui::UiButton>();
    if (!button) continue;
    const std::string menu = entry.menu;
    entry.listener = button->onClick.Subscribe([this, menu] { Open(menu); });
  }
}

void MainMenu::UnSubscribeToEventsInternal() {
  for (Entry& entry : _buttons) {
    if (auto* button = entry.object->GetComponent<engine::ui::UiButton>()) button->onClick.Unsubscribe(entry.listener);
  }
}

}  // namespace ui
