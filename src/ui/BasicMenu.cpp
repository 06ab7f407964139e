/*
 * Guards a menu's own set-up so that repeated Initialize calls do nothing.
 */
#include "ui/BasicMenu.h"

namespace ui {

void BasicMenu::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  InitializeInternal();
}

}  // namespace ui
