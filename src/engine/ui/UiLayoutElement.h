#pragma once

#include "engine/ui/UiComponent.h"

namespace engine::ui {

// What a layout group gives this object: its preferred size (negative: ask
// the object's content, else keep its own size), a share of the room left
// over, or nothing at all (`ignoreLayout`: placed by its own transform).
class UiLayoutElement final : public UiComponent {
 public:
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = 0.0f;
  float flexibleHeight = 0.0f;
  bool ignoreLayout = false;
};

}  // namespace engine::ui
