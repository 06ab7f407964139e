/*
 * Drives a FilteredInputModule over a real canvas read from JSON, with each event's time passed in
 * by hand so that no test has to wait. Pointer tests feed presses, moves and releases straight
 * into the module, while the keyboard test feeds an engine::Input through Process. The outcome is
 * read from the buttons' click counts and states, the event system's selection, and two counters
 * bumped by the module's callbacks. Every test builds a new fixture, and so does each case of a
 * table, so clicks and filters do not carry over.
 */
#include "input/FilteredInputModule.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayoutReader.h"
#include "engine/ui/UiScrollView.h"

namespace {

using engine::ui::UiButton;
using input::FilteredInputModule;

// Three buttons in a row, and a list whose first row is a button.
class ModuleFixture {
 public:
  // The layout pass has to follow the read and come before the first pointer event, because hits
  // are decided on laid-out rectangles. Both callbacks capture this, so a fixture has to stay
  // where it was built.
  ModuleFixture() {
    engine::ui::UiLayoutReader::Read(R"({"root": {"name": "Screen", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "size": [0, 0], "children": [
      {"name": "A", "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [200, 200], "size": [200, 150], "panel": {}, "button": {}},
      {"name": "B", "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [500, 200], "size": [200, 150], "panel": {}, "button": {}},
      {"name": "C", "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [800, 200], "size": [200, 150], "panel": {}, "button": {}},
      {"name": "List", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [0, 600], "size": [1080, 600],
       "mask": true, "scroll": {"content": "Rows"}, "children": [
        {"name": "Rows", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "size": [0, 1800], "children": [
          {"name": "Row", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "size": [0, 150], "panel": {}, "button": {}}]}]}]}})",
                                     "test", canvas.root());
    canvas.Layout();
    module.onTouchHandled = [this] { ++handled; };
    module.onTouchUnhandled = [this] { ++unhandled; };
  }

  // The path has to name an object that carries a button, since both lookups are dereferenced
  // without a check.
  UiButton& Button(const char* path) { return *canvas.Find(path)->GetComponent<UiButton>(); }
  // Lifts at the very point of the press, 0.05 s later, so a tap is never mistaken for a drag. The
  // finger can be changed to show what belongs to the object rather than to the pointer.
  void Tap(glm::vec2 at, double time, long long finger = 1) {
    module.PointerDown(finger, at, time);
    module.PointerUp(finger, at, time + 0.05);
  }

  // The order of these three matters: the event system is built from the canvas and the module
  // from the event system, and they are destroyed in reverse.
  engine::ui::UiCanvas canvas;
  engine::ui::UiEventSystem events{canvas};
  FilteredInputModule module{events};
  int handled = 0, unhandled = 0;
};

// The first three are the positions given to A, B and C. The row starts at the list's 600 and is
// 150 high, so 600 + 75 = 675 is its middle, as 540 is the middle of the 1080 width.
constexpr glm::vec2 kA{200, 200}, kB{500, 200}, kC{800, 200}, kRow{540, 675};

TEST(FilteredInputModuleTest, TwoPressesOnOneObjectWithinAThirdOfASecondCountAsADoubleClick) {
  struct Case {
    double gap;
    // The gap runs from the first press to the second, and the two values lie just either side of
    // the limit.
    int expected;
  } cases[] = {{0.29, 2}, {0.31, 1}};
  for (const Case& c : cases) {
    ModuleFixture f;
    f.Tap(kA, 10.0);
    EXPECT_EQ(f.module.lastClickCount(), 1);
    f.Tap(kA, 10.0 + c.gap, 2);  // another finger: the count belongs to the object
    EXPECT_EQ(f.module.lastClickCount(), c.expected) << c.gap;
  }
  ModuleFixture f;
  f.Tap(kA, 10.0);
  f.Tap(kB, 10.1);
  EXPECT_EQ(f.module.lastClickCount(), 1);  // another object starts again
}

TEST(FilteredInputModuleTest, TheFilterLetsOnlyTheNamedObjectsClick) {
  struct Case {
    const char* what;
    // Both nullopt and an empty string mean that no filter is set; the first two rows hold them to
    // the same result.
    std::optional<std::string> clickable;
    glm::vec2 tap;
    int clicksA, clicksB, clicksC, handled, unhandled;
  } cases[] = {
      {"no filter: everything clicks and reports handled", std::nullopt, kC, 0, 0, 1, 1, 0},
      {"an empty name is no filter", std::string(), kB, 0, 1, 0, 1, 0},
      {"the named object", std::string("A"), kA, 1, 0, 0, 1, 0},
      {"an extra allowed object clicks without the callback", std::string("A"), kB, 0, 1, 0, 0, 0},
      {"anything else is swallowed", std::string("A"), kC, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ModuleFixture f;
    f.module.clickableObject = c.clickable;
    // B is on this list in every case, yet the row with an empty name still expects a handled
    // report for it. The list only takes the callback away while a filter is set.
    f.module.clickableWithoutCallbackObjects = {"B"};
    f.Tap(c.tap, 1.0);
    EXPECT_EQ(f.Button("Screen/A").clicks(), c.clicksA) << c.what;
    EXPECT_EQ(f.Button("Screen/B").clicks(), c.clicksB) << c.what;
    EXPECT_EQ(f.Button("Screen/C").clicks(), c.clicksC) << c.what;
    EXPECT_EQ(f.handled, c.handled) << c.what;
    EXPECT_EQ(f.unhandled, c.unhandled) << c.what;
  }
}

TEST(FilteredInputModuleTest, AFilteredOutPressGetsNoDownButHoverStillFollows) {
  ModuleFixture f;
  f.module.clickableObject = "A";
  f.module.PointerDown(1, kC, 1.0);
  // HIGHLIGHTED shows that the enter arrived and the down did not, as a down would have made it
  // PRESSED.
  EXPECT_EQ(f.Button("Screen/C").state(), engine::ui::UiSelectable::eState::HIGHLIGHTED);
  f.module.PointerUp(1, kC, 1.1);
  EXPECT_EQ(f.Button("Screen/C").state(), engine::ui::UiSelectable::eState::NORMAL);
  EXPECT_EQ(f.unhandled, 1);
}

TEST(FilteredInputModuleTest, ReleasedOverAnotherObjectThePressedOneGetsUpAndNothingClicks) {
  ModuleFixture f;
  f.module.PointerDown(1, kA, 1.0);
  EXPECT_EQ(f.Button("Screen/A").state(), engine::ui::UiSelectable::eState::PRESSED);
  f.module.PointerMove(1, kB, 1.1);
  f.module.PointerUp(1, kB, 1.2);
  EXPECT_NE(f.Button("Screen/A").state(), engine::ui::UiSelectable::eState::PRESSED);
  EXPECT_EQ(f.Button("Screen/A").clicks() + f.Button("Screen/B").clicks(), 0);
  // A press that ends elsewhere counts as no click at all, so it is not reported as unhandled
  // either.
  EXPECT_EQ(f.handled + f.unhandled, 0);
}

TEST(FilteredInputModuleTest, ADragFromAButtonInAListScrollsTheListAndDoesNotClick) {
  ModuleFixture f;
  auto* list = f.canvas.Find("Screen/List")->GetComponent<engine::ui::UiScrollView>();
  UiButton& row = f.Button("Screen/List/Rows/Row");
  // A wobble below the drag threshold is still a tap.
  f.module.PointerDown(1, kRow, 0.0);
  f.module.PointerMove(1, kRow + glm::vec2(0, 4), 0.05);
  f.module.PointerUp(1, kRow + glm::vec2(0, 4), 0.1);
  EXPECT_EQ(row.clicks(), 1);

  f.module.PointerDown(1, kRow, 1.0);
  EXPECT_EQ(row.state(), engine::ui::UiSelectable::eState::PRESSED);
  // Ten moves of 30 carry the finger 300 in all. The canvas is updated after each one, as in a
  // running frame loop.
  for (int i = 1; i <= 10; ++i) {
    f.module.PointerMove(1, kRow - glm::vec2(0, 30 * i), 1.0 + 0.016 * i);
    f.canvas.Update(0.016f);
  }
  EXPECT_TRUE(list->dragging());
  EXPECT_EQ(row.state(), engine::ui::UiSelectable::eState::NORMAL);  // let go as the drag began
  f.module.PointerUp(1, kRow - glm::vec2(0, 300), 1.2);
  EXPECT_FALSE(list->dragging());
  // The list follows the finger from where the drag began, 30 in, so it does not jump.
  EXPECT_FLOAT_EQ(f.canvas.Find("Screen/List/Rows")->rect.anchoredPosition.y, -270.0f);
  // Still the one click and the one handled report of the wobble above: the drag added to neither
  // counter.
  EXPECT_EQ(row.clicks(), 1);
  EXPECT_EQ(f.handled, 1);
  EXPECT_EQ(f.unhandled, 0);
}

TEST(FilteredInputModuleTest, AHeldRepeatingButtonClicksOnUntilTheFingerLifts) {
  ModuleFixture f;
  UiButton& a = f.Button("Screen/A");
  a.repeatWhileHeld = true;
  f.module.PointerDown(1, kA, 1.0);
  // 62 frames last 1.03 s, so rounding in the summed steps cannot lose the click at 1.0, and the
  // next one at 1.1 is not reached.
  for (int frame = 0; frame < 62; ++frame) f.canvas.Update(1.0f / 60.0f);  // just over 1 s: at 0.4, 0.5 ... 1.0
  f.module.PointerUp(1, kA, 2.0);
  // 0.4 to 1.0 in steps of 0.1 makes seven; lifting the finger does not add an eighth.
  EXPECT_EQ(a.clicks(), 7);
  f.Tap(kA, 5.0);  // a short tap still clicks once
  EXPECT_EQ(a.clicks(), 8);
}

TEST(FilteredInputModuleTest, TheMouseEntersAndLeavesWithoutPressing) {
  ModuleFixture f;
  using State = engine::ui::UiSelectable::eState;
  const long long mouse = FilteredInputModule::kMousePointer;
  f.module.PointerMove(mouse, kA, 1.0);
  EXPECT_EQ(f.Button("Screen/A").state(), State::HIGHLIGHTED);
  f.module.PointerMove(mouse, kB, 1.1);
  EXPECT_EQ(f.Button("Screen/A").state(), State::NORMAL);
  EXPECT_EQ(f.Button("Screen/B").state(), State::HIGHLIGHTED);
  f.module.PointerDown(mouse, kB, 1.2);
  f.module.PointerUp(mouse, kB, 1.3);
  EXPECT_EQ(f.Button("Screen/B").clicks(), 1);
  EXPECT_EQ(f.Button("Screen/B").state(), State::HIGHLIGHTED);  // the mouse is still over it
  // Empty canvas: the buttons sit around 200 and the list ends at 600 + 600 = 1200.
  f.module.PointerMove(mouse, {540, 1900}, 1.4);
  EXPECT_EQ(f.Button("Screen/B").state(), State::NORMAL);
}

TEST(FilteredInputModuleTest, ArrowKeysMoveTheSelectionAndReturnSubmits) {
  ModuleFixture f;
  f.events.firstSelectedGameObject = f.canvas.Find("Screen/A");
  // Activation selects the first object, so that has to be set before this call. The first Right
  // then moves on from A to B.
  f.module.ActivateModule();
  engine::Input keys;
  keys.PressKey(engine::Key::Right);
  f.module.Process(keys, 1.0);
  EXPECT_EQ(f.events.currentSelectedGameObject(), f.canvas.Find("Screen/B"));
  // Ends the frame without releasing the key, so the next Process sees it held and not newly
  // pressed.
  keys.EndFrame();
  f.module.Process(keys, 1.2);  // held: no repeat before the delay
  EXPECT_EQ(f.events.currentSelectedGameObject(), f.canvas.Find("Screen/B"));
  // 0.6 s after the press the held key repeats, and one step leads from B to C.
  f.module.Process(keys, 1.6);
  EXPECT_EQ(f.events.currentSelectedGameObject(), f.canvas.Find("Screen/C"));
  keys.ReleaseKey(engine::Key::Right);
  keys.PressKey(engine::Key::Return);
  f.module.Process(keys, 1.7);
  EXPECT_EQ(f.Button("Screen/C").clicks(), 1);
  f.module.DeactivateModule();
  EXPECT_EQ(f.events.currentSelectedGameObject(), nullptr);
}

}  // namespace
