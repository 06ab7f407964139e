#include "engine/ui/UiCanvas.h"

#include <gtest/gtest.h>

#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiContentSizeFitter.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSafeArea.h"

namespace {

using engine::ui::UiCanvas;
using engine::ui::UiObject;
using engine::ui::UiPanel;

// A panel of `size` whose pivot (its centre) sits `at` in its parent,
// measured from the parent's top-left.
UiObject& Box(UiObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
  UiObject& box = parent.CreateChild(name);
  box.rect.anchorMin = box.rect.anchorMax = glm::vec2(0.0f);
  box.rect.anchoredPosition = at;
  box.rect.sizeDelta = size;
  box.AddComponent<UiPanel>();
  return box;
}

const char* NameAt(const UiCanvas& canvas, glm::vec2 screen) {
  const UiObject* hit = canvas.Raycast(screen);
  return hit ? hit->name.c_str() : "none";
}

// At 540 px wide the reference canvas is drawn at half size.
TEST(UiCanvasTest, ScalesTheReferenceCanvasByWidthAndHitsThroughNestedRotatedAndScaledObjects) {
  UiCanvas canvas;
  canvas.SetScreen({540, 960});
  EXPECT_FLOAT_EQ(canvas.scale(), 0.5f);
  UiObject& outer = Box(canvas.root(), "Outer", {540, 960}, {400, 400});  // screen (170..370, 380..580)
  outer.rect.localScale = {2.0f, 2.0f};                                   // now (70..470, 280..680)
  UiObject& inner = Box(outer, "Inner", {300, 200}, {200, 40});           // 100 right of the centre
  inner.rect.rotation = 90.0f;  // stands upright: 40 wide, 200 high in outer's pixels
  canvas.Layout();

  struct Case {
    glm::vec2 screen;
    const char* expected;
  } cases[] = {
      {{270, 480}, "Outer"},  // centre
      {{80, 290}, "Outer"},   // near the scaled corner, outside the unscaled panel
      {{60, 480}, "none"},    // left of the scaled panel
      {{370, 480}, "Inner"},  // the inner bar's centre: 100 × 2 × 0.5 right of the centre
      {{370, 560}, "Inner"},  // rotated: it reaches 100 × 0.5 × 2 = 100 down
      {{420, 480}, "Outer"},  // unrotated it would reach here; rotated it is 20 wide
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(NameAt(canvas, c.screen), c.expected) << c.screen.x << "," << c.screen.y;
  }
}

TEST(UiCanvasTest, CanvasGroupsThatDoNotBlockAndMasksLetHitsThrough) {
  UiCanvas canvas;
  UiObject& back = Box(canvas.root(), "Back", {500, 500}, {600, 600});
  UiObject& toast = Box(canvas.root(), "Toast", {500, 500}, {300, 300});
  auto& group = toast.AddComponent<engine::ui::UiCanvasGroup>();
  Box(toast, "ToastIcon", {150, 150}, {100, 100});
  UiObject& viewport = Box(canvas.root(), "Viewport", {500, 900}, {200, 100});
  viewport.AddComponent<engine::ui::UiMask>();
  Box(viewport, "Row", {100, 100}, {200, 100});  // its lower half hangs below the viewport
  canvas.Layout();

  EXPECT_STREQ(NameAt(canvas, {500, 500}), "ToastIcon");
  group.blocksRaycasts = false;
  EXPECT_STREQ(NameAt(canvas, {500, 500}), "Back");
  EXPECT_STREQ(NameAt(canvas, {500, 440}), "Back");
  // Only the part of the row inside the viewport is hit.
  EXPECT_STREQ(NameAt(canvas, {500, 920}), "Row");
  EXPECT_STREQ(NameAt(canvas, {500, 980}), "none");
  back.SetActive(false);
  EXPECT_STREQ(NameAt(canvas, {300, 300}), "none");
}

TEST(UiCanvasTest, FindsObjectsByPathOrName) {
  UiCanvas canvas;
  UiObject& bar = canvas.root().CreateChild("TopBar");
  UiObject& money = bar.CreateChild("Money");
  bar.CreateChild("Gems").CreateChild("Money");
  EXPECT_EQ(canvas.Find("TopBar/Money"), &money);
  EXPECT_EQ(canvas.Find("Money"), &money);
  EXPECT_EQ(canvas.Find("TopBar/Gems/Money")->Path(), "TopBar/Gems/Money");
  EXPECT_EQ(canvas.Find("TopBar/Nothing"), nullptr);
}

// A closed menu and the bar button that opens it may share a name: the one
// on screen is the one a player (and a script) can press.
TEST(UiCanvasTest, ANameFindsTheObjectShownBeforeAHiddenNamesake) {
  UiCanvas canvas;
  UiObject& closedMenu = canvas.root().CreateChild("Menus").CreateChild("Office");
  closedMenu.SetActive(false);
  UiObject& button = canvas.root().CreateChild("Bar").CreateChild("Office");
  EXPECT_EQ(canvas.Find("Office"), &button);
  closedMenu.CreateChild("Back");
  EXPECT_EQ(canvas.Find("Office/Back"), nullptr) << "the button has no Back";
  button.SetActive(false);
  EXPECT_EQ(canvas.Find("Office"), &closedMenu) << "with neither shown, the first in the tree";
  EXPECT_EQ(canvas.Find("Office/Back")->Path(), "Menus/Office/Back");
}

// A 1080×2340 phone with a 132 px notch and a 66 px gesture bar.
TEST(UiCanvasTest, TheSafeAreaKeepsItsChildrenOutOfTheInsets) {
  UiCanvas canvas;
  canvas.SetScreen({1080, 2340}, 132, 66);
  UiObject& safe = canvas.root().CreateChild("Safe");
  safe.AddComponent<engine::ui::UiSafeArea>();
  UiObject& bar = safe.CreateChild("TopBar");
  bar.rect.anchorMin = {0, 0};
  bar.rect.anchorMax = {1, 0};
  bar.rect.pivot = {0.5f, 0};
  bar.rect.sizeDelta = {0, 150};
  canvas.Layout();
  EXPECT_EQ(safe.ScreenBounds(), glm::vec4(0, 132, 1080, 2340 - 132 - 66));
  EXPECT_EQ(bar.ScreenBounds(), glm::vec4(0, 132, 1080, 150));
}

TEST(UiCanvasTest, AVerticalLayoutStacksRowsAndTheFitterGrowsTheContent) {
  UiCanvas canvas;
  UiObject& list = canvas.root().CreateChild("List");
  list.rect.anchorMin = list.rect.anchorMax = list.rect.pivot = glm::vec2(0.0f);
  list.rect.sizeDelta = {600, 10};
  auto& layout = list.AddComponent<engine::ui::UiLayoutGroup>();
  layout.padding = {36, 36, 36, 36};
  layout.spacing = 12;
  list.AddComponent<engine::ui::UiContentSizeFitter>();
  for (const char* name : {"A", "B", "C"}) Box(list, name, {0, 0}, {100, 150});
  canvas.Layout();
  EXPECT_EQ(list.ScreenBounds(), glm::vec4(0, 0, 600, 36 + 3 * 150 + 2 * 12 + 36));
  EXPECT_EQ(list.Find("A")->ScreenBounds(), glm::vec4(36, 36, 528, 150));
  EXPECT_EQ(list.Find("C")->ScreenBounds(), glm::vec4(36, 36 + 2 * 162, 528, 150));
  list.Find("B")->SetActive(false);
  canvas.Layout();
  EXPECT_EQ(list.Find("C")->ScreenBounds(), glm::vec4(36, 36 + 162, 528, 150));
}

TEST(UiCanvasTest, TheDrawListFollowsPaintersOrderWithClipsAndGroupAlpha) {
  UiCanvas canvas;
  UiObject& back = Box(canvas.root(), "Back", {500, 500}, {600, 600});
  back.AddComponent<engine::ui::UiCanvasGroup>().alpha = 0.5f;
  UiObject& viewport = Box(back, "Viewport", {300, 300}, {200, 100});
  viewport.AddComponent<engine::ui::UiMask>();
  Box(viewport, "Row", {100, 50}, {200, 100});
  Box(canvas.root(), "Front", {500, 500}, {10, 10});
  engine::ui::UiDrawList list;
  canvas.BuildDrawList(list);
  using Kind = engine::ui::UiDrawCommand::Kind;
  std::vector<Kind> kinds;
  for (const auto& command : list.commands) kinds.push_back(command.kind);
  EXPECT_EQ(kinds,
            (std::vector<Kind>{Kind::Panel, Kind::PushClip, Kind::Panel, Kind::Panel, Kind::PopClip, Kind::Panel}));
  EXPECT_FLOAT_EQ(list.commands[3].alpha, 0.5f);
  EXPECT_FLOAT_EQ(list.commands[5].alpha, 1.0f);
  EXPECT_EQ(list.commands[1].clip, glm::vec4(400, 450, 200, 100));
}

}  // namespace
