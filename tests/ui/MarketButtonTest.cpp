/*
 * Drives market buttons by hand and checks when they click, how a press affects the list around
 * them, how a price gates them and how layout mistakes are reported. The fixture reads a small
 * layout into a canvas, gives the widgets callbacks onto its own clock, purse and sound list, and
 * steps frames with Run. Press and Release call the button's pointer handlers directly, and the
 * frames between them carry the hold and the animations. One test sends a finger through the input
 * module and event system instead, so that the list can take the drag over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayoutReader.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "input/FilteredInputModule.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/MarketRepeatableButton.h"
#include "ui/MarketWidgets.h"

namespace {

// A canvas with a plain and a repeating market button, the repeating one
// priced; time, money and sounds are the fixture's.
class MarketButtonTest : public ::testing::Test {
 protected:
  // Upgrade sits inside the scrolling list so that a press can be seen to hold the list; Plain
  // stands outside it. The label, normal and max keys refer to objects by name: Price receives the
  // amount as text and gives way to Max, which starts inactive, at the maximum.
  static constexpr const char* kLayout = R"({"root": {"name": "Screen", "children": [
    {"name": "Plain", "size": [400, 150], "panel": {"color": "#36C46B"}, "marketButton": {}},
    {"name": "List", "size": [600, 600], "scroll": {"content": "Rows"}, "children": [
      {"name": "Rows", "size": [600, 1200], "children": [
        {"name": "Upgrade", "size": [400, 150], "panel": {"color": "#36C46B"},
         "marketButton": {"repeat": true}, "priceButton": {"price": 100, "label": "Price", "normal": "Price", "max": "Max"},
         "children": [{"name": "Price", "text": {"text": ""}},
                      {"name": "Max", "active": false, "text": {"text": "MAX"}}]}]}]}]}})";

  void SetUp() override {
    engine::ui::UiLayoutReader::Read(kLayout, "test.json", canvas.root(), &widgets.readers());
    plain = canvas.Find("Plain")->GetComponent<ui::MarketButton>();
    // The button is fetched through its base class, so the cast proves that "repeat": true built
    // the repeating kind. Any other kind gives null, and the assertion below stops the test.
    upgrade = dynamic_cast<ui::MarketRepeatableButton*>(canvas.Find("Upgrade")->GetComponent<ui::MarketButton>());
    price = canvas.Find("Upgrade")->GetComponent<ui::ButtonPriceReactive>();
    ASSERT_TRUE(plain && upgrade && price);
    // Times are kept relative to the latest press, so tests can compare them with the cadence
    // whatever the clock says.
    upgrade->onClick.Subscribe([this] { clickTimes.push_back(now - pressedAt); });
  }

  // The callbacks capture the fixture and read its members when called, so a test changes the time
  // or the purse simply by assigning to now, money or gems.
  ui::WidgetServices Services() {
    ui::WidgetServices services;
    services.gameTime = [this] { return now; };
    services.playSound = [this](const std::string& sound) { sounds.push_back(sound); };
    services.money = [this] { return money; };
    services.gems = [this] { return gems; };
    return services;
  }

  // Frames of `step` seconds, as the window runs them: the interface
  // updates at the frame's time, then the game's time moves on.
  void Run(double seconds, double step) {
    // Rounding keeps a quotient such as 0.1 / (1/60), which may land just under 6, at 6 frames.
    // Zero seconds runs no frame.
    for (long long i = 0, n = std::llround(seconds / step); i < n; ++i) {
      // Updating before the time moves lets the first frame after a press see the time of the
      // press itself, so a hold's first click is recorded at 0.0 and not one step later.
      canvas.Update(static_cast<float>(step));
      ++frame;
      // Derived from the frame count, so rounding errors do not add up. The count spans the whole
      // test, which must therefore keep to one step size: after 5000 frames of 0.001 s, one frame
      // of 1/60 s would put the time at 1 + 5001/60, about 84.35.
      now = start + static_cast<double>(frame) * step;
    }
  }
  // As the event system presses: the release that follows may click.
  void Press(ui::MarketButton& button) {
    pressedAt = now;
    // Set again on each press because some tests clear it. A test that withdraws the click must do
    // so between Press and Release.
    event.eligibleForClick = true;
    button.OnPointerEnter(event);
    button.OnPointerDown(event);
  }
  void Release(ui::MarketButton& button) { button.OnPointerUp(event); }

  double start = 1.0, now = 1.0, pressedAt = 0.0, money = 1000.0, gems = 0.0;
  long long frame = 0;
  std::vector<std::string> sounds;
  std::vector<double> clickTimes;
  // Declared after the values its callbacks read and before the canvas, so the canvas and the
  // components built by these readers are destroyed first.
  ui::MarketWidgets widgets{Services()};
  engine::ui::UiCanvas canvas;
  engine::ui::PointerEventData event;
  ui::MarketButton* plain = nullptr;
  ui::MarketRepeatableButton* upgrade = nullptr;
  ui::ButtonPriceReactive* price = nullptr;
};

// The expected intervals are 0.5 s after the first click, 0.2 s after the second, and from the
// third on 0.2 - 0.006n after click n, with a floor of 0.05 s. So n = 3 gives 0.182, n = 10 gives
// 0.14 and n = 25 reaches 0.05, where n = 40 still stands.
TEST_F(MarketButtonTest, HoldingRepeatsAtZeroHalfASecondAndSevenTenthsThenEverFaster) {
  Press(*upgrade);
  // A millisecond step: every interval of the cadence is whole milliseconds.
  Run(5.0, 0.001);
  // The last case below reads clickTimes[40], the 41st entry, so a shorter list must stop the test
  // here.
  ASSERT_GT(clickTimes.size(), 40u);
  // Interval after click n (counted from 1).
  const struct {
    size_t click;
    double interval;
  } kCases[] = {{1, 0.5}, {2, 0.2}, {3, 0.182}, {4, 0.176}, {10, 0.14}, {24, 0.056}, {25, 0.05}, {40, 0.05}};
  EXPECT_NEAR(clickTimes[0], 0.0, 1e-9);
  for (const auto& c : kCases) {
    // Click n is stored at index n - 1, so the interval after it is entry n minus entry n - 1.
    EXPECT_NEAR(clickTimes[c.click] - clickTimes[c.click - 1], c.interval, 1e-6) << "after click " << c.click;
  }
  EXPECT_EQ(upgrade->ClicksCount, static_cast<int>(clickTimes.size()));
  EXPECT_EQ(sounds.size(), clickTimes.size());
  EXPECT_EQ(sounds.front(), "ui_button_click");

  // The release adds no click.
  const size_t held = clickTimes.size();
  Release(*upgrade);
  Run(0.5, 0.001);
  EXPECT_EQ(clickTimes.size(), held);
  EXPECT_FALSE(upgrade->IsPressedDown);
}

// At this rate 0.5 s is frame 30 and 0.7 s is frame 42, both within the 45 frames run. A due time
// missed through rounding would slip one frame, to about 0.517 s, and fail the tight tolerance.
TEST_F(MarketButtonTest, AtSixtyFramesASecondTheFirstThreeClicksFallOnTheirFrames) {
  Press(*upgrade);
  Run(0.75, 1.0 / 60);
  ASSERT_GE(clickTimes.size(), 3u);
  EXPECT_NEAR(clickTimes[0], 0.0, 1e-9);
  EXPECT_NEAR(clickTimes[1], 0.5, 1e-9);
  EXPECT_NEAR(clickTimes[2], 0.7, 1e-9);
}

// A mouse click can press and release before any frame of the button runs:
// such a tap levels once, as does a tap soon after the last click; a tap
// that slid off, or whose click a scroll withdrew, makes none.
TEST_F(MarketButtonTest, EveryQuickTapOnARepeatingButtonClicksOnce) {
  enum class Lift { Inside, Outside, Withdrawn };
  const struct {
    const char* name;
    int framesHeld;
    Lift lift;
    size_t clicks;
  } kCases[] = {
      {"down and up in one frame", 0, Lift::Inside, 1},
      {"held for one frame", 1, Lift::Inside, 1},
      {"slid off before the lift", 0, Lift::Outside, 0},
      {"taken over by a scroll", 0, Lift::Withdrawn, 0},
  };
  for (const auto& c : kCases) {
    clickTimes.clear();
    // Forgets the click of the case before, so the outcome of a case does not depend on its place
    // in the table.
    upgrade->TimeLastClick = ui::MarketButton::kNeverClicked;
    Press(*upgrade);
    Run(c.framesHeld / 60.0, 1.0 / 60);
    if (c.lift == Lift::Outside) upgrade->OnPointerExit(event);
    // Has to follow Press, which makes the event eligible again.
    event.eligibleForClick = c.lift != Lift::Withdrawn;
    Release(*upgrade);
    // These 18 frames let the release animation end and would also bring to light a late second
    // click.
    Run(0.3, 1.0 / 60);
    EXPECT_EQ(clickTimes.size(), c.clicks) << c.name;
    EXPECT_FALSE(upgrade->IsPressedDown) << c.name;
    EXPECT_FLOAT_EQ(canvas.Find("Upgrade")->rect.localScale.x, 1.0f) << c.name << ": the button springs back";
    upgrade->OnPointerExit(event);
  }

  // Quick taps 0.1 s apart, closer than the hold's own first interval: each counts.
  clickTimes.clear();
  for (int tap = 0; tap < 3; ++tap) {
    Press(*upgrade);
    event.eligibleForClick = true;
    Release(*upgrade);
    Run(0.1, 1.0 / 60);
  }
  EXPECT_EQ(clickTimes.size(), 3u);
}

// Leaving the button pauses the clicks but not the hold, while losing the means to pay ends the
// hold without waiting for a release.
TEST_F(MarketButtonTest, AHoldWithThePointerOutsideWaitsAndAHoldThePlayerCannotPayForEndsAtOnce) {
  Press(*upgrade);
  Run(0.1, 1.0 / 60);
  ASSERT_EQ(clickTimes.size(), 1u);
  upgrade->OnPointerExit(event);
  Run(1.0, 1.0 / 60);
  EXPECT_EQ(clickTimes.size(), 1u);
  EXPECT_TRUE(upgrade->IsPressedDown);
  upgrade->OnPointerEnter(event);
  // The 0.5 s interval ran out while the pointer was outside, so the second click comes soon after
  // the return. The third is due 0.2 s after that, beyond these 0.1 s.
  Run(0.1, 1.0 / 60);
  EXPECT_EQ(clickTimes.size(), 2u);

  // One below the price of 100. Nobody calls Refresh, so the change reaches the button through the
  // frames that follow.
  money = 99.0;
  Run(2.0 / 60, 1.0 / 60);
  EXPECT_FALSE(upgrade->IsPressedDown);
  EXPECT_EQ(clickTimes.size(), 2u);
  // The release animation brings the scale back.
  Run(0.3, 1.0 / 60);
  EXPECT_FLOAT_EQ(canvas.Find("Upgrade")->rect.localScale.x, 1.0f);
}

// Unlike the repeating button, a plain one makes no click while held: it clicks on the release,
// even one after the pointer has left.
TEST_F(MarketButtonTest, APlainButtonClicksOnReleaseEvenOutsideAndNotWhenItCannotBePressed) {
  int clicks = 0, released = 0;
  plain->onClick.Subscribe([&] { ++clicks; });
  plain->onClickReleased.Subscribe([&] { ++released; });

  Press(*plain);
  Run(0.2, 1.0 / 60);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(canvas.Find("Plain")->rect.localScale.x, 0.9f, 1e-4);
  plain->OnPointerExit(event);
  Release(*plain);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"ui_button_click"});
  EXPECT_DOUBLE_EQ(plain->TimeLastClick, now);
  Run(0.25, 1.0 / 60);
  EXPECT_EQ(released, 1);

  plain->SetInteractable(false);
  Press(*plain);
  EXPECT_FALSE(plain->IsPressedDown);
  Release(*plain);
  Run(0.25, 1.0 / 60);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds.size(), 1u);
  // onClickReleased follows the release and not the click, so it fires for the refused press too,
  // while the click and sound counts stay at one.
  EXPECT_EQ(released, 2);
}

// A tap the button's own flag turns down is reported, so a row can say why;
// not a tap while the menu around it takes none, nor a withdrawn one.
TEST_F(MarketButtonTest, ATapTurnedDownByTheButtonsOwnFlagIsReportedAsRefused) {
  // The group sits on the object around the buttons and stands in for a menu that takes no input,
  // separately from the button's own flag.
  auto& group = canvas.Find("Screen")->GetOrAddComponent<engine::ui::UiCanvasGroup>();
  int clicks = 0, refused = 0;
  plain->onClick.Subscribe([&] { ++clicks; });
  plain->onRefused.Subscribe([&] { ++refused; });
  struct Case {
    const char* name;
    bool own, group, eligible;
    int clicks, refused;
  };
  // The flags are the button's own, the group's and the event's eligibility. A refusal needs the
  // first off and the other two on; with the group off as well, the tap passes in silence.
  for (const Case& c :
       {Case{"a tap that clicks", true, true, true, 1, 0},
        Case{"a price the player cannot pay", false, true, true, 0, 1},
        Case{"a menu on its way in", false, false, true, 0, 0}, Case{"a withdrawn tap", false, true, false, 0, 0}}) {
    SCOPED_TRACE(c.name);
    clicks = refused = 0;
    sounds.clear();
    plain->SetInteractable(c.own);
    group.interactable = c.group;
    Press(*plain);
    event.eligibleForClick = c.eligible;
    Release(*plain);
    Run(0.3, 1.0 / 60);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(sounds.size(), static_cast<size_t>(c.clicks)) << "a refused tap makes no click sound";
  }
}

TEST_F(MarketButtonTest, PressingInsideAListHoldsTheListStillUntilTheRelease) {
  auto* scroll = canvas.Find("List")->GetComponent<engine::ui::UiScrollView>();
  Press(*upgrade);
  EXPECT_FALSE(scroll->vertical);
  Release(*upgrade);
  EXPECT_TRUE(scroll->vertical);
  // The release gives back only the vertical scrolling that the press took away; it does not
  // switch both directions on.
  EXPECT_FALSE(scroll->horizontal);
}

// A scroll of the list under a button (or a cancelled touch) withdraws the
// click: the button springs back and the list is free, but nothing is bought.
TEST_F(MarketButtonTest, AReleaseWhoseClickWasWithdrawnLetsGoWithoutAClick) {
  int clicks = 0;
  plain->onClick.Subscribe([&] { ++clicks; });
  auto* scroll = canvas.Find("List")->GetComponent<engine::ui::UiScrollView>();
  ui::MarketButton& inList = *canvas.Find("Upgrade")->GetComponent<ui::MarketButton>();
  // This is the same object as upgrade, so one click of it shows both in clickTimes and in clicks.
  inList.onClick.Subscribe([&] { ++clicks; });
  price->requiredPrice(10);
  for (ui::MarketButton* button : {plain, &inList}) {
    Press(*button);
    Run(0.1, 1.0 / 60);
    event.eligibleForClick = false;  // the list took the finger over
    Release(*button);
    EXPECT_FALSE(button->IsPressedDown);
    Run(0.3, 1.0 / 60);
    EXPECT_FLOAT_EQ(button->object().rect.localScale.x, 1.0f);
  }
  EXPECT_EQ(clickTimes.size(), 1u) << "the hold-to-repeat button clicks on its press, as before";
  // The plain button adds nothing to this count, since its only release so far was withdrawn.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(scroll->vertical) << "the list scrolls again";

  Press(*plain);
  Release(*plain);
  EXPECT_EQ(clicks, 2) << "the next plain tap clicks";
}

// Through the event system as the window drives it: scrolling a list of
// prices from one of its buttons buys nothing; tapping it buys once.
TEST(MarketButtonInAListTest, ScrollingTheListFromAButtonDoesNotClickIt) {
  double now = 0;
  ui::WidgetServices services;
  services.gameTime = [&] { return now; };
  services.gems = [] { return 1000.0; };
  ui::MarketWidgets widgets{services};
  engine::ui::UiCanvas canvas;
  engine::ui::UiLayoutReader::Read(R"({"root": {"name": "Screen", "anchorMin": [0, 0], "anchorMax": [1, 1],
      "size": [0, 0], "children": [
    {"name": "List", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [0, 600],
     "size": [1080, 600], "mask": true, "scroll": {"content": "Rows"}, "children": [
      {"name": "Rows", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "size": [0, 1800], "children": [
        {"name": "Buy", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "size": [0, 150],
         "panel": {}, "marketButton": {}}]}]}]}})",
                                   "test.json", canvas.root(), &widgets.readers());
  canvas.Layout();
  engine::ui::UiEventSystem events{canvas};
  input::FilteredInputModule module{events};
  int clicks = 0;
  canvas.Find("Buy")->GetComponent<ui::MarketButton>()->onClick.Subscribe([&] { ++clicks; });
  // The centre of the Buy row: the list begins at y = 600 and the row is 150 high, so 600 + 75 =
  // 675, and half of the 1080 width is 540.
  const glm::vec2 onButton{540, 675};

  module.PointerDown(1, onButton, 0.0);
  for (int i = 1; i <= 10; ++i) {
    module.PointerMove(1, onButton - glm::vec2(0, 30 * i), 0.016 * i);
    canvas.Update(0.016f);
  }
  module.PointerUp(1, onButton - glm::vec2(0, 300), 0.2);
  EXPECT_EQ(clicks, 0);
  // The finger travels 300 in ten steps of 30. The looser bound allows for movement spent before
  // the list starts to follow.
  EXPECT_LT(canvas.Find("Rows")->rect.anchoredPosition.y, -200.0f) << "the list scrolled";

  canvas.Find("Rows")->rect.anchoredPosition.y = 0;
  // The rows were moved by hand, so the layout is run again to put the button back under the
  // finger.
  canvas.Layout();
  now = 5;
  module.PointerDown(1, onButton, 5.0);
  module.PointerUp(1, onButton, 5.05);
  EXPECT_EQ(clicks, 1);
}

// The comparison includes the price itself: 100.0 pays for 100 and 99.99 does not. The button's
// own flag follows the price's after one frame.
TEST_F(MarketButtonTest, APriceIsAffordableFromExactlyItsAmountAndNeverAtTheMaximum) {
  const struct {
    double money;
    bool affordable;
  } kCases[] = {{99.99, false}, {100.0, true}, {100.01, true}, {0.0, false}};
  for (const auto& c : kCases) {
    money = c.money;
    Run(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(price->interactable(), c.affordable) << c.money;
    EXPECT_EQ(upgrade->interactable(), c.affordable) << c.money;
  }
  EXPECT_EQ(canvas.Find("Price")->GetComponent<engine::ui::UiText>()->text, "100");

  // Far more than the price, so only the maximum can be what holds the button back.
  money = 1e9;
  price->ShowAsMaxReached();
  Run(1.0 / 60, 1.0 / 60);
  EXPECT_FALSE(price->interactable());
  EXPECT_FALSE(upgrade->interactable());
  EXPECT_TRUE(canvas.Find("Max")->activeSelf());
  EXPECT_FALSE(canvas.Find("Price")->activeSelf());
  price->ShowAsNormal();
  // No frame runs in between: leaving the maximum makes the price affordable again at once.
  EXPECT_TRUE(price->interactable());
  EXPECT_FALSE(canvas.Find("Max")->activeSelf());
}

// The huge sum of money shows that it plays no part here: 4 gems do not cover a price of 5, and
// exactly 5 do. Refresh takes the place of a frame.
TEST_F(MarketButtonTest, APremiumPriceIsPaidInGems) {
  price->_currency = ui::ButtonPriceReactive::Currency::Premium;
  price->requiredPrice(5);
  money = 1e9;
  gems = 4;
  price->Refresh();
  EXPECT_FALSE(price->interactable());
  gems = 5;
  price->Refresh();
  EXPECT_TRUE(price->interactable());
}

TEST(MarketWidgetsLayoutTest, MistakesNameTheObjectAndTheKey) {
  const ui::MarketWidgets widgets{ui::WidgetServices{}};
  // Each layout holds one deliberate mistake, including the misspelt "repaet", which must stay
  // misspelt for its case to work.
  const struct {
    const char* layout;
    const char* message;
  } kCases[] = {
      {R"({"root": {"name": "B", "marketButton": {}}})",
       "object \"B\": key \"marketButton.repeat\": a market button needs a \"panel\""},
      {R"({"root": {"name": "B", "panel": {}, "marketButton": {"repaet": true}}})",
       "key \"marketButton.repaet\": unknown key"},
      {R"({"root": {"name": "B", "panel": {}, "marketButton": {"startClicksDelay": 1}}})", "only a repeating button"},
      {R"({"root": {"name": "B", "panel": {}, "priceButton": {}}})", "needs a \"marketButton\""},
      {R"({"root": {"name": "B", "panel": {}, "marketButton": {}, "priceButton": {"label": "Nope"}}})",
       "key \"priceButton.label\": no object \"Nope\""},
      {R"({"root": {"name": "B", "image": {"sprite": "x"}, "statVisuals": {"ranges": [[0, 1]]}}})",
       "expected a list of [MIN, MAX, \"sprite\"]"},
  };
  for (const auto& c : kCases) {
    // A new canvas for each case, so objects left by a read that threw cannot affect the next.
    engine::ui::UiCanvas canvas;
    try {
      engine::ui::UiLayoutReader::Read(c.layout, "menu.json", canvas.root(), &widgets.readers());
      ADD_FAILURE() << "no error for " << c.layout;
    } catch (const engine::ui::UiLayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // Finding the text at position 0 means the message begins with the name of the layout file.
      EXPECT_EQ(std::string(e.what()).rfind("menu.json: ", 0), 0u) << e.what();
    }
  }
  // Without the widgets the keys are unknown.
  engine::ui::UiCanvas canvas;
  EXPECT_THROW(engine::ui::UiLayoutReader::Read(R"({"root": {"name": "B", "panel": {}, "marketButton": {}}})", "m.json",
                                                canvas.root()),
               engine::ui::UiLayoutError);
}

}  // namespace
