/*
 * Drives the widgets by calling their pointer, move and submit handlers directly, then checks the
 * state, notifications and drawing that follow. ScrollFixture reads a small list layout, and its
 * Drag and Run play a finger and 60 frames a second against the scroll view; the other tests build
 * their objects in code. Where positions on screen matter, the canvas is laid out before the
 * handlers run, and once more before bounds that depend on the new value are read.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutReader.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"

namespace {

using namespace engine::ui;

// A 600 × 400 viewport over a 1200 high list, at the reference size.
struct ScrollFixture {
  // Rows stretches over the viewport's width and hangs from its top edge, so its
  // anchoredPosition.y is the scroll offset itself: 0 at the top, 400 − 1200 = −800 at the end.
  ScrollFixture() {
    UiLayoutReader::Read(R"({"root": {"name": "List", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "size": [600, 400], "mask": true, "scroll": {"content": "Rows", "movement": "elastic"},
        "children": [{"name": "Rows", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "size": [0, 1200]}]}})",
                         "test", canvas.root());
    scroll = canvas.Find("List")->GetComponent<UiScrollView>();
    rows = canvas.Find("List/Rows");
    canvas.Layout();
  }
  // Plays a whole drag in handler order: initialise, begin, moves, end. A frame passes after each
  // move, so the drag takes time and has a speed to fling with. The last move lands on the target
  // itself, since i / steps is then 1.
  void Drag(glm::vec2 from, glm::vec2 to, int steps) {
    PointerEventData e;
    e.position = from;
    scroll->OnInitializePotentialDrag(e);
    scroll->OnBeginDrag(e);
    for (int i = 1; i <= steps; ++i) {
      e.position = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      scroll->OnDrag(e);
      canvas.Update(1.0f / 60.0f);
    }
    scroll->OnEndDrag(e);
  }
  void Run(float seconds) {
    // Runs whole frames, so a time between two frames is rounded up.
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) canvas.Update(1.0f / 60.0f);
  }
  UiCanvas canvas;
  UiScrollView* scroll = nullptr;
  UiObject* rows = nullptr;
};

TEST(UiScrollViewTest, AFlingGlidesOnAndSlowsDownInsideTheLimits) {
  ScrollFixture f;
  f.Drag({300, 300}, {300, 100}, 10);  // 200 up in a sixth of a second
  EXPECT_FLOAT_EQ(f.rows->rect.anchoredPosition.y, -200.0f);
  // Ten moves of 20, one each 1/60 s, make 1200 a second. Asking only for more than 500 leaves
  // room for a speed that is averaged over several frames.
  EXPECT_LT(f.scroll->velocity().y, -500.0f);
  f.Run(0.3f);
  const float glided = f.rows->rect.anchoredPosition.y;
  EXPECT_LT(glided, -300.0f);
  f.Run(5.0f);
  EXPECT_EQ(f.scroll->velocity(), glm::vec2(0.0f));
  // It stops at the list's end at the latest: 1200 − 400.
  EXPECT_LE(f.rows->rect.anchoredPosition.y, glided);
  // Half a unit of slack past the end allows for the elastic movement.
  EXPECT_GE(f.rows->rect.anchoredPosition.y, -800.5f);
}

TEST(UiScrollViewTest, PastTheTopItStretchesLessThanTheFingerAndSpringsBack) {
  ScrollFixture f;
  f.Drag({300, 100}, {300, 300}, 10);  // pulls the list 200 down past its top
  const float stretched = f.rows->rect.anchoredPosition.y;
  EXPECT_GT(stretched, 0.0f);
  EXPECT_LT(stretched, 200.0f);
  f.Run(1.0f);
  EXPECT_NEAR(f.rows->rect.anchoredPosition.y, 0.0f, 0.5f);
  EXPECT_EQ(f.scroll->OutOfBounds(), glm::vec2(0.0f));
}

TEST(UiScrollViewTest, AClampedListNeverLeavesItsLimits) {
  ScrollFixture f;
  f.scroll->movementType = UiScrollView::MovementType::Clamped;
  f.Drag({300, 100}, {300, 300}, 10);
  EXPECT_FLOAT_EQ(f.rows->rect.anchoredPosition.y, 0.0f);
  // Each drag asks for 390, so the three together ask for 1170, more than the 800 there is to
  // scroll. Run then lets any remaining glide play out against the limit.
  f.Drag({300, 390}, {300, 0}, 5);
  f.Drag({300, 390}, {300, 0}, 5);
  f.Drag({300, 390}, {300, 0}, 5);
  f.Run(2.0f);
  EXPECT_FLOAT_EQ(f.rows->rect.anchoredPosition.y, -800.0f);
}

TEST(UiToggleGroupTest, KeepsExactlyOneToggleOnUnlessSwitchingOffIsAllowed) {
  UiObject root("Tabs");
  auto& group = root.AddComponent<UiToggleGroup>();
  auto& a = root.CreateChild("A").AddComponent<UiToggle>();
  auto& b = root.CreateChild("B").AddComponent<UiToggle>();
  a.SetGroup(&group);
  b.SetGroup(&group);
  std::vector<std::string> changes;
  a.onValueChanged.Subscribe([&](bool on) { changes.push_back(on ? "A on" : "A off"); });
  b.onValueChanged.Subscribe([&](bool on) { changes.push_back(on ? "B on" : "B off"); });
  a.SetIsOn(true);
  b.SetIsOn(true);
  EXPECT_EQ(group.ActiveToggle(), &b);
  // While switching off is not allowed, submitting the active toggle changes nothing and notifies
  // nobody: the list below has no entry for it.
  b.OnSubmit();  // the only one on stays on
  EXPECT_TRUE(b.isOn());
  group.allowSwitchOff = true;
  b.OnSubmit();
  EXPECT_EQ(group.ActiveToggle(), nullptr);
  // Turning B on first turns A off, so A's listener hears of the change before B's does.
  EXPECT_EQ(changes, (std::vector<std::string>{"A on", "A off", "B on", "B off"}));
}

TEST(UiSliderTest, FollowsThePointerAlongItsLengthAndSnapsToWholeNumbers) {
  UiCanvas canvas;
  UiObject& object = canvas.root().CreateChild("Volume");
  object.rect.anchorMin = object.rect.anchorMax = object.rect.pivot = glm::vec2(0.0f);
  object.rect.anchoredPosition = {100, 100};
  object.rect.sizeDelta = {500, 60};
  auto& slider = object.AddComponent<UiSlider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  UiObject& fill = object.CreateChild("Fill");
  slider.fill = &fill;
  canvas.Layout();
  PointerEventData e;
  // 33% along a range of 0 to 10 is 3.3, which snaps to 3.
  e.position = {100 + 500 * 0.33f, 120};
  slider.OnPointerDown(e);
  EXPECT_FLOAT_EQ(slider.value(), 3.0f);
  // 900 lies beyond the slider's right end at 600, so the value stops at its maximum.
  e.position = {900, 120};
  slider.OnDrag(e);
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);
  AxisEventData left;
  left.moveDir = MoveDirection::Left;
  slider.OnMove(left);
  EXPECT_FLOAT_EQ(slider.value(), 9.0f);
  // The fill takes its new size from a layout: 9 of 10 gives 450 of the 500 width.
  canvas.Layout();
  EXPECT_EQ(fill.ScreenBounds(), glm::vec4(100, 100, 450, 60));
}

TEST(UiImageTest, AMissingSpriteIsLoggedOnceAndDrawsThePlaceholder) {
  std::vector<std::string> lines;
  auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  UiCanvas canvas;
  canvas.SetSpriteCatalog([](const std::string& name) { return name == "coin"; });
  for (const char* sprite : {"coin", "gem", "gem"})
    canvas.root().CreateChild(sprite).AddComponent<UiImage>().sprite = sprite;
  UiDrawList list;
  canvas.BuildDrawList(list);
  // Two objects lack their sprite and the list is built twice, which makes four chances to log the
  // one expected line. The second build replaces the first, hence 3 commands and not 6.
  canvas.BuildDrawList(list);
  // The sink writes into the local lines, so it must be gone before the test returns. Restoring it
  // ahead of the ASSERT keeps an early exit from skipping this.
  engine::Log::SetSink(previous);
  ASSERT_EQ(list.commands.size(), 3u);
  EXPECT_FALSE(list.commands[0].image.missing);
  EXPECT_TRUE(list.commands[1].image.missing);
  EXPECT_EQ(lines, (std::vector<std::string>{"#UI# No sprite \"gem\" for \"gem\"; drawing a placeholder"}));
}

}  // namespace
