#pragma once

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// Fills its parent less the canvas's safe-area insets: put bars and menus
// under an object with this so a notch or gesture bar covers none of them.
class UiSafeArea : public UiComponent {
 public:
  void FitSelf(const UiCanvas& canvas) override {
    RectTransform& rect = object().rect;
    rect.anchorMin = glm::vec2(0.0f);
    rect.anchorMax = glm::vec2(1.0f);
    rect.SetOffsets({0.0f, canvas.safeTop()}, {0.0f, -canvas.safeBottom()});
  }
};

}  // namespace engine::ui
