#pragma once

#include "engine/ui/UiComponent.h"

namespace engine::ui {

// A rounded rectangle with a rim and a soft shadow, drawn by the shader.
// Sizes are reference pixels.
class UiPanel : public UiComponent {
 public:
  glm::vec4 color{1.0f};
  float cornerRadius = 28.0f;
  float rimWidth = 0.0f;
  glm::vec4 rimColor{0.0f};
  UiShadow shadow;
  bool raycastTarget = true;

  bool IsRaycastTarget() const override { return raycastTarget; }
  void Draw(UiDrawContext& context) const override;
};

}  // namespace engine::ui
