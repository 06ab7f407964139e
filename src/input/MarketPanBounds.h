#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace input {

class CameraMovementController;
class CameraZoomController;

// Keeps the panning over the market that stands: the camera's priority
// bounds are set from the ground the market building and the parking lot
// cover, so a new game's small market cannot be panned off into grass, and
// they follow each rebuild. The centre of the view may travel over that
// ground less half of the closest zoom's view, and a strip at the top of
// the screen (the top bar) is given back so the far row of shops can come
// out from under the bar.
class MarketPanBounds : public engine::Component {
 public:
  // Reference pixels of a 1920-high screen the top bar covers.
  static constexpr float kTopBarReference = 180.0f;
  // World units either side of the middle when the market is narrower
  // than the view.
  static constexpr float kPinnedSlack = 0.5f;

  CameraMovementController* movement = nullptr;
  CameraZoomController* zoom = nullptr;

  void Update(float deltaTime) override;

  // The ground rectangle (x, z) the view's centre may cover, for the built
  // ground `groundMin`..`groundMax`, or none when nothing stands.
  struct CentreRange {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
  };
  static CentreRange CentreRangeFor(glm::vec2 groundMin, glm::vec2 groundMax, glm::vec2 closestHalfView,
                                    float topBarGround);
  // The ground the objects' box and plane looks cover, with their children.
  static std::optional<CentreRange> GroundOf(const engine::SceneObject& object);

  const std::optional<CentreRange>& centreRange() const { return _centre; }

 private:
  void Rebuild();
  engine::Transform& Marker(engine::SceneObject*& marker, const char* name);

  // What the bounds were built for; a change rebuilds them.
  struct Built {
    const void* building = nullptr;
    const void* parking = nullptr;
    int evolution = -1;
    float aspect = 0.0f;
    bool operator==(const Built&) const = default;
  };
  Built _builtFor;
  std::optional<CentreRange> _centre;
  engine::SceneObject* _lower = nullptr;
  engine::SceneObject* _upper = nullptr;
};

}  // namespace input
