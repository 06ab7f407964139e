#pragma once

#include <glm/glm.hpp>

namespace app {

// How a text in the world reads on a phone: never smaller on the screen
// than the top bar's small text (40 reference pixels of a 1080-wide
// screen), on a plate that contrasts with its letters whatever lies behind.
struct WorldLabelLook {
  static constexpr float kMinimumReferencePixels = 40.0f;
  static constexpr float kReferenceWidth = 1080.0f;

  // The letters' height in world units: the asked one, or larger when it
  // would be drawn below the minimum at `pixelsPerUnit` on a screen
  // `screenWidth` pixels wide.
  static float LetterHeight(float worldHeight, float pixelsPerUnit, float screenWidth);
  // Dark letters get a light plate, light ones a dark plate.
  static glm::vec4 PlateColor(const glm::vec4& textColor);
  // Relative luminance (sRGB) and the contrast ratio of two colours.
  static float Luminance(const glm::vec3& color);
  static float Contrast(const glm::vec3& a, const glm::vec3& b);
};

}  // namespace app
