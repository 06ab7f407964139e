#include "ui/OfficeManagerTab.h"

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

}  // namespace ui
