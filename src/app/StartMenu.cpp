#include "app/StartMenu.h"

#include "ui/UISystem.h"

namespace app {

void StartMenu::Advance(double gameTime) {
  if (!_menu || _opened || gameTime < kAfterIntro || !ui::UISystem::instance) return;
  _opened = true;
  // By name, so the game's own menus open through their own entries, with
  // the market they show.
  if (!ui::UISystem::instance->ShowMenuNamed(_menu->name())) ui::UISystem::instance->ShowMenu(*_menu);
}

}  // namespace app
