#include "ui/OfficeManagerTab.h"

#include "ui/UIAnimations.h"

namespace ui {

void OfficeManagerTab::Initialize() {
  InitializeInternal();
  Dispose();
  SubscribeToEventsInternal();
  _isSubscribedToEvents = true;
}

void OfficeManagerTab::Dispose() {
  if (!_isSubscribedToEvents) return;
  UnSubscribeToEventsInternal();
  _isSubscribedToEvents = false;
}

engine::SequenceHandle OfficeManagerTab::HideAnimated(float duration) {
  return UIAnimations::HideGroupFadeOut(tweens(), object(), duration);
}

// Customers pay while the page shows: each figure and price follows the
// money, so a purchase becomes possible the moment the player can pay.
void OfficeManagerTab::Update(float /*deltaTime*/) { RefreshAll(); }

void OfficeManagerTab::OnRowOperation() {
  RefreshAll();
  OnOperationPerformed.Emit();
}

}  // namespace ui
