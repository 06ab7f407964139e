#include "app/StartMenu.h"

#include "ui/UISystem.h"

namespace app {

void StartMenu::Advance(double gameTime) {
  if (!_menu || _opened || gameTime < kAfterIntro || !ui::UISystem::instance) return;
  _opened = true;
  ui::UISystem::instance->ShowMenu(*_menu);
}

}  // namespace app
