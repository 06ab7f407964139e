#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiComponent.h"

namespace engine::ui {

// A text label: wrapped at word boundaries to its width, aligned inside its
// rectangle, and, with best fit, drawn at the largest size between
// `minSize` and `maxSize` at which it fits. Text too long even at the
// minimum wraps further and runs past the bottom rather than being cut.
// Sizes are reference pixels.
class UiText : public UiComponent {
 public:
  enum class HorizontalAlign { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  std::string text;
  FontFace face = FontFace::Body;
  float fontSize = 40.0f;
  bool bestFit = false;
  float minSize = 32.0f;
  float maxSize = 40.0f;
  bool wrap = true;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  glm::vec4 color{0.18f, 0.204f, 0.251f, 1.0f};
  float outlineWidth = 0.0f;
  glm::vec4 outlineColor{0.0f};
  UiShadow shadow;
  bool raycastTarget = false;

  struct Arranged {
    float size = 0.0f;              // reference pixels
    std::vector<UiTextLine> lines;  // origins in local pixels
    bool fits = true;
  };
  // The lines as they draw in the current rectangle, with the size chosen.
  const Arranged& Arrange(const TextMeasurer& measurer) const;

  bool IsRaycastTarget() const override { return raycastTarget; }
  void Draw(UiDrawContext& context) const override;
  // Unwrapped: the widest line and the lines' height at the largest size.
  std::optional<glm::vec2> PreferredSize(const TextMeasurer& measurer) const override;

 private:
  struct CacheKey {
    std::string text;
    glm::vec2 box{0.0f};
    float pixels = 0.0f;
    float fontSize = 0.0f, minSize = 0.0f, maxSize = 0.0f;
    bool bestFit = false, wrap = false;
    int face = 0, horizontal = 0, vertical = 0;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey KeyNow() const;

  mutable CacheKey _cachedKey;
  mutable Arranged _cached;
  mutable bool _hasCache = false;
};

}  // namespace engine::ui
