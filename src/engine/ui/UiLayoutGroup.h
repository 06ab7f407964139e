#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace engine::ui {

class UiObject;
class UiLayoutElement;

// Places the active children in a row (Horizontal) or a column (Vertical)
// from the top-left, inside the padding, `spacing` apart, each at its
// preferred size; the cross axis is the child's preferred size or, with
// `controlCrossSize`, the whole inner size. Room left on the main axis goes
// to children with a flexible size, else `childAlignment` places the run.
class UiLayoutGroup : public UiComponent {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Alignment { Start, Center, End };

  Axis axis = Axis::Vertical;
  glm::vec4 padding{0.0f};  // left, top, right, bottom
  float spacing = 0.0f;
  Alignment childAlignment = Alignment::Start;
  bool controlCrossSize = true;

  // An object's preferred size in reference pixels: its layout element's
  // figures, else its content's (text, a nested group), else its own size.
  static glm::vec2 PreferredSizeOf(const UiObject& object, const TextMeasurer& measurer);
  static bool TakesPart(const UiObject& child);

  std::optional<glm::vec2> PreferredSize(const TextMeasurer& measurer) const override;
  void ArrangeChildren(const UiCanvas& canvas) override;

 private:
  struct Part {
    UiObject* child = nullptr;
    const UiLayoutElement* element = nullptr;
    glm::vec2 size{0.0f};
  };
  // Kept between frames: the canvas arranges every group every frame.
  std::vector<Part> _parts;
};

}  // namespace engine::ui
