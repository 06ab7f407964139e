#pragma once

#include <string>

#include "engine/Component.h"

namespace input {

// The phone's back key (Escape on a desktop) saves the game. Quitting is
// the game root's business; open menus do not see the key from here.
class NativeBackButtonController : public engine::Component {
 public:
  void Update(float deltaTime) override;

  void Quit();
  void ShowQuitAlert() {}
  void OnQuitAlertClick(const std::string&) {}
};

}  // namespace input
