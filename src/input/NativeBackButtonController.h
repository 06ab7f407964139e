#pragma once

#include <string>

#include "engine/Component.h"

namespace input {

// The phone's back key (Escape on a desktop) saves the game. Quitting is
// the game root's business. A press that closed a menu or a pop-up was used
// up by the interface before this runs: only a press on the open market
// saves here.
class NativeBackButtonController : public engine::Component {
 public:
  void Update(float deltaTime) override;

  void Quit();
  void ShowQuitAlert() {}
  void OnQuitAlertClick(const std::string&) {}
};

}  // namespace input
