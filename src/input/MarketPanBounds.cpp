/*
 * Works out how far the camera may pan from the ground the standing buildings cover, and gives the
 * result to the movement controller as two marker transforms. Update compares a small key of
 * inputs and runs Rebuild only when it has changed. Rebuild joins the footprints found by
 * GroundOf, lets CentreRangeFor shrink them by the closest view, and shifts the result from the
 * ground up to the camera. `movement` and `zoom` have to be assigned first, as Rebuild returns
 * early without them.
 */
#include "input/MarketPanBounds.h"

#include <algorithm>
#include <cmath>

#include "agents/MarketAccess.h"
#include "agents/MarketVisualModel.h"
#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GroundFootprint.h"
#include "engine/SceneObject.h"
#include "input/CameraMovementController.h"
#include "input/CameraZoomController.h"
#include "input/MathUtil.h"

namespace input {
namespace {

constexpr float kReferenceHeight = 1920.0f;

void Grow(std::optional<MarketPanBounds::CentreRange>& range, glm::vec2 min, glm::vec2 max) {
  // The first rectangle is taken as it is; merging it into a zeroed range would pull the world's
  // origin into the bounds.
  if (!range) {
    range = MarketPanBounds::CentreRange{min, max};
    return;
  }
  range->min = glm::min(range->min, min);
  range->max = glm::max(range->max, max);
}

void Collect(const engine::SceneObject& object, std::optional<MarketPanBounds::CentreRange>& range) {
  // An inactive object hides its whole subtree, so its children are not visited either.
  if (!object.activeSelf()) return;
  if (auto footprint = engine::GroundFootprint::Of(object)) Grow(range, footprint->min(), footprint->max());
  for (const engine::Transform* child : object.transform.children()) Collect(child->gameObject(), range);
}

}  // namespace

MarketPanBounds::CentreRange MarketPanBounds::CentreRangeFor(glm::vec2 groundMin, glm::vec2 groundMax,
                                                             glm::vec2 closestHalfView, float topBarGround) {
  // With ground 0..20 and a half view of 4 the centre may travel 4..16. With ground 0..6 the edges
  // cross at 4..2, so the loop below pins the range about the middle, 3, as 2.5..3.5.
  CentreRange range{groundMin + closestHalfView, groundMax - closestHalfView};
  // The far edge may come down to just under the top bar.
  range.max.y += topBarGround;
  for (int axis = 0; axis < 2; ++axis) {
    // Narrower than the view: the view stays about the middle (a little
    // room, as the panning needs its bounds apart).
    if (range.min[axis] + 2 * kPinnedSlack > range.max[axis]) {
      const float middle = (range.min[axis] + range.max[axis]) * 0.5f;
      range.min[axis] = middle - kPinnedSlack;
      range.max[axis] = middle + kPinnedSlack;
    }
  }
  return range;
}

std::optional<MarketPanBounds::CentreRange> MarketPanBounds::GroundOf(const engine::SceneObject& object) {
  std::optional<CentreRange> range;
  Collect(object, range);
  return range;
}

engine::Transform& MarketPanBounds::Marker(engine::SceneObject*& marker, const char* name) {
  // In the world, not under the camera: the markers must stay put as it moves.
  if (!marker) marker = &engine().scene().CreateObject(name);
  return marker->transform;
}

void MarketPanBounds::Update(float) {
  const economy::MarketView* view = agents::MarketAccess::View();
  const engine::Camera* camera = movement ? movement->CurrentCamera() : nullptr;
  const Built now{agents::MarketAccess::Building(), agents::MarketAccess::Parking(), view ? view->evolution : -1,
                  camera ? camera->aspect() : 0.0f};
  if (now == _builtFor) return;
  _builtFor = now;
  Rebuild();
}

void MarketPanBounds::Rebuild() {
  const engine::Camera* camera = movement ? movement->CurrentCamera() : nullptr;
  if (!camera || !zoom) return;
  std::optional<CentreRange> ground;
  // The two models have different types; the casts to their common base let one loop handle both,
  // and a null stays null.
  for (const engine::Component* part : {static_cast<const engine::Component*>(agents::MarketAccess::Building()),
                                        static_cast<const engine::Component*>(agents::MarketAccess::Parking())}) {
    if (!part) continue;
    if (auto covered = GroundOf(part->gameObject())) Grow(ground, covered->min, covered->max);
  }
  if (!ground) {
    // Nothing stands: the scene's own markers hold.
    _centre.reset();
    movement->priorityBound1 = movement->priorityBound2 = nullptr;
    return;
  }
  // The forward vector's y is minus the sine of the downward angle, 0.766 at 50°. The floor of 0.1
  // keeps the divisions below finite for a camera that looks almost level.
  const float tilt = std::max(0.1f, -camera->transform().forward().y);
  const glm::vec2 closest(zoom->_zoom.x * camera->aspect(), zoom->_zoom.x / tilt);
  // The bar is measured at the widest zoom, where it hides the most ground. For a widest size of
  // 16 at 50° that is 2 × 16 × 180 / 1920 = 3 units of view height, or about 3.9 along the ground.
  const float topBar = 2.0f * zoom->_zoom.y * (kTopBarReference / kReferenceHeight) / tilt;
  _centre = CentreRangeFor(ground->min, ground->max, closest, topBar);

  // The markers bound the camera itself: the centre's range moved by the
  // camera's offset from the ground point it looks at.
  const glm::vec2 centreOfScreen(static_cast<float>(camera->pixelWidth()) * 0.5f,
                                 static_cast<float>(camera->pixelHeight()) * 0.5f);
  const glm::vec3 looked = MathUtil::GetPointInPlane(*camera, centreOfScreen, movement->plane);
  const glm::vec3 offset = camera->transform().position() - looked;
  Marker(_lower, "priorityBound1").SetPosition(glm::vec3(_centre->min.x, 0.0f, _centre->min.y) + offset);
  Marker(_upper, "priorityBound2").SetPosition(glm::vec3(_centre->max.x, 0.0f, _centre->max.y) + offset);
  movement->priorityBound1 = &_lower->transform;
  movement->priorityBound2 = &_upper->transform;
}

}  // namespace input
