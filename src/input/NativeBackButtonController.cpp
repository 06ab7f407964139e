#include "input/NativeBackButtonController.h"

#include "core/GamePlaySytem.h"
#include "engine/Engine.h"

namespace input {

void NativeBackButtonController::Update(float) {
  if (engine().input().GetKeyDown(engine::Key::Escape)) Quit();
}

void NativeBackButtonController::Quit() {
  if (core::GamePlaySytem::instance) core::GamePlaySytem::instance->Save();
}

}  // namespace input
