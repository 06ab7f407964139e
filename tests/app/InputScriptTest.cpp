/*
 * Checks scripted input in two steps: InputScript parses lines of text into actions sorted by
 * time, and InputScriptPlayer turns those into finger, mouse, wheel and key calls as time
 * advances. The player tests pass in the time of each frame themselves, so nothing waits on a real
 * clock, and a RecordingSink keeps what was sent. Scripts that name UI objects also need a
 * locator, set before playing, which turns a name into a position.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using app::InputScript;
using app::InputScriptPlayer;
using app::ScriptedAction;

// Records what a player sends, in order.
struct RecordingSink : app::PointerSink {
  struct Event {
    std::string what;
    long long finger = 0;
    float x = 0, y = 0;
    double at = 0;
  };
  // The calls below carry no time, so a test that reads `at` sets this to the frame's time before
  // each Advance.
  double now = 0;
  std::vector<Event> events;
  // Kept apart from `events`, so counts of pointer events are not changed by keys.
  std::vector<std::pair<std::string, engine::Key>> keys;

  void FingerDown(long long f, float x, float y) override { events.push_back({"down", f, x, y, now}); }
  void FingerMove(long long f, float x, float y) override { events.push_back({"move", f, x, y, now}); }
  void FingerUp(long long f, float x, float y) override { events.push_back({"up", f, x, y, now}); }
  // Event has no field for the steps, so they go into `y` and the pointer's y position is dropped.
  void Wheel(float x, float y, float steps) override { events.push_back({"wheel", 0, x, steps, now}); }
  void KeyDown(engine::Key key) override { keys.push_back({"down", key}); }
  void KeyUp(engine::Key key) override { keys.push_back({"up", key}); }
  void MouseClick(float x, float y) override { events.push_back({"click", app::PointerSink::kMouseFinger, x, y, now}); }

  // Keeps the order of sending, so the events of two fingers can be compared side by side.
  std::vector<Event> Of(long long finger) const {
    std::vector<Event> out;
    for (const auto& e : events) {
      if (e.finger == finger) out.push_back(e);
    }
    return out;
  }
};

// A script that does not parse is recorded as a failure and replaced by an empty one, so the
// caller never dereferences an empty optional.
InputScript Parse(const std::string& text) {
  std::string error;
  auto script = InputScript::Parse(text, "script.txt", error);
  EXPECT_TRUE(script) << error;
  return script ? *script : InputScript();
}

// Plays the script at 60 frames a second until it has finished.
RecordingSink Play(const std::string& text, double seconds = 10) {
  // No locator is set, so this suits scripts that give coordinates, not names of UI objects.
  InputScriptPlayer player(Parse(text));
  RecordingSink sink;
  // The limit keeps a player that never finishes from hanging the test: 10 s are at most 601
  // frames, 0 to 600.
  for (int frame = 0; frame <= static_cast<int>(seconds * 60) && !player.Finished(); ++frame) {
    // Dividing the frame number, instead of adding up 1/60, keeps rounding errors from piling up.
    sink.now = frame / 60.0;
    player.Advance(sink.now, sink);
  }
  EXPECT_TRUE(player.Finished());
  return sink;
}

TEST(InputScriptTest, ReadsEveryActionSortedByTime) {
  const auto script = Parse(
      "# a comment, then a blank line\n"
      "\n"
      "3.0 key back\n"
      "0.5 tap 270 480\n"
      "1.0 drag 100 500 300 500 0.4   # trailing comment\n"
      "2.0 pinch 270 480 -120 0.3\n"
      "2.5 wheel 10 20 -2\n");
  ASSERT_EQ(script.actions().size(), 5u);
  const auto& a = script.actions();
  EXPECT_EQ(a[0].kind, ScriptedAction::Kind::Tap);
  EXPECT_FLOAT_EQ(a[0].x, 270);
  EXPECT_EQ(a[1].kind, ScriptedAction::Kind::Drag);
  EXPECT_FLOAT_EQ(a[1].x1, 300);
  EXPECT_DOUBLE_EQ(a[1].duration, 0.4);
  EXPECT_EQ(a[2].kind, ScriptedAction::Kind::Pinch);
  EXPECT_FLOAT_EQ(a[2].amount, -120);
  EXPECT_EQ(a[3].kind, ScriptedAction::Kind::Wheel);
  EXPECT_FLOAT_EQ(a[3].amount, -2);
  EXPECT_EQ(a[4].kind, ScriptedAction::Kind::Key);
  // "back" in a script stands for the same key as "escape".
  EXPECT_EQ(a[4].key, engine::Key::Escape);
  // Line numbers count comments and blank lines and survive the sorting: this action stands third
  // in the text but comes last in time.
  EXPECT_EQ(a[4].line, 3);
  EXPECT_DOUBLE_EQ(script.EndTime(), 3.0);
}

TEST(InputScriptTest, MistakesNameTheLineAndWhatIsExpected) {
  // Maps a faulty line to a part of its error. The first fault decides: in "1 tap 1 2 3 4" the 3
  // is a valid hold, so the 4 is what gets reported.
  const std::map<std::string, std::string> cases = {
      {"soon tap 1 2", "must start with a time"},
      {"-1 tap 1 2", "must start with a time"},
      {"1 tapp 1 2", "unknown action \"tapp\""},
      {"1 tap 1", "needs 2 numbers"},
      {"1 drag 1 2 3 4", "\"<seconds> drag X0 Y0 X1 Y1 SECONDS\""},
      {"1 drag 1 2 3 4 -1", "negative"},
      {"1 pinch 1 2 x 0.3", "needs 4 numbers"},
      {"1 key home", "unknown key \"home\""},
      {"1 tap 1 2 3 4", "unexpected \"4\""},
      {"1 tap 1 2 -0.1", "a tap's hold is seconds of 0 or more, not \"-0.1\""},
      {"1 tap-ui Buy soon", "a tap's hold is seconds of 0 or more, not \"soon\""},
      {"1 tap-ui Buy 0 1", "unexpected \"1\""},
      {"1 click 1", "\"<seconds> click X Y\""},
      {"1 click 1 2 0", "unexpected \"0\""},
      {"1 tap nan 2", "needs 2 numbers"},
      {"1 tap-ui", "needs the name of a UI object"},
      {"1 hold-ui Buy", "needs 1 numbers"},
      {"1 release-ui Buy", "release-ui \"Buy\" without an earlier press-ui of it"},
  };
  for (const auto& [line, expected] : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse("0 tap 1 1\n" + line + "\n", "s.txt", error)) << line;
    EXPECT_NE(error.find("s.txt line 2: "), std::string::npos) << error;
    EXPECT_NE(error.find(expected), std::string::npos) << line << " -> " << error;
  }
}

// A tap's hold is optional: without one it is the usual short hold; a
// comment may follow either form. A click takes no hold: it is one frame.
TEST(InputScriptTest, TapsTakeAnOptionalHoldAndClicksNone) {
  const auto script = Parse(
      "0.5 tap 1 2\n"
      "1.0 tap 1 2 0   # down and up in one frame\n"
      "1.5 tap-ui Buy 0.4\n"
      "2.0 tap-ui Buy # the usual hold\n"
      "2.5 click 30 40\n");
  ASSERT_EQ(script.actions().size(), 5u);
  const auto& a = script.actions();
  EXPECT_DOUBLE_EQ(a[0].hold, InputScriptPlayer::kTapHoldSeconds);
  EXPECT_DOUBLE_EQ(a[1].hold, 0.0);
  EXPECT_DOUBLE_EQ(a[2].hold, 0.4);
  EXPECT_EQ(a[2].target, "Buy");
  EXPECT_DOUBLE_EQ(a[3].hold, InputScriptPlayer::kTapHoldSeconds);
  EXPECT_EQ(a[4].kind, ScriptedAction::Kind::Click);
  EXPECT_FLOAT_EQ(a[4].x, 30);
  EXPECT_FLOAT_EQ(a[4].y, 40);
  // The end is the latest finish of an action, not the last start or the last line of text: 1.5 +
  // 2 = 3.5, although the tap at 0.5 is written after it.
  EXPECT_DOUBLE_EQ(Parse("1.5 tap-ui Buy 2\n0.5 tap 1 1\n").EndTime(), 3.5) << "the hold ends the script";
}

TEST(InputScriptTest, AnObjectIsPressedByOnePressAtATime) {
  std::string error;
  // Refused while parsing, before anything is played. The error points at the second press and
  // also gives the line of the first, which is still open.
  EXPECT_FALSE(InputScript::Parse("1 press-ui Buy\n2 press-ui Buy\n3 release-ui Buy\n", "s.txt", error));
  EXPECT_EQ(error, "s.txt line 2: \"Buy\" is still pressed from line 1; release-ui it first");
}

TEST(InputScriptTest, AMissingFileSaysWhichOptionNamedIt) {
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
  EXPECT_NE(error.find("--input-script"), std::string::npos);
}

TEST(InputScriptPlayerTest, ATapIsHeldAcrossAFrameAtOnePlace) {
  const auto sink = Play("0.5 tap 270 480\n");
  // Exactly two events: a finger that stays in place sends no move.
  ASSERT_EQ(sink.events.size(), 2u);
  EXPECT_EQ(sink.events[0].what, "down");
  EXPECT_EQ(sink.events[1].what, "up");
  EXPECT_GE(sink.events[0].at, 0.5);
  // The press falls on the first frame at or after its time, hence less than one frame late.
  EXPECT_LT(sink.events[0].at, 0.5 + 1 / 60.0);
  EXPECT_GT(sink.events[1].at, sink.events[0].at);
  // The release also waits for a frame, which can add up to 1/60 s to the hold; 1e-9 absorbs
  // rounding.
  EXPECT_LE(sink.events[1].at - sink.events[0].at, InputScriptPlayer::kTapHoldSeconds + 1 / 60.0 + 1e-9);
  for (const auto& e : sink.events) {
    EXPECT_FLOAT_EQ(e.x, 270);
    EXPECT_FLOAT_EQ(e.y, 480);
  }
}

// How long a tap stays down, by its hold: 0 lifts it in the very frame it
// went down; a click is the mouse's press and release, sent once.
TEST(InputScriptPlayerTest, ATapIsHeldForItsHoldAndAClickIsOneFrame) {
  struct Case {
    std::string line;
    std::string down, up;  // what the sink hears
    int framesHeld;        // frames between the press and the release
  };
  // Frames held are the hold times 60: 0.5 s gives 30 and 0.25 s gives 15. An empty `up` marks the
  // click, which is a single event.
  const std::vector<Case> cases = {
      {"0.5 tap 270 480 0", "down", "up", 0}, {"0.5 tap 270 480 0.5", "down", "up", 30},
      {"0.5 tap-ui Buy 0", "down", "up", 0},  {"0.5 tap-ui Buy 0.25", "down", "up", 15},
      {"0.5 click 270 480", "click", "", 0},
  };
  for (const Case& c : cases) {
    InputScriptPlayer player(Parse(c.line + "\n"));
    // Answers any name with the point the plain taps use, so one position check serves all the
    // cases.
    player.SetLocator([](const std::string&) { return std::optional<glm::vec2>(glm::vec2(270, 480)); });
    RecordingSink sink;
    for (int frame = 0; frame <= 120 && !player.Finished(); ++frame) {
      sink.now = frame / 60.0;
      player.Advance(sink.now, sink);
    }
    EXPECT_TRUE(player.Finished()) << c.line;
    ASSERT_EQ(sink.events.size(), c.up.empty() ? 1u : 2u) << c.line;
    EXPECT_EQ(sink.events[0].what, c.down) << c.line;
    EXPECT_FLOAT_EQ(sink.events[0].x, 270);
    EXPECT_FLOAT_EQ(sink.events[0].y, 480);
    if (c.up.empty()) continue;
    EXPECT_EQ(sink.events[1].what, c.up) << c.line;
    // Rounded because the times are fractions of 60 and their difference need not come out as a
    // whole number of frames.
    EXPECT_EQ(std::lround((sink.events[1].at - sink.events[0].at) * 60), c.framesHeld) << c.line;
  }
}

// Actions on UI objects start at the object's centre where it is when they
// start; an object the locator does not know is skipped and reported.
TEST(InputScriptPlayerTest, ActionsOnUiObjectsStartAtTheirCentre) {
  InputScriptPlayer player(
      Parse("0.1 tap-ui Buy\n0.5 press-ui Tab\n0.8 drag-ui Row 0 -300\n"
            "1.5 release-ui Tab\n2.0 hold-ui Buy 0.5\n2.1 tap-ui Gone\n"));
  player.SetLocator([](const std::string& target) -> std::optional<glm::vec2> {
    if (target == "Buy") return glm::vec2(100, 200);
    if (target == "Tab") return glm::vec2(300, 50);
    if (target == "Row") return glm::vec2(270, 800);
    return std::nullopt;
  });
  RecordingSink sink;
  // Runs a fixed 3 s, past the last release at about 2.5 s, and checks Finished afterwards.
  for (int frame = 0; frame <= 180; ++frame) {
    sink.now = frame / 60.0;
    player.Advance(sink.now, sink);
  }
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(player.missedTargets(), (std::vector<std::string>{"Gone"}));
  std::vector<std::string> downsAndUps;
  for (const auto& e : sink.events) {
    // The number of moves depends on the frame rate, so only presses and releases are compared.
    if (e.what == "move") continue;
    // Times are cut to whole tenths of a second, so 1.5 s reads as 15 and a lag of a frame does
    // not show.
    downsAndUps.push_back(e.what + " " + std::to_string(static_cast<int>(e.x)) + "," +
                          std::to_string(static_cast<int>(e.y)) + " " + std::to_string(static_cast<int>(e.at * 10)));
  }
  // The numbers of drag-ui are an offset from the centre: Row at 270,800 with 0,-300 ends at
  // 270,500. Tab stays pressed from 0.5 s to 1.5 s while Row is dragged, and Gone leaves no event
  // at all.
  EXPECT_EQ(downsAndUps,
            (std::vector<std::string>{"down 100,200 1", "up 100,200 1", "down 300,50 5", "down 270,800 8",
                                      "up 270,500 11", "up 300,50 15", "down 100,200 20", "up 100,200 25"}));
}

TEST(InputScriptPlayerTest, ADragMovesSteadilyFromStartToEnd) {
  const auto sink = Play("1.0 drag 100 500 300 400 0.5\n");
  ASSERT_GE(sink.events.size(), 10u);  // about 30 frames of movement
  EXPECT_EQ(sink.events.front().what, "down");
  EXPECT_FLOAT_EQ(sink.events.front().x, 100);
  EXPECT_EQ(sink.events.back().what, "up");
  EXPECT_FLOAT_EQ(sink.events.back().x, 300);
  EXPECT_FLOAT_EQ(sink.events.back().y, 400);
  EXPECT_NEAR(sink.events.back().at, 1.5, 1 / 60.0 + 1e-9);
  float lastX = 100;
  // Skips the press and the release checked above. Writing i + 1 < size avoids size() - 1, which
  // would wrap around on an empty list.
  for (size_t i = 1; i + 1 < sink.events.size(); ++i) {
    EXPECT_EQ(sink.events[i].what, "move");
    // Equal positions are allowed; only a step backwards fails.
    EXPECT_GE(sink.events[i].x, lastX);
    lastX = sink.events[i].x;
  }
}

TEST(InputScriptPlayerTest, APinchChangesTheFingersDistanceByItsDelta) {
  for (float delta : {-120.0f, 150.0f}) {
    const auto sink = Play("0 pinch 270 480 " + std::to_string(delta) + " 0.3\n");
    std::vector<long long> fingers;
    for (const auto& e : sink.events) {
      if (e.what == "down") fingers.push_back(e.finger);
    }
    ASSERT_EQ(fingers.size(), 2u);
    const auto a = sink.Of(fingers[0]), b = sink.Of(fingers[1]);
    ASSERT_EQ(a.size(), b.size());
    // The distance keeps its sign, second finger minus first, so fingers that had crossed would
    // give a negative value in the check below.
    const float start = b.front().x - a.front().x, end = b.back().x - a.back().x;
    EXPECT_NEAR(end - start, delta, 1e-3) << delta;
    EXPECT_GT(std::min(start, end), 0.0f) << "fingers never cross";
    // The fingers move evenly about the given centre, so their midpoint is still x = 270 at the
    // end.
    EXPECT_NEAR((a.back().x + b.back().x) / 2, 270, 1e-3);
    EXPECT_EQ(a.back().what, "up");
    EXPECT_EQ(b.back().what, "up");
  }
}

TEST(InputScriptPlayerTest, OverlappingGesturesUseTheirOwnFingers) {
  // The tap at 0.5 s falls inside the drag, which lasts until 1 s; with a shared finger id, the
  // tap's release would look like the end of the drag.
  const auto sink = Play("0 drag 0 0 100 0 1\n0.5 tap 50 50\n");
  std::vector<long long> down;
  for (const auto& e : sink.events) {
    if (e.what == "down") down.push_back(e.finger);
  }
  ASSERT_EQ(down.size(), 2u);
  EXPECT_NE(down[0], down[1]);
}

TEST(InputScriptPlayerTest, KeysArePressedThenReleasedAndWheelStepsSentOnce) {
  const auto sink = Play("0.2 key escape\n0.3 wheel 5 6 -3\n");
  ASSERT_EQ(sink.keys.size(), 2u);
  EXPECT_EQ(sink.keys[0].first, "down");
  EXPECT_EQ(sink.keys[1].first, "up");
  EXPECT_EQ(sink.keys[0].second, engine::Key::Escape);
  // The three steps arrive as one call with -3, not as three calls.
  ASSERT_EQ(sink.events.size(), 1u);
  EXPECT_EQ(sink.events[0].what, "wheel");
  EXPECT_FLOAT_EQ(sink.events[0].y, -3);  // the steps
}

TEST(InputScriptPlayerTest, ASlowFrameStillEndsADragAtItsEnd) {
  InputScriptPlayer player(Parse("0 drag 0 0 100 0 0.2\n"));
  RecordingSink sink;
  player.Advance(0, sink);
  // The time is five times the drag's length, so progress has to stop at 1: unlimited, 1.0 / 0.2 =
  // 5 would put the finger at x = 500.
  player.Advance(1.0, sink);  // one long stall covers the whole drag
  // The press comes from the first Advance; the second sends both the move to the end point and
  // the release, in that order.
  ASSERT_EQ(sink.events.size(), 3u);
  EXPECT_EQ(sink.events[1].what, "move");
  EXPECT_FLOAT_EQ(sink.events[1].x, 100);
  EXPECT_EQ(sink.events[2].what, "up");
  EXPECT_TRUE(player.Finished());
}

}  // namespace
