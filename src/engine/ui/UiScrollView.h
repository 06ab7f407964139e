#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine::ui {

// A viewport that scrolls its `content` child by dragging: the content
// follows the finger, keeps gliding after a fling and slows down, and past
// an edge it stretches (Elastic, then springs back) or stops (Clamped).
// The viewport masks the content; give its object a UiMask. Positions are
// the content's anchored position in reference pixels.
class UiScrollView : public UiComponent,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  UiObject* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the elastic spring takes to bring the content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;

  glm::vec2 velocity() const { return _velocity; }
  bool dragging() const { return _dragging; }
  // How far the content must move to be back inside its limits (zero when
  // it is inside).
  glm::vec2 OutOfBounds() const { return Offset(glm::vec2(0.0f)); }

  // Catches pointers over the viewport's empty parts too.
  bool IsRaycastTarget() const override { return true; }
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void Update(float deltaTime) override;

 private:
  glm::vec2 Offset(glm::vec2 delta) const;
  glm::vec2 Mask(glm::vec2 v) const { return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f}; }
  void SetContentPosition(glm::vec2 position);
  glm::vec2 ContentPosition() const;

  bool _dragging = false;
  glm::vec2 _pointerStart{0.0f};
  glm::vec2 _contentStart{0.0f};
  glm::vec2 _velocity{0.0f};
  glm::vec2 _previousPosition{0.0f};
  bool _hasPrevious = false;
};

}  // namespace engine::ui
