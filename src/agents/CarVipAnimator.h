#pragma once

#include <functional>

#include "engine/Component.h"

namespace agents {

// Receives a tap on the VIP car (the world selection hands it over, the
// car not being a building) and passes it on.
class CarVipAnimator : public engine::Component {
 public:
  void Tap() {
    if (OnClicked) OnClicked();
  }

  std::function<void()> OnClicked;
};

}  // namespace agents
