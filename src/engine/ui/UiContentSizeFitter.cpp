/*
 * Sizes an object to its content, axis by axis, taking the first preferred size that one of its
 * components reports.
 */
#include "engine/ui/UiContentSizeFitter.h"

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

void UiContentSizeFitter::FitSelf(const UiCanvas& canvas) {
  UiObject& self = object();
  glm::vec2 preferred = self.rect.sizeDelta;
  for (const auto& component : self.components()) {
    if (auto size = component->PreferredSize(canvas.measurer())) {
      preferred = *size;
      break;
    }
  }
  const glm::vec2 parentSize = self.parent() ? self.parent()->size() : canvas.root().size();
  const glm::vec2 area = (self.rect.anchorMax - self.rect.anchorMin) * parentSize;
  // Only what the anchors do not span goes into sizeDelta: 300 preferred over a span of 200 stores
  // 100.
  if (fitWidth) self.rect.sizeDelta.x = preferred.x - area.x;
  if (fitHeight) self.rect.sizeDelta.y = preferred.y - area.y;
}

}  // namespace engine::ui
