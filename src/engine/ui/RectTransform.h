#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

// Where a UI object sits inside its parent's rectangle. Coordinates are
// y down, like the screen: anchor (0, 0) is the parent's top-left corner,
// (1, 1) its bottom-right. The anchors mark an area of the parent; the
// object's size is that area plus `sizeDelta`, and its pivot sits at the
// pivot's share of the area plus `anchoredPosition`. Scale and rotation
// (degrees, clockwise on screen) turn about the pivot.
struct RectTransform {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  glm::vec2 localScale{1.0f};
  float rotation = 0.0f;

  // Places the corners relative to the anchor area: `min` is the top-left
  // corner's offset from the area's top-left, `max` the bottom-right's from
  // the area's bottom-right (negative: inside).
  void SetOffsets(glm::vec2 min, glm::vec2 max);
  glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  // Fills the parent, inset by nothing.
  void Stretch();

  // The size this transform gets inside a parent rectangle of `parentSize`.
  glm::vec2 SizeIn(glm::vec2 parentSize) const;
  // From this object's local pixels (origin at the pivot) to the parent's
  // local pixels, given the parent's local rectangle (x, y, w, h).
  glm::mat3 ToParent(glm::vec4 parentRect) const;
  // This object's local rectangle inside a parent of `parentSize`.
  glm::vec4 LocalRect(glm::vec2 parentSize) const;
};

}  // namespace engine::ui
