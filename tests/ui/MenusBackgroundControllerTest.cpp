/*
 * Tests the frame behind the menus: its header, footer and background, and the room it leaves for
 * the menus on screens with and without a notch. The fixture builds the parts as bare objects, and
 * each test puts a controller on them, calls Initialize with the screen and its insets, then shows
 * or hides the frame. Sizes and visibility change through the engine's tweens, so frames must run
 * before the end state can be checked.
 */
#include "ui/MenusBackgroundController.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"

namespace {

using Theme = ui::MenusBackgroundController::Theme;

// Top and bottom insets count together, and the limit itself is not a notch. Of 2400, five percent
// is 120: 60 + 60 stays without one, while 66 + 66 = 132 has one.
TEST(NotchRule, AnInsetOfMoreThanFivePercentOfTheHeightIsANotch) {
  struct Case {
    float top, bottom;
    bool notch;
  };
  for (const Case c :
       {Case{120, 0, false}, Case{130, 0, true}, Case{60, 60, false}, Case{66, 66, true}, Case{0, 0, false}}) {
    EXPECT_EQ(ui::MenusBackgroundController::DetectNotch({1080, 2400}, c.top, c.bottom), c.notch)
        << c.top << " + " << c.bottom;
  }
}

class MenusBackgroundTest : public ::testing::Test {
 protected:
  MenusBackgroundTest() {
    parts.header = &root.CreateChild("Header");
    parts.footer = &root.CreateChild("Footer");
    parts.menusBackground = &root.CreateChild("Background");
    parts.menusContainer = &root.CreateChild("Container");
    parts.headerBackground = &parts.header->AddComponent<engine::ui::UiImage>();
    parts.footerBackground = &parts.footer->AddComponent<engine::ui::UiImage>();
    parts.background = &parts.menusBackground->AddComponent<engine::ui::UiImage>();
    // The controller leaves the sprites alone when asked for the theme already in force, so the
    // light look has to be there from the start.
    parts.headerBackground->sprite = "tab_main_menu_light";
  }
  void RunFrames(int frames) {
    // Only the tick's time step moves the tweens on; the manual clock stands still.
    for (int i = 0; i < frames; ++i) engine.Tick(1.0f / 60.0f);
  }

  engine::ManualClock clock;
  // The engine is given the clock's address, so the clock is declared first and outlives it.
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  engine::ui::UiObject root{"Frame"};
  ui::MenusBackgroundController::Parts parts;
};

TEST_F(MenusBackgroundTest, WithoutANotchTheFrameMovesUpAndTheFooterKeepsNoHeight) {
  // The pair holds the header's open heights: 250 for the light theme and 330 for the dark one.
  ui::MenusBackgroundController frame(engine.tweens(), parts, {250, 330});
  frame.Initialize({1080, 1920}, 0, 0);
  EXPECT_FALSE(frame.HasNotch());
  EXPECT_EQ(parts.header->rect.anchoredPosition, glm::vec2(0, -100));
  EXPECT_EQ(parts.menusContainer->rect.OffsetMin(), glm::vec2(0, -100));
  EXPECT_EQ(parts.menusContainer->rect.OffsetMax(), glm::vec2(0, 0)) << "the menus still reach the bottom";
  frame.Show();
  RunFrames(15);
  EXPECT_NEAR(parts.header->rect.sizeDelta.y, 250.0f, 1e-3f);
  EXPECT_TRUE(parts.footer->activeSelf());
  EXPECT_NEAR(parts.footer->rect.sizeDelta.y, 0.0f, 1e-3f);
}

// The menus end above the gesture bar (their sheets run on under it) and
// the footer takes no height; at 1440 wide a reference unit is 4/3 of a
// pixel.
TEST_F(MenusBackgroundTest, WithANotchTheHeaderStaysAtTheTopAndTheMenusEndAboveTheGestureBar) {
  struct Case {
    glm::vec2 screen;
    float top, bottom, inset;
  };
  // The second screen is 1440 wide against a reference of 1080, so its bottom inset of 88 pixels
  // becomes 88 / (4/3) = 66 units, the same as on the first.
  for (const Case c : {Case{{1080, 2340}, 132, 66, 66}, Case{{1440, 3200}, 176, 88, 66}}) {
    SCOPED_TRACE(c.screen.x);
    ui::MenusBackgroundController frame(engine.tweens(), parts, {250, 330});
    frame.Initialize(c.screen, c.top, c.bottom);
    EXPECT_TRUE(frame.HasNotch());
    EXPECT_EQ(parts.header->rect.anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(parts.menusContainer->rect.OffsetMin(), glm::vec2(0, 0));
    EXPECT_NEAR(parts.menusContainer->rect.OffsetMax().y, -c.inset, 1e-3f);
    frame.Show();
    RunFrames(15);
    EXPECT_NEAR(parts.footer->rect.sizeDelta.y, 0.0f, 1e-3f);
    // The next case puts another controller on the same parts, so this one must have finished
    // moving them.
    frame.Hide();
    RunFrames(15);
  }
}

// Closed, the frame leaves nothing on screen: its header at the normal
// height would be a strip over the world in the notch.
TEST_F(MenusBackgroundTest, AClosedFrameShowsNoPartOfItself) {
  ui::MenusBackgroundController frame(engine.tweens(), parts, {250, 330});
  frame.Initialize({1080, 2340}, 132, 66);
  // A number here is the duration, and zero closes the frame without an animation; one tick later
  // the parts are inactive.
  frame.Hide(0.0f);
  RunFrames(1);
  for (const auto* part : {parts.header, parts.footer, parts.menusBackground}) {
    EXPECT_FALSE(part->activeSelf()) << part->name;
  }
  frame.Show();
  RunFrames(15);
  EXPECT_TRUE(parts.header->activeSelf());
  frame.Hide();
  RunFrames(15);
  EXPECT_FALSE(parts.header->activeSelf());
}

TEST_F(MenusBackgroundTest, ADarkMenuClosedWithLightKeepsItsDarkLookUntilTheCloseEnds) {
  ui::MenusBackgroundController frame(engine.tweens(), parts, {250, 330});
  frame.Initialize({1080, 1920}, 0, 0);
  frame.Show(Theme::Light);
  EXPECT_EQ(parts.headerBackground->sprite, "tab_main_menu_light") << "the theme in force: nothing changes";
  frame.Transition(Theme::Dark);
  // Checked before any frame runs: a transition swaps the sprites and the tint at once.
  EXPECT_EQ(parts.headerBackground->sprite, "tab_main_menu_dark");
  EXPECT_EQ(parts.footerBackground->sprite, "tab_main_menu_inverse_dark");
  EXPECT_EQ(parts.background->tint.r, 0.5f);
  EXPECT_EQ(frame.expandedHeaderSize(), 330.0f);
  RunFrames(15);
  frame.Hide(Theme::Light);
  // After 6 frames, 0.1 s, the close is still under way. The 7 more below bring it to about 0.22
  // s, by which time it has ended and the light look is back.
  RunFrames(6);
  EXPECT_EQ(parts.headerBackground->sprite, "tab_main_menu_dark");
  RunFrames(7);
  EXPECT_EQ(parts.headerBackground->sprite, "tab_main_menu_light");
  EXPECT_EQ(parts.background->tint.r, 1.0f);
  EXPECT_FALSE(parts.menusBackground->activeSelf());
  EXPECT_FALSE(frame.IsBackgroundShown());
}

TEST_F(MenusBackgroundTest, AShowDuringAHideTakesOver) {
  ui::MenusBackgroundController frame(engine.tweens(), parts, {250, 330});
  frame.Initialize({1080, 1920}, 0, 0);
  frame.Show();
  RunFrames(15);
  frame.Hide();
  RunFrames(6);
  frame.Show();
  // Longer than a whole close, which is over within 13 frames in the test above, so a hide that
  // was still running would have switched the background off by now.
  RunFrames(20);
  EXPECT_TRUE(parts.menusBackground->activeSelf()) << "the stopped hide does not put it away";
  EXPECT_NEAR(parts.header->rect.sizeDelta.y, 250.0f, 1e-3f);
}

}  // namespace
