#pragma once

#include "engine/ui/UiComponent.h"

namespace engine::ui {

// Cuts its subtree to its own rectangle, for drawing and for hits (a scroll
// view's viewport). Axis-aligned: rotate nothing that masks.
class UiMask final : public UiComponent {};

}  // namespace engine::ui
