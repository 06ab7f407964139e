/*
 * Checks where a sequence places its steps in time and what happens when it is eased, stopped or
 * wrongly nested. The tests drive a TweenManager directly, without an engine, in steps of 0.05
 * seconds. Step and Mark make tweens and callbacks that write their name and the current tick to a
 * shared event list, so one comparison covers both timing and order. Other tests watch a variable
 * that a linear tween writes, which makes the expected numbers easy to work out.
 */
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TweenManager.h"

namespace {

using engine::Ease;
using engine::SequenceHandle;
using engine::TweenHandle;

// Runs a standalone manager at a fixed step and writes down when things
// happen, in ticks of the clock.
class SequenceTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.05f;

  void Run(float seconds) {
    // Adding a half rounds to the nearest frame. Plain truncation could lose one whenever the
    // float division lands just under a whole number, as 0.15 / 0.05 might.
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // Advanced before the tick, so callbacks in the first tick are stamped 1, not 0.
      now += kStep;
      tweens.Tick(kStep);
    }
  }
  TweenHandle Step(const std::string& name, float duration) {
    // The setter does nothing, as only the callbacks matter. They copy the name because they run
    // long after this call has returned.
    return tweens.Value(0, 1, duration, [](float) {})
        .OnStart([this, name] { Record(name + " starts"); })
        .OnComplete([this, name] { Record(name + " ends"); });
  }
  engine::Tween::Callback Mark(const std::string& name) {
    return [this, name] { Record(name); };
  }
  void Record(const std::string& what) {
    // Rounded for the same reason as in Run: the sum of many small steps is rarely an exact
    // multiple.
    events.push_back(what + " @" + std::to_string(static_cast<int>(now / kStep + 0.5f)));
  }

  engine::TweenManager tweens;
  double now = 0.0;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertCallbacksAndIntervalsPlaceStepsOnOneTimeline) {
  SequenceHandle sequence = tweens.Sequence();
  sequence
      .Append(Step("a", 0.2f))              // 0 .. 0.2
      .Join(Step("b", 0.1f))                // 0 .. 0.1, with a
      .AppendInterval(0.1f)                 // 0.2 .. 0.3
      .AppendCallback(Mark("call"))         // 0.3
      .Append(Step("c", 0.1f))              // 0.3 .. 0.4
      .Insert(0.1f, Step("d", 0.1f))        // 0.1 .. 0.2
      .InsertCallback(0.15f, Mark("mid"));  // 0.15
  sequence.OnComplete(Mark("done"));
  // The length is the latest end on the timeline, that of c. The inserted steps lie inside it and
  // add nothing.
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.4f);

  Run(0.5f);
  // A step placed at 0 is first noticed in tick 1, while one placed at 0.3 starts in tick 6, when
  // the clock reaches 0.3. Events due in the same tick are expected in this exact order.
  const std::vector<std::string> expected = {
      "a starts @1", "b starts @1", "b ends @2",   "d starts @2", "mid @3",  "a ends @4",
      "d ends @4",   "call @6",     "c starts @6", "c ends @8",   "done @8",
  };
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(SequenceTest, PrependPushesStepsLaterAndPrependedCallbacksRunFirst) {
  SequenceHandle sequence = tweens.Sequence();
  // Each prepended length shifts what is already there. The body callback goes from 0 to 0.1 and
  // then 0.2, so it fires in tick 4, and a runs from 0.2 to 0.3. The prepended callback has no
  // length and shifts nothing.
  sequence.AppendCallback(Mark("body"))
      .Append(Step("a", 0.1f))
      .PrependInterval(0.1f)
      .Prepend(Step("p", 0.1f))
      .PrependCallback(Mark("first"))
      .AppendCallback(Mark("last"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);

  Run(0.4f);
  const std::vector<std::string> expected = {"first @1",    "p starts @1", "p ends @2", "body @4",
                                             "a starts @4", "a ends @6",   "last @6"};
  EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, NestedSequencesRunOnTheOuterTimeline) {
  // A header step then three staggered groups, the groups' sequence placed
  // at 0.05: the last group starts at 0.15 and the whole ends at 0.3.
  SequenceHandle groups = tweens.Sequence();
  // Starts at 0, 0.05 and 0.1, each 0.15 long, so this sequence lasts 0.25 before it is placed in
  // the outer one.
  for (int i = 0; i < 3; ++i) groups.Insert(0.05f * i, Step("group" + std::to_string(i), 0.15f));
  SequenceHandle menu = tweens.Sequence();
  menu.Append(Step("header", 0.05f)).Insert(0.05f, groups).OnComplete(Mark("done"));
  EXPECT_FLOAT_EQ(menu.Duration(), 0.3f);

  Run(0.4f);
  const std::vector<std::string> expected = {
      "header starts @1", "header ends @1", "group0 starts @1", "group1 starts @2", "group2 starts @3",
      "group0 ends @4",   "group1 ends @5", "group2 ends @6",   "done @6",
  };
  EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, AStepReadsItsStartValueWhenItBegins) {
  float x = 0.0f;
  auto getX = [&x] { return x; };
  auto setX = [&x](float value) { x = value; };
  SequenceHandle sequence = tweens.Sequence();
  sequence.Append(tweens.To<float>(getX, setX, 10.0f, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&x] { x = 100.0f; })  // something else moved it meanwhile
      .Append(tweens.To<float>(getX, setX, 200.0f, 0.2f).SetEase(Ease::Linear));

  // Three quarters of the first tween: 0.15 / 0.2 × 10 = 7.5.
  Run(0.15f);
  EXPECT_FLOAT_EQ(x, 7.5f);
  Run(0.1f);                                               // 0.05 into the second tween
  EXPECT_FLOAT_EQ(x, 100.0f + (200.0f - 100.0f) * 0.25f);  // from 100, not from 10
  Run(0.15f);
  EXPECT_FLOAT_EQ(x, 200.0f);
}

TEST_F(SequenceTest, ADelayedTweenReadsItsStartValueAfterTheDelay) {
  float x = 0.0f;
  tweens.To<float>([&x] { return x; }, [&x](float v) { x = v; }, 10.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f);
  Run(0.05f);
  // Changed while the delay still runs. The tween has to pick up 6 as its start, so halfway to 10
  // it reads 8.
  x = 6.0f;
  Run(0.15f);  // 0.1 into the tween
  EXPECT_FLOAT_EQ(x, 6.0f + (10.0f - 6.0f) * 0.5f);
}

TEST_F(SequenceTest, TheSequenceEaseBendsItsTimeline) {
  float x = 0.0f;
  SequenceHandle sequence = tweens.Sequence();
  sequence.Append(tweens.Value(0.0f, 1.0f, 0.4f, [&x](float v) { x = v; }).SetEase(Ease::Linear));
  // The ease applies to the sequence's own time. Halfway, OutQuad gives 1 - 0.5 × 0.5 = 0.75, so
  // the linear step inside is already at 0.75.
  sequence.SetEase(Ease::OutQuad);
  Run(0.2f);
  EXPECT_NEAR(x, 0.75f, 1e-5f);
}

struct StopCase {
  const char* name;
  bool complete;  // Complete / Kill(true), else Kill()
  float expectedX;
  int onCompleteCalls;
  // Calls of a callback placed at the very end of the timeline, which is reached only if the
  // sequence is completed.
  int endCallbackCalls;
};

class SequenceStopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStopTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  const StopCase& c = GetParam();
  float x = 0.0f;
  int completes = 0, endCallbacks = 0, kills = 0;
  SequenceHandle sequence = tweens.Sequence();
  sequence.Append(tweens.Value(0.0f, 10.0f, 0.2f, [&x](float v) { x = v; }).SetEase(Ease::Linear)).AppendCallback([&] {
    ++endCallbacks;
  });
  sequence.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  // Half of the 0.2 second step, so x stands at 5 when the sequence is stopped.
  Run(0.1f);
  sequence.Kill(c.complete);
  // Longer than what was left to play: a sequence that was still running would change x or the
  // counters here.
  Run(0.3f);
  EXPECT_FLOAT_EQ(x, c.expectedX);
  EXPECT_EQ(completes, c.onCompleteCalls);
  EXPECT_EQ(endCallbacks, c.endCallbackCalls);
  // OnKill runs once in both cases, also when the sequence is completed first.
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(sequence.IsActive());
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Stops, SequenceStopTest,
                         ::testing::Values(StopCase{"Kill", false, 5.0f, 0, 0},
                                           StopCase{"Complete", true, 10.0f, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, CompletingATweenInsideASequenceLeavesTheRestPlaying) {
  float alpha = 0.0f, x = 0.0f;
  int alphaTarget = 0;  // any address serves as a target key
  SequenceHandle sequence = tweens.Sequence();
  // No ease is set on this tween, so the checks read only its end value.
  sequence.Append(tweens.Value(0.0f, 1.0f, 0.4f, [&alpha](float v) { alpha = v; }).SetTarget(&alphaTarget))
      .Join(tweens.Value(0.0f, 4.0f, 0.4f, [&x](float v) { x = v; }).SetEase(Ease::Linear));
  Run(0.1f);
  EXPECT_EQ(tweens.CompleteByTarget(&alphaTarget), 1);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  Run(0.1f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);  // not replayed
  // The joined tween has no target and carries on: 0.2 of 0.4 seconds gives half of 4.
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, PlacingAPlayingTweenIntoAPlayingSequenceOrIntoItselfIsRefused) {
  TweenHandle playing = Step("playing", 1.0f);
  SequenceHandle sequence = tweens.Sequence();
  sequence.AppendInterval(1.0f);
  // One tick, so that the tween and the sequence have both begun before anything is placed.
  Run(0.05f);
  SequenceHandle fresh = tweens.Sequence();
  fresh.Append(playing);                // already playing at the top level
  sequence.Append(Step("late", 0.1f));  // the sequence has begun
  // A refused step adds no length: this one stays at 0, and the running sequence at 1 instead of
  // 1.1.
  EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

  SequenceHandle outer = tweens.Sequence();
  SequenceHandle inner = tweens.Sequence();
  inner.AppendInterval(0.1f);
  outer.Append(outer);  // into itself
  outer.Append(inner);
  inner.Append(outer);  // would make a loop
  // Only the inner sequence's 0.1 counts; the two refused placements leave both lengths alone.
  EXPECT_FLOAT_EQ(outer.Duration(), 0.1f);
  EXPECT_FLOAT_EQ(inner.Duration(), 0.1f);
  Run(0.05f);
  // Being refused by a sequence does not stop a tween that already plays by itself.
  EXPECT_TRUE(playing.IsActive());
}

}  // namespace
