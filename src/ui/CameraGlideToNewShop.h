#pragma once

#include <string>

#include "engine/Component.h"

namespace economy {
class MarketView;
}

namespace input {
class CameraMovementController;
}

namespace ui {

class UISystem;

// Shows the player the shop just built: the camera glides to it. The camera
// never moves under a menu or a pop-up, so the glide waits until the one
// the shop was bought from has closed (and starts at once when none is
// open); it ends where the panning may rest.
class CameraGlideToNewShop : public engine::Component {
 public:
  static constexpr float kGlideSeconds = 0.9f;

  void Bind(UISystem& uiSystem, const economy::MarketView& market, input::CameraMovementController* camera);
  void Update(float deltaTime) override;

  // The shop waiting for its glide; empty when none.
  const std::string& pendingShop() const { return _pendingShop; }

 private:
  bool CameraMayMove() const;

  UISystem* _uiSystem = nullptr;
  const economy::MarketView* _market = nullptr;
  input::CameraMovementController* _camera = nullptr;
  int _evolutionSeen = 0;
  std::string _pendingShop;
};

}  // namespace ui
