/*
 * Sizes the text placed in the world and picks the plate behind it, without keeping any state.
 * PlateColor rates both plates with Contrast, which compares Luminance values taken after each
 * sRGB channel is made linear.
 */
#include "app/WorldLabelLook.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

constexpr glm::vec4 kDarkPlate{0.12f, 0.14f, 0.18f, 0.82f};
constexpr glm::vec4 kLightPlate{1.0f, 1.0f, 1.0f, 0.9f};

}  // namespace

float WorldLabelLook::LetterHeight(float worldHeight, float pixelsPerUnit, float screenWidth) {
  if (pixelsPerUnit <= 0.0f) return worldHeight;
  // On a 540-pixel-wide screen the minimum is 20 pixels; at 50 pixels per unit that is 0.4 units,
  // so an asked 0.3 becomes 0.4.
  const float minimumPixels = kMinimumReferencePixels * screenWidth / kReferenceWidth;
  return std::max(worldHeight, minimumPixels / pixelsPerUnit);
}

float WorldLabelLook::Luminance(const glm::vec3& color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float WorldLabelLook::Contrast(const glm::vec3& a, const glm::vec3& b) {
  const float la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the divisor above zero for black; black against white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec4 WorldLabelLook::PlateColor(const glm::vec4& textColor) {
  const glm::vec3 letters(textColor);
  // Plate opacity does not count here, and a tie goes to the dark plate.
  return Contrast(letters, glm::vec3(kDarkPlate)) >= Contrast(letters, glm::vec3(kLightPlate)) ? kDarkPlate
                                                                                               : kLightPlate;
}

}  // namespace app
