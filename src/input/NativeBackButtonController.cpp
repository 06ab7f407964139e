/*
 * Watches for the Escape key on each update and, when a market host is installed, has it save.
 */
#include "input/NativeBackButtonController.h"

#include "economy/MarketHost.h"
#include "engine/Engine.h"

namespace input {

void NativeBackButtonController::Update(float) {
  if (engine().input().GetKeyDown(engine::Key::Escape)) Quit();
}

void NativeBackButtonController::Quit() {
  if (economy::MarketHost* host = economy::MarketHost::Installed()) host->Save();
}

}  // namespace input
