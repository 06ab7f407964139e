#include "app/WorldLabelLook.h"

#include <gtest/gtest.h>

namespace {

// The shipped opening view: orthographic size 16 on a 960-high window is
// 30 pixels per world unit.
TEST(WorldLabelLookTest, LabelsNeverDrawBelowTheTopBarsSmallText) {
  const struct {
    float worldHeight, pixelsPerUnit, screenWidth, expected;
  } kCases[] = {
      {0.42f, 30.0f, 540.0f, 20.0f / 30.0f},   // a shop sign at the opening view: lifted to 20 px
      {0.7f, 30.0f, 540.0f, 0.7f},             // the market's name: 21 px already
      {0.35f, 30.0f, 1080.0f, 40.0f / 30.0f},  // a phone twice as wide: 40 px
      {0.42f, 68.6f, 540.0f, 0.42f},           // zoomed in: the letters' own size
      {0.42f, 0.0f, 540.0f, 0.42f},            // no projection known: unchanged
  };
  for (const auto& c : kCases) {
    const float height = app::WorldLabelLook::LetterHeight(c.worldHeight, c.pixelsPerUnit, c.screenWidth);
    EXPECT_NEAR(height, c.expected, 1e-5f) << c.worldHeight << " at " << c.pixelsPerUnit;
    if (c.pixelsPerUnit > 0) {
      EXPECT_GE(height * c.pixelsPerUnit + 1e-3f, 40.0f * c.screenWidth / 1080.0f);
    }
  }
}

TEST(WorldLabelLookTest, EveryTemplateColourGetsAPlateItContrastsWith) {
  // The sign colours of the shipped templates, dark and light.
  const glm::vec4 kColours[] = {{1.0f, 0.922f, 0.231f, 1}, {0.365f, 0.251f, 0.216f, 1}, {1, 1, 1, 1},
                                {1.0f, 0.322f, 0.322f, 1}, {0.682f, 0.835f, 0.506f, 1}, {0.99f, 0.894f, 0.925f, 1}};
  for (const glm::vec4& colour : kColours) {
    const glm::vec4 plate = app::WorldLabelLook::PlateColor(colour);
    EXPECT_GE(app::WorldLabelLook::Contrast(glm::vec3(colour), glm::vec3(plate)), 4.5f)
        << colour.r << "," << colour.g << "," << colour.b;
    EXPECT_GE(plate.a, 0.8f);
  }
}

}  // namespace
