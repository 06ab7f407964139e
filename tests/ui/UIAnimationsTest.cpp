/*
 * Plays menu, row, page and group animations on bare UI objects and checks position, alpha and
 * active state at chosen moments. Each test builds its objects under the fixture's root, starts an
 * animation on the engine's tweens, then steps the engine in fixed 1/60 s frames, so a frame count
 * stands for an exact time. Checks on the frame where a phase ends pin the timing.
 */
#include "ui/UIAnimations.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiObject.h"

namespace {

using ui::UIAnimations;

constexpr float kFrame = 1.0f / 60.0f;

class UIAnimationsTest : public ::testing::Test {
 protected:
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  // The result of GetComponent is used unchecked, so the object must already carry a
  // UiCanvasGroup. The menu and page tests add none themselves and rely on the animation having
  // put one there.
  float Alpha(engine::ui::UiObject& group) { return group.GetComponent<engine::ui::UiCanvasGroup>()->alpha; }

  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the clock outlives the engine.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  engine::ui::UiObject root{"Menu"};
};

TEST_F(UIAnimationsTest, AMenusHeaderAndThreeBlocksTakeTheirStaggeredTimes) {
  engine::ui::UiObject& header = root.CreateChild("Header");
  std::vector<engine::ui::UiObject*> blocks;
  for (const char* name : {"A", "B", "C"}) blocks.push_back(&root.CreateChild(name));
  // A place other than zero shows that the hide is relative: 300 becomes 400 when hidden and must
  // come back to 300.
  for (auto* block : blocks) block->rect.anchoredPosition.y = 300;

  // Closed first: the header waits at +100, the blocks 100 lower, hidden.
  const engine::SequenceHandle hide = UIAnimations::HideMenu(engine.tweens(), header, blocks, 0.0f);
  RunFrames(4);  // the blocks' part starts at 0.05 s even at no duration
  EXPECT_FLOAT_EQ(header.rect.anchoredPosition.x, 100.0f);
  for (auto* block : blocks) {
    EXPECT_FLOAT_EQ(block->rect.anchoredPosition.y, 400.0f);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_EQ(Alpha(*block), 0.0f);
  }

  // The 0.2 s passed in is not the total: the last block starts at 0.15 s and takes 0.15 s, so the
  // whole runs 0.3 s, the 1 + 2 + 6 + 9 frames below.
  const engine::SequenceHandle show = UIAnimations::ShowMenu(engine.tweens(), header, blocks, 0.2f);
  // The header slides 0.05 s; the blocks start at 0.05, 0.1 and 0.15 and
  // each takes 0.15 s.
  EXPECT_NEAR(show.Duration(), 0.3f, 1e-5f);
  RunFrames(1);
  EXPECT_LT(header.rect.anchoredPosition.x, 0.0f) << "jumped to -100 and sliding in";
  EXPECT_FALSE(blocks[0]->activeSelf());
  RunFrames(2);  // 0.05 s: the header is in, the first block begins
  EXPECT_NEAR(header.rect.anchoredPosition.x, 0.0f, 1e-4f);
  EXPECT_TRUE(blocks[0]->activeSelf());
  EXPECT_FALSE(blocks[2]->activeSelf());
  RunFrames(6);  // 0.15 s: the third block begins
  EXPECT_TRUE(blocks[2]->activeSelf());
  RunFrames(9);  // 0.3 s
  EXPECT_FALSE(show.IsActive());
  for (auto* block : blocks) {
    EXPECT_NEAR(block->rect.anchoredPosition.y, 300.0f, 1e-3f);
    EXPECT_EQ(Alpha(*block), 1.0f);
    EXPECT_TRUE(block->GetComponent<engine::ui::UiCanvasGroup>()->interactable);
  }
}

TEST_F(UIAnimationsTest, AVerticalShowWithALayoutElementOpensItsRoomThenFadesIn) {
  root.AddComponent<engine::ui::UiLayoutGroup>();
  engine::ui::UiObject& row = root.CreateChild("Row");
  row.AddComponent<engine::ui::UiCanvasGroup>().alpha = 0.0f;  // as a hide leaves it
  auto& element = row.AddComponent<engine::ui::UiLayoutElement>();
  element.preferredWidth = 500;
  element.preferredHeight = 200;
  // The 0.1 s applies to each of the two phases: the first 6 frames open the height up to 200, the
  // next 6 raise alpha to 1.
  UIAnimations::ShowVerticalIn(engine.tweens(), row, 0.1f);
  RunFrames(1);
  EXPECT_LT(element.preferredHeight, 200.0f) << "collapsed at the start";
  EXPECT_EQ(Alpha(row), 0.0f);
  RunFrames(5);  // 0.1 s: the room is open, the fade begins
  EXPECT_FLOAT_EQ(element.preferredHeight, 200.0f);
  EXPECT_LT(Alpha(row), 0.2f);
  RunFrames(6);
  EXPECT_FLOAT_EQ(Alpha(row), 1.0f);
}

TEST_F(UIAnimationsTest, APageTurnCallsItsRefreshHalfWayAndEndsInPlace) {
  engine::ui::UiObject& page = root.CreateChild("Page");
  // Starting off zero shows that the turn is relative to the page's own place: 20 + 1000 = 1020 at
  // the middle, then back to 20.
  page.rect.anchoredPosition.x = 20;
  double refreshedAt = -1;
  const engine::SequenceHandle turn =
      UIAnimations::PaginateToLeft(engine.tweens(), page, 0.4f, [&] { refreshedAt = engine.time(); });
  EXPECT_NEAR(turn.Duration(), 0.4f, 1e-5f);
  RunFrames(12);
  EXPECT_NEAR(refreshedAt, 0.2, 1e-4);
  EXPECT_NEAR(page.rect.anchoredPosition.x, 1020.0f, 1e-3f) << "the new page waits on the right";
  RunFrames(12);
  EXPECT_NEAR(page.rect.anchoredPosition.x, 20.0f, 1e-3f);
  EXPECT_TRUE(page.activeSelf());
  EXPECT_FLOAT_EQ(Alpha(page), 1.0f);
}

TEST_F(UIAnimationsTest, GroupFadesLetTapsThroughWhileTheyRun) {
  engine::ui::UiObject& group = root.CreateChild("Bar");
  UIAnimations::HideGroupFadeOut(engine.tweens(), group, 0.1f);
  RunFrames(6);
  // The bar is made without a UiCanvasGroup, so the fade has to add it. The reference is kept
  // across the show, which must work on the same component for the later checks to hold.
  auto& canvasGroup = *group.GetComponent<engine::ui::UiCanvasGroup>();
  EXPECT_EQ(canvasGroup.alpha, 0.0f);
  EXPECT_FALSE(canvasGroup.blocksRaycasts);
  EXPECT_TRUE(group.activeSelf()) << "a fade keeps the object on";
  UIAnimations::ShowGroupFadeIn(engine.tweens(), group, 0.1f);
  RunFrames(3);
  EXPECT_FALSE(canvasGroup.blocksRaycasts);
  RunFrames(3);
  EXPECT_EQ(canvasGroup.alpha, 1.0f);
  EXPECT_TRUE(canvasGroup.blocksRaycasts);
}

}  // namespace
