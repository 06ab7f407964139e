#pragma once

#include <string>

#include "engine/ui/UiComponent.h"

namespace engine::ui {

// A sprite from the atlas by name: tinted, 9-sliced by `border` (sprite
// pixels: left, bottom, right, top) and filled horizontally or radially
// for progress bars and timers.
class UiImage : public UiComponent {
 public:
  std::string sprite;
  glm::vec4 tint{1.0f};
  glm::vec4 border{0.0f};
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  bool raycastTarget = true;

  bool IsRaycastTarget() const override { return raycastTarget; }
  void Draw(UiDrawContext& context) const override;
};

}  // namespace engine::ui
