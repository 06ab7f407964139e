/*
 * Scrolls a content object under a viewport by writing its anchoredPosition. A drag places the
 * content relative to where the pointer started, while Update measures the speed of that movement;
 * after release Update coasts on that speed or springs the content back from past an edge. Both
 * rely on Offset, the shift that would bring the content back within bounds.
 */
#include "engine/ui/UiScrollView.h"

#include <cmath>

#include "engine/ui/UiObject.h"

namespace engine::ui {
namespace {

constexpr float kSettlePixels = 0.05f;

// How far content dragged `over` past an edge shows: less the further it goes.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Approaches viewSize as `over` grows and keeps its sign: 100 past the edge of a 500 view shows
  // as about 49.5.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Close to exp(-x) without calling it: x = 1 gives about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

glm::vec2 UiScrollView::ContentPosition() const { return content ? content->rect.anchoredPosition : glm::vec2(0.0f); }

void UiScrollView::SetContentPosition(glm::vec2 position) {
  if (!content) return;
  const glm::vec2 current = content->rect.anchoredPosition;
  content->rect.anchoredPosition = {horizontal ? position.x : current.x, vertical ? position.y : current.y};
}

glm::vec2 UiScrollView::Offset(glm::vec2 delta) const {
  if (!content || movementType == MovementType::Unrestricted) return glm::vec2(0.0f);
  const glm::vec4 view = object().localRect();
  const glm::vec4 inner = content->localRect();
  // The content's top-left corner in the viewport's pixels, after `delta`.
  const glm::mat3 toParent = content->rect.ToParent(view);
  const glm::vec2 corner = glm::vec2(toParent * glm::vec3(inner.x, inner.y, 1.0f)) + delta;
  glm::vec2 offset(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // For a view from 0 to 500 and content of 800, the corner may lie from -300 to 0; at -350 the
    // offset is 50.
    const float viewStart = view[axis], viewSize = view[axis + 2], contentSize = inner[axis + 2];
    // Content smaller than the view rests at its start.
    const float lowest = contentSize < viewSize ? viewStart : viewStart + viewSize - contentSize;
    if (corner[axis] > viewStart)
      offset[axis] = viewStart - corner[axis];
    else if (corner[axis] < lowest)
      offset[axis] = lowest - corner[axis];
  }
  return Mask(offset);
}

void UiScrollView::OnInitializePotentialDrag(PointerEventData&) { _velocity = glm::vec2(0.0f); }

void UiScrollView::OnBeginDrag(PointerEventData& e) {
  _dragging = true;
  _pointerStart = object().ScreenToLocal(e.position);
  _contentStart = ContentPosition();
}

void UiScrollView::OnDrag(PointerEventData& e) {
  if (!_dragging || !content) return;
  const glm::vec2 pointerDelta = Mask(object().ScreenToLocal(e.position) - _pointerStart);
  glm::vec2 position = _contentStart + pointerDelta;
  const glm::vec2 offset = Offset(position - ContentPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const glm::vec4 view = object().localRect();
    // The offset has already put the content on the edge; this lets part of the overshoot show
    // again. Dragged 100 past the start of a 500 view, the offset is -100 and the content ends
    // about 49.5 beyond.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.z);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.w);
  }
  SetContentPosition(position);
}

void UiScrollView::OnEndDrag(PointerEventData&) { _dragging = false; }

void UiScrollView::Update(float deltaTime) {
  if (!content || deltaTime <= 0.0f) return;
  const glm::vec2 offset = Offset(glm::vec2(0.0f));
  glm::vec2 position = ContentPosition();
  if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = _velocity[axis];
        const float target = position[axis] + offset[axis];
        position[axis] = SmoothDamp(position[axis], target, speed, elasticity, deltaTime);
        _velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
        // The spring only approaches its rest: settle once it is a fraction of a pixel away.
        if (_velocity[axis] == 0.0f && std::abs(target - position[axis]) < kSettlePixels) position[axis] = target;
      } else if (inertia) {
        // The rate is the share of speed left after one second, so frame length does not change
        // the decay: at 0.25, half a second leaves 0.5 and two such steps leave 0.25.
        _velocity[axis] *= std::pow(decelerationRate, deltaTime);
        if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
        position[axis] += _velocity[axis] * deltaTime;
      } else {
        _velocity[axis] = 0.0f;
      }
    }
    // Asked again because the step above moved the position after the first offset was taken.
    if (movementType == MovementType::Clamped) position += Offset(position - ContentPosition());
    SetContentPosition(position);
  }
  if (_dragging && inertia && _hasPrevious) {
    const glm::vec2 measured = (ContentPosition() - _previousPosition) / deltaTime;
    // Blending evens out jumpy frames: at 1/60 s the new measure weighs about 0.17, and the min
    // stops it passing 1 on frames over 0.1 s.
    _velocity = glm::mix(_velocity, Mask(measured), std::min(deltaTime * 10.0f, 1.0f));
  }
  // Recorded on frames without a drag too, so the first frame of a drag has a recent position to
  // measure from.
  _previousPosition = ContentPosition();
  _hasPrevious = true;
}

}  // namespace engine::ui
