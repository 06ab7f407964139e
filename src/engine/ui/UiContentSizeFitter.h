#pragma once

#include "engine/ui/UiComponent.h"

namespace engine::ui {

// Sizes its object to the preferred size of its content (a layout group or
// a text on the same object), per axis: a scroll view's content grows with
// its rows.
class UiContentSizeFitter : public UiComponent {
 public:
  bool fitWidth = false;
  bool fitHeight = true;

  void FitSelf(const UiCanvas& canvas) override;
};

}  // namespace engine::ui
