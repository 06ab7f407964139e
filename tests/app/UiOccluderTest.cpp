#include "app/UiRenderer.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace {

using app::UiRenderer;
using engine::ui::UiDrawCommand;
using engine::ui::UiDrawList;

const glm::ivec2 kScreen(540, 960);

UiDrawCommand Panel(glm::vec4 rect, float radius = 10, glm::vec4 color = glm::vec4(1)) {
  UiDrawCommand command;
  command.kind = UiDrawCommand::Kind::Panel;
  command.rect = rect;
  command.panel.color = color;
  command.panel.cornerRadius = radius;
  return command;
}

UiDrawCommand Image(glm::vec4 rect, const char* sprite) {
  UiDrawCommand command;
  command.kind = UiDrawCommand::Kind::Image;
  command.rect = rect;
  command.image.sprite = sprite;
  return command;
}

// The world is left out, and big quads are cut, under these rectangles: one
// that reaches past the opaque colour leaves a hole in the picture.
TEST(UiOccluderTest, OnlyTheOpaqueInsidesOfPanelsAndPlainRectanglesCover) {
  UiDrawList list;
  list.commands.push_back(Panel({100, 200, 300, 100}, 10));  // inset by radius + 2
  UiDrawCommand rimmed = Panel({10.5f, 10.5f, 100, 100}, 4);
  rimmed.panel.rimWidth = 3;  // inset by radius + rim + 2, rounded inwards
  list.commands.push_back(rimmed);
  list.commands.push_back(Image({0, 900, 540, 60}, ""));  // a plain rectangle: one pixel in
  list.commands.push_back(Panel({0, 0, 540, 960}, 0, {1, 1, 1, 0.9f}));
  UiDrawCommand faded = Panel({0, 0, 540, 960}, 0);
  faded.alpha = 0.5f;
  list.commands.push_back(faded);
  UiDrawCommand turned = Panel({0, 0, 200, 200}, 0);
  turned.toScreen = glm::mat3(glm::vec3(0.8f, 0.6f, 0), glm::vec3(-0.6f, 0.8f, 0), glm::vec3(0, 0, 1));
  list.commands.push_back(turned);
  list.commands.push_back(Image({0, 0, 540, 960}, "menus_background"));  // texels may be see-through
  UiDrawCommand filling = Image({0, 0, 540, 960}, "");
  filling.image.fill = engine::ui::FillMethod::Horizontal;
  list.commands.push_back(filling);
  list.commands.push_back(Panel({0, 0, 20, 20}, 10));  // nothing left inside its corners

  const auto occluders = UiRenderer::Occluders(list, kScreen);
  ASSERT_EQ(occluders.size(), 3u);
  EXPECT_EQ(occluders[0].command, 0u);
  EXPECT_EQ(occluders[0].rect, glm::vec4(112, 212, 276, 76));
  EXPECT_EQ(occluders[1].command, 1u);
  EXPECT_EQ(occluders[1].rect, glm::vec4(20, 20, 81, 81)) << "19.5 .. 101.5 rounds in to 20 .. 101";
  EXPECT_EQ(occluders[2].command, 2u);
  EXPECT_EQ(occluders[2].rect, glm::vec4(1, 901, 538, 58));
}

TEST(UiOccluderTest, ClipsAndScalesBoundWhatIsCovered) {
  UiDrawList list;
  UiDrawCommand clip;
  clip.kind = UiDrawCommand::Kind::PushClip;
  clip.clip = {0, 300, 540, 200};
  list.commands.push_back(clip);
  list.commands.push_back(Panel({0, 0, 540, 960}, 0));
  UiDrawCommand pop;
  pop.kind = UiDrawCommand::Kind::PopClip;
  list.commands.push_back(pop);
  UiDrawCommand scaled = Panel({0, 0, 100, 50}, 0);
  scaled.toScreen = glm::mat3(glm::vec3(2, 0, 0), glm::vec3(0, 2, 0), glm::vec3(10, 20, 1));
  list.commands.push_back(scaled);

  const auto occluders = UiRenderer::Occluders(list, kScreen);
  ASSERT_EQ(occluders.size(), 2u);
  EXPECT_EQ(occluders[0].rect, glm::vec4(2, 300, 536, 200)) << "cut to its scroll view";
  EXPECT_EQ(occluders[1].rect, glm::vec4(12, 22, 196, 96)) << "after the pop, on the screen's scale";
}

// A sprite covers where its opaque texels land once stretched or sliced,
// half a texel in (bilinear filtering mixes in the neighbour beyond).
TEST(UiOccluderTest, LargeSpritesCoverWhereTheirOpaqueTexelsLand) {
  UiRenderer::OpaqueInsides sprites;
  sprites["header"] = {{96, 96}, {1, 0, 94, 76}};  // see-through edge columns and bottom rows
  UiDrawList list;
  UiDrawCommand sliced = Image({0, -50, 540, 230}, "header");
  sliced.image.border = {32, 32, 32, 32};  // the bottom rows stay in the unstretched border
  list.commands.push_back(sliced);
  list.commands.push_back(Image({0, 300, 480, 480}, "header"));  // stretched five times
  UiDrawCommand fitted = Image({0, 0, 540, 960}, "header");
  fitted.image.preserveAspect = true;
  list.commands.push_back(fitted);
  UiDrawCommand filling = Image({0, 0, 540, 960}, "header");
  filling.image.fill = engine::ui::FillMethod::Horizontal;
  list.commands.push_back(filling);
  list.commands.push_back(Image({0, 0, 100, 100}, "header"));            // an icon: too small to pay for the cuts
  list.commands.push_back(Image({0, 0, 540, 960}, "menus_background"));  // no opaque middle

  const auto occluders = UiRenderer::Occluders(list, kScreen, sprites);
  ASSERT_EQ(occluders.size(), 2u);
  EXPECT_EQ(occluders[0].command, 0u);
  EXPECT_EQ(occluders[0].rect, glm::vec4(2, 0, 536, 159)) << "1.5 .. 538.5 by -49.5 .. 159.5, cut to the screen";
  EXPECT_EQ(occluders[1].command, 1u);
  EXPECT_EQ(occluders[1].rect, glm::vec4(8, 303, 464, 374)) << "7.5 .. 472.5 by 302.5 .. 677.5";
  EXPECT_TRUE(UiRenderer::Occluders(list, kScreen).empty()) << "without the atlas's opaque sprites";
}

}  // namespace
