/*
 * Computes size, local rectangle and parent matrix from the fields on each call; nothing is
 * cached.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

// Uses the current pivot, so set that first. With min 10, max -10 and pivot 0.5, sizeDelta is -20
// and anchoredPosition 0.
void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  SetOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
}

// Anchors 0 to 1 in a parent of 200 with sizeDelta -20 give 180.
glm::vec2 RectTransform::SizeIn(glm::vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }

glm::vec4 RectTransform::LocalRect(glm::vec2 parentSize) const {
  const glm::vec2 size = SizeIn(parentSize);
  // The origin is the pivot: size 180 with pivot 0.5 starts at -90.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::mat3 RectTransform::ToParent(glm::vec4 parentRect) const {
  const glm::vec2 parentOrigin(parentRect.x, parentRect.y);
  const glm::vec2 parentSize(parentRect.z, parentRect.w);
  const glm::vec2 areaMin = parentOrigin + anchorMin * parentSize;
  const glm::vec2 areaSize = (anchorMax - anchorMin) * parentSize;
  // This point becomes the translation, so rotation and scale leave it in place.
  const glm::vec2 pivotAt = areaMin + areaSize * pivot + anchoredPosition;
  const float radians = glm::radians(rotation);
  const float c = std::cos(radians), s = std::sin(radians);
  // Columns: x axis, y axis, translation. With y down a positive angle
  // turns clockwise on screen.
  return glm::mat3(glm::vec3(c * localScale.x, s * localScale.x, 0.0f),
                   glm::vec3(-s * localScale.y, c * localScale.y, 0.0f), glm::vec3(pivotAt, 1.0f));
}

}  // namespace engine::ui
