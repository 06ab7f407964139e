#include "game/FrameOrder.h"

#include "agents/CarMovementView.h"
#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "agents/QueueInfo.h"
#include "economy/CheckoutModel.h"
#include "economy/EmployeeController.h"
#include "engine/PathFollower.h"
#include "game/GamePlaySytem.h"
#include "input/CameraMovementController.h"
#include "input/NativeBackButtonController.h"
#include "ui/UISystem.h"

namespace game {

engine::UpdateOrder FrameOrder::Market() {
  using engine::UpdateOrder;
  return UpdateOrder({
      // Pointer input reaches the interface before anything else runs.
      UpdateOrder::Of<ui::UISystem>("interface"),
      UpdateOrder::Of<GamePlaySytem>("game root"),
      UpdateOrder::Of<economy::EmployeeController, economy::CheckoutModel>("shops and lanes"),
      UpdateOrder::Of<agents::QueueInfo>("parking queue"),
      // One group, so that cars and customers keep the order they came in.
      UpdateOrder::Of<agents::CarMovementView, agents::PeopleController, agents::PeopleView, engine::PathFollower>(
          "cars and customers"),
      UpdateOrder::Of<input::CameraMovementController, input::NativeBackButtonController>("camera and back key"),
  });
}

}  // namespace game
