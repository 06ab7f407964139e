#pragma once

#include "engine/ui/UiComponent.h"

namespace engine::ui {

// One alpha for a whole subtree, and whether the subtree takes pointer
// events (a fading toast passes taps through to what lies behind it).
class UiCanvasGroup final : public UiComponent {
 public:
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool interactable = true;
};

}  // namespace engine::ui
