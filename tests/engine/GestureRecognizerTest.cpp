/*
 * Feeds scripted finger, mouse and wheel input into a GestureRecognizer and compares the gestures
 * it reports. Time is passed with each event, so durations are exact and no test has to wait. A
 * Recorder listens to the gesture signals and writes them into a single list, which makes the
 * order between different signals testable too. Later tests cover custom thresholds, cancelling
 * and whether a pointer belongs to the interface, and the last one checks what happens when
 * listeners change while a Signal is emitting.
 */
#include "engine/GestureRecognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Gesture;
using engine::GestureRecognizer;

// Writes every gesture event down as "Name" plus the gesture.
class Recorder {
 public:
  explicit Recorder(GestureRecognizer& gestures) {
    Listen(gestures.onSimpleTap, "Tap");
    Listen(gestures.onSwipeStart, "SwipeStart");
    Listen(gestures.onSwipe, "Swipe");
    Listen(gestures.onSwipeEnd, "SwipeEnd");
    Listen(gestures.onPinchIn, "PinchIn");
    Listen(gestures.onPinchOut, "PinchOut");
    Listen(gestures.onPinch, "Pinch");
    Listen(gestures.onPinchEnd, "PinchEnd");
  }
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& event : events) result.push_back(event.first);
    return result;
  }
  // Searches from the newest event back. When nothing matches, the test is marked as failed but
  // goes on with an empty gesture, so the reference is valid either way. A reference to a recorded
  // event lasts only until the list is cleared or grows.
  const Gesture& Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->first == name) return it->second;
    }
    ADD_FAILURE() << "no " << name;
    static const Gesture none;
    return none;
  }

  // Holds copies in the order they were emitted. Tests clear it between phases so that each
  // expectation covers one phase only.
  std::vector<std::pair<std::string, Gesture>> events;

 private:
  void Listen(engine::Signal<const Gesture&>& signal, std::string name) {
    // The handler keeps a pointer to this recorder, so the recorder must not move or go away while
    // input is still being fed.
    signal.Subscribe([this, name](const Gesture& gesture) { events.emplace_back(name, gesture); });
  }
};

using Names = std::vector<std::string>;

TEST(GestureRecognizerTest, TapOrSwipeByMovementAndDuration) {
  struct Case {
    float movement;
    double duration;
    Names expected;
  } cases[] = {
      {0.0f, 0.1, {"Tap"}},
      {9.0f, 0.29, {"Tap"}},                              // just inside both limits
      {10.0f, 0.1, {"SwipeStart", "SwipeEnd"}},           // moved the threshold: a drag
      {3.0f, 0.31, {}},                                   // held too long: nothing
      {60.0f, 2.0, {"SwipeStart", "Swipe", "SwipeEnd"}},  // a slow drag is still a drag
  };
  for (const auto& c : cases) {
    GestureRecognizer gestures;
    Recorder recorder(gestures);
    gestures.FingerDown(7, {100, 100}, 1.0);
    // The movement comes in two halves and the lift adds none. With 60 pixels the first half, 30,
    // already starts the swipe and the second gives a Swipe; with 10 the first half, 5, is too
    // short, so the swipe starts on the second and ends without a Swipe between.
    gestures.FingerMove(7, {100 + c.movement / 2, 100}, 1.0 + c.duration / 2);
    gestures.FingerMove(7, {100 + c.movement, 100}, 1.0 + c.duration / 2);
    gestures.FingerUp(7, {100 + c.movement, 100}, 1.0 + c.duration);
    EXPECT_EQ(recorder.names(), c.expected) << "movement " << c.movement << ", duration " << c.duration;
  }
}

TEST(GestureRecognizerTest, SwipeCarriesStartPositionAndDeltas) {
  GestureRecognizer gestures;
  Recorder recorder(gestures);
  gestures.FingerDown(1, {100, 200}, 0.0);
  // Four pixels stay under the threshold and report nothing, but they are not lost: the first
  // delta below is 130 - 100 = 30, not 26.
  gestures.FingerMove(1, {104, 200}, 0.02);
  gestures.FingerMove(1, {130, 190}, 0.04);
  gestures.FingerMove(1, {150, 185}, 0.06);
  // The lift is 10 pixels beyond the last move, which produces a second Swipe before SwipeEnd.
  gestures.FingerUp(1, {160, 185}, 0.08);

  EXPECT_EQ(recorder.names(), (Names{"SwipeStart", "Swipe", "Swipe", "SwipeEnd"}));
  const Gesture& start = recorder.events[0].second;
  EXPECT_EQ(start.fingerIndex, 1);
  EXPECT_EQ(start.startPosition, glm::vec2(100, 200));
  EXPECT_EQ(start.position, glm::vec2(130, 190));
  EXPECT_EQ(start.deltaPosition, glm::vec2(30, -10));  // all the way from the press
  EXPECT_EQ(recorder.events[1].second.deltaPosition, glm::vec2(20, -5));
  EXPECT_EQ(recorder.events[2].second.position, glm::vec2(160, 185));  // the lift moved it on
  EXPECT_EQ(recorder.Last("SwipeEnd").startPosition, glm::vec2(100, 200));
  EXPECT_EQ(recorder.Last("SwipeEnd").position, glm::vec2(160, 185));
}

TEST(GestureRecognizerTest, TwoFingersPinchByTheChangeOfTheirDistance) {
  GestureRecognizer gestures;
  Recorder recorder(gestures);
  gestures.FingerDown(1, {100, 100}, 0.0);
  gestures.FingerDown(2, {200, 100}, 0.05);
  EXPECT_EQ(gestures.touchCount(), 2);
  // The distance grows from 100 to 150, and the reported position is the midpoint between the
  // fingers, (100 + 250) / 2 = 175.
  gestures.FingerMove(2, {250, 100}, 0.1);  // spreading by 50
  ASSERT_EQ(recorder.names(), (Names{"PinchOut", "Pinch"}));
  EXPECT_FLOAT_EQ(recorder.Last("PinchOut").deltaPinch, 50.0f);
  EXPECT_EQ(recorder.Last("PinchOut").position, glm::vec2(175, 100));
  EXPECT_FLOAT_EQ(recorder.Last("Pinch").twoFingerDistance, 150.0f);

  recorder.events.clear();
  // The distance shrinks from 150 to 120. deltaPinch is positive in both directions; the choice of
  // PinchIn or PinchOut carries the sign.
  gestures.FingerMove(1, {130, 100}, 0.15);  // closing by 30
  gestures.FingerMove(1, {130, 100}, 0.16);  // no change: nothing
  EXPECT_EQ(recorder.names(), (Names{"PinchIn", "Pinch"}));
  EXPECT_FLOAT_EQ(recorder.Last("PinchIn").deltaPinch, 30.0f);

  recorder.events.clear();
  // Lifting either finger ends the pinch. The remaining one does not turn into a swipe or a tap,
  // however far it moves, until it has been lifted as well.
  gestures.FingerUp(1, {130, 100}, 0.2);
  gestures.FingerMove(2, {400, 300}, 0.25);  // the finger left over does nothing
  gestures.FingerUp(2, {400, 300}, 0.26);
  EXPECT_EQ(recorder.names(), (Names{"PinchEnd"}));
  EXPECT_EQ(gestures.touchCount(), 0);

  recorder.events.clear();
  gestures.FingerDown(3, {10, 10}, 1.0);  // and afterwards taps work again
  gestures.FingerUp(3, {10, 10}, 1.1);
  EXPECT_EQ(recorder.names(), (Names{"Tap"}));
}

TEST(GestureRecognizerTest, ASecondFingerTurnsASwipeIntoAPinch) {
  GestureRecognizer gestures;
  Recorder recorder(gestures);
  gestures.FingerDown(1, {100, 100}, 0.0);
  gestures.FingerMove(1, {150, 100}, 0.1);
  // The running swipe is closed before any pinch is reported, so listeners never have both open.
  // The new finger is already counted when SwipeEnd goes out.
  gestures.FingerDown(2, {300, 100}, 0.2);
  EXPECT_EQ(recorder.names(), (Names{"SwipeStart", "SwipeEnd"}));
  EXPECT_EQ(recorder.Last("SwipeEnd").touchCount, 2);

  recorder.events.clear();
  // Moving left takes the distance from 150 to 180, hence PinchOut and not PinchIn.
  gestures.FingerMove(1, {120, 100}, 0.3);  // the first finger now pinches
  gestures.FingerUp(2, {300, 100}, 0.4);
  gestures.FingerUp(1, {120, 100}, 0.5);
  EXPECT_EQ(recorder.names(), (Names{"PinchOut", "Pinch", "PinchEnd"}));
}

TEST(GestureRecognizerTest, QuickTwoFingerTouchIsNoTap) {
  GestureRecognizer gestures;
  Recorder recorder(gestures);
  gestures.FingerDown(1, {100, 100}, 0.0);
  gestures.FingerDown(2, {120, 100}, 0.01);
  gestures.FingerUp(1, {100, 100}, 0.05);
  gestures.FingerUp(2, {120, 100}, 0.06);
  // Each finger alone was quick and still enough to be a tap. PinchEnd arrives although no Pinch
  // came before it, so a listener must not take an earlier one for granted.
  EXPECT_EQ(recorder.names(), (Names{"PinchEnd"}));
}

TEST(GestureRecognizerTest, WheelStepsAreWholePinches) {
  GestureRecognizer gestures;
  Recorder recorder(gestures);
  // The wheel has no press or lift, so a single call reports the start, the change and the end of
  // a pinch together. Turning by a positive amount zooms out of the pinch's centre, PinchOut, and
  // the cursor serves as that centre.
  gestures.MouseWheel(2.0f, {50, 60}, 0.0);
  EXPECT_EQ(recorder.names(), (Names{"PinchOut", "Pinch", "PinchEnd"}));
  EXPECT_FLOAT_EQ(recorder.Last("PinchOut").deltaPinch, 2.0f * gestures.settings().wheelPixelsPerStep);
  EXPECT_EQ(recorder.Last("PinchOut").fingerIndex, GestureRecognizer::kMouseFinger);
  EXPECT_EQ(recorder.Last("PinchOut").position, glm::vec2(50, 60));

  recorder.events.clear();
  // A fraction of a step counts in proportion, and a negative one gives PinchIn with a positive
  // deltaPinch. A step of zero reports nothing, not even a PinchEnd.
  gestures.MouseWheel(-0.5f, {50, 60}, 0.1);
  gestures.MouseWheel(0.0f, {50, 60}, 0.2);
  EXPECT_EQ(recorder.names(), (Names{"PinchIn", "Pinch", "PinchEnd"}));
  EXPECT_FLOAT_EQ(recorder.Last("PinchIn").deltaPinch, 0.5f * gestures.settings().wheelPixelsPerStep);

  // Fingers pinching own the zoom.
  recorder.events.clear();
  gestures.FingerDown(1, {0, 0}, 1.0);
  gestures.FingerDown(2, {100, 0}, 1.0);
  gestures.MouseWheel(1.0f, {50, 60}, 1.1);
  EXPECT_TRUE(recorder.events.empty());
}

TEST(GestureRecognizerTest, LeftMouseButtonActsAsAFinger) {
  GestureRecognizer gestures;
  Recorder recorder(gestures);
  gestures.MouseMove({10, 10}, 0.0);  // hovering does nothing
  // Buttons other than the left one must not act as a finger, or a right click would be reported
  // as a tap.
  gestures.MouseDown(GestureRecognizer::MouseButton::Right, {10, 10}, 0.1);
  gestures.MouseUp(GestureRecognizer::MouseButton::Right, {10, 10}, 0.15);
  EXPECT_TRUE(recorder.events.empty());

  gestures.MouseDown(GestureRecognizer::MouseButton::Left, {10, 10}, 1.0);
  // Released two pixels away with no move in between, which is still within the limits of a tap.
  gestures.MouseUp(GestureRecognizer::MouseButton::Left, {12, 10}, 1.1);
  gestures.MouseDown(GestureRecognizer::MouseButton::Left, {10, 10}, 2.0);
  gestures.MouseMove({60, 10}, 2.1);
  gestures.MouseUp(GestureRecognizer::MouseButton::Left, {60, 10}, 2.2);
  EXPECT_EQ(recorder.names(), (Names{"Tap", "SwipeStart", "SwipeEnd"}));
  EXPECT_EQ(recorder.Last("Tap").fingerIndex, GestureRecognizer::kMouseFinger);
}

TEST(GestureRecognizerTest, ThresholdsAreSettings) {
  // With the default settings these 20 pixels would start a swipe and 0.8 seconds would be too
  // long for a tap, so the result depends on both values being used.
  GestureRecognizer gestures(engine::GestureSettings{.dragThreshold = 30.0f, .tapMaxDuration = 1.0});
  Recorder recorder(gestures);
  gestures.FingerDown(1, {0, 0}, 0.0);
  gestures.FingerMove(1, {20, 0}, 0.4);
  gestures.FingerUp(1, {20, 0}, 0.8);
  EXPECT_EQ(recorder.names(), (Names{"Tap"}));
}

TEST(GestureRecognizerTest, CancellingEndsWhatRuns) {
  GestureRecognizer gestures;
  Recorder recorder(gestures);
  gestures.FingerDown(1, {0, 0}, 0.0);
  gestures.FingerMove(1, {50, 0}, 0.1);
  // Listeners get their SwipeEnd here, so a drag that is cut short does not stay open, and the
  // finger is forgotten at once.
  gestures.CancelAll(0.2);
  gestures.FingerUp(1, {50, 0}, 0.3);  // the lost finger's late lift is ignored
  EXPECT_EQ(recorder.names(), (Names{"SwipeStart", "SwipeEnd"}));
  EXPECT_EQ(gestures.touchCount(), 0);
}

// A finger that went down on the interface stays the interface's while it
// moves, so a drag starting on a panel never pans the world; once lifted,
// its last position counts.
TEST(GestureRecognizerTest, InterfaceHitTestUsesWhereTheFingerWentDown) {
  GestureRecognizer gestures;
  gestures.FingerDown(3, {10, 900}, 0.0);
  EXPECT_FALSE(gestures.IsPointerOverInterface(3));  // no interface installed
  gestures.FingerUp(3, {10, 900}, 0.05);
  bool panelShown = true;
  // The interface is simply the strip below y = 800 for as long as the flag is set. The flag is
  // captured by reference, so changing it later changes the answer.
  gestures.SetInterfaceHitTest([&panelShown](glm::vec2 p) { return panelShown && p.y > 800; });
  gestures.FingerDown(4, {10, 900}, 0.0);
  EXPECT_TRUE(gestures.IsPointerOverInterface(4));
  gestures.FingerMove(4, {10, 100}, 0.1);
  EXPECT_TRUE(gestures.IsPointerOverInterface(4));
  gestures.FingerUp(4, {10, 100}, 0.2);
  // After the lift the last position, y = 100, is tested, and that is outside the strip.
  EXPECT_FALSE(gestures.IsPointerOverInterface(4));
  gestures.FingerDown(5, {10, 100}, 0.3);
  gestures.FingerMove(5, {10, 900}, 0.4);
  EXPECT_FALSE(gestures.IsPointerOverInterface(5));   // went down on the world
  EXPECT_FALSE(gestures.IsPointerOverInterface(99));  // unknown pointer
  // Asks about a point directly, with no finger involved.
  EXPECT_TRUE(gestures.IsScreenPointOverInterface({0, 850}));
}

// The press decides: a button that closes its pop-up on the release is gone
// when the tap is recognised, yet the tap stays the interface's.
TEST(GestureRecognizerTest, ATapThatBeganOnTheInterfaceStaysItsAfterThePanelHasGone) {
  GestureRecognizer gestures;
  bool panelShown = true;
  gestures.SetInterfaceHitTest([&panelShown](glm::vec2 p) { return panelShown && p.y > 800; });
  std::vector<bool> tapsOverInterface;
  gestures.onSimpleTap.Subscribe([&](const engine::Gesture& g) { tapsOverInterface.push_back(g.isOverInterface); });
  // One press starts on the panel and one on the world, so a recognizer that gave the same answer
  // for both would fail.
  for (const float y : {900.0f, 100.0f}) {
    panelShown = true;
    gestures.FingerDown(1, {10, y}, 0.0);
    panelShown = false;  // the release closes the panel before the gestures hear of it
    EXPECT_EQ(gestures.IsPointerOverInterface(1), y > 800) << y;
    gestures.FingerUp(1, {10, y}, 0.1);
  }
  EXPECT_EQ(tapsOverInterface, (std::vector<bool>{true, false}));
}

// Listeners may change the list while it is being emitted. One removed before its turn is skipped,
// and one added has to wait for the next emit.
TEST(SignalTest, AListenerRemovedDuringAnEmitIsNotCalledAfterwards) {
  engine::Signal<int> signal;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference and reads it only when
  // called, after the real id has been stored.
  engine::Signal<int>::Id second = 0;
  signal.Subscribe([&](int) {
    calls.push_back("first");
    signal.Unsubscribe(second);
    signal.Subscribe([&](int) { calls.push_back("added"); });
  });
  second = signal.Subscribe([&](int) { calls.push_back("second"); });
  signal.Emit(1);
  EXPECT_EQ(calls, (Names{"first"}));
  signal.Unsubscribe(12345);  // unknown: ignored
  calls.clear();
  // The first listener runs again: its second removal of the same id is harmless, and the listener
  // it adds now is not called yet, so "added" appears once.
  signal.Emit(2);
  EXPECT_EQ(calls, (Names{"first", "added"}));
}

}  // namespace
