/*
 * Covers playing a tween again or in reverse through its handle. A shared linear ramp from 0 to 10
 * takes six frames, so each frame is worth 10/6 and three frames give 5. A tween has to be kept
 * alive with SetAutoKill(false) if it is to be replayed after completing; while still running it
 * can be turned round or restarted without that.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/TweenManager.h"

namespace {

using engine::Ease;

constexpr float kFrame = 1.0f / 60.0f;

class TweenReplayTest : public ::testing::Test {
 protected:
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  // A linear 0 → 10 over 0.1 s (six frames) into `value`.
  engine::TweenHandle Ramp() {
    return engine.tweens()
        .To<float>([this] { return value; }, [this](float v) { value = v; }, 10.0f, 0.1f)
        .SetEase(Ease::Linear);
  }

  // The ramp's getter and setter reach this through the fixture, so it is declared before the
  // engine that holds them.
  float value = 0.0f;
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(TweenReplayTest, ACompletedTweenKeptAliveRestartsFromItsFirstStartValue) {
  int completes = 0;
  engine::TweenHandle ramp = Ramp().SetAutoKill(false).OnComplete([&] { ++completes; });
  RunFrames(6);
  ASSERT_EQ(value, 10.0f);
  ASSERT_TRUE(ramp.IsCompleted());
  value = 4.0f;  // moved by someone else: a restart still starts from 0
  ASSERT_TRUE(ramp.Restart());
  // Restart writes the start value itself, before any tick.
  EXPECT_EQ(value, 0.0f);
  RunFrames(3);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  RunFrames(3);
  EXPECT_EQ(value, 10.0f);
  // A restarted run reports its completion again.
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenReplayTest, RestartInTheMiddleGoesBackToTheStart) {
  engine::TweenHandle ramp = Ramp();
  RunFrames(3);
  ASSERT_TRUE(ramp.Restart());
  EXPECT_EQ(value, 0.0f);
  RunFrames(3);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenReplayTest, PlayBackwardsRunsToTheStartAndHoldsThere) {
  int completes = 0;
  engine::TweenHandle ramp = Ramp().SetAutoKill(false).OnComplete([&] { ++completes; });
  RunFrames(6);
  ASSERT_TRUE(ramp.PlayBackwards());
  RunFrames(3);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  RunFrames(3);
  EXPECT_EQ(value, 0.0f);
  RunFrames(5);  // held at the start, paused, not completed again
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(completes, 1);
  // Reaching the start does not end the tween. It stays in the manager, paused, which is what lets
  // Play take it forwards again.
  EXPECT_TRUE(ramp.IsActive());
  EXPECT_FALSE(ramp.IsPlaying());
  ramp.Play();  // and forwards again from there
  RunFrames(3);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenReplayTest, BackwardsFromTheMiddleTurnsAround) {
  engine::TweenHandle ramp = Ramp();
  RunFrames(4);
  ASSERT_TRUE(ramp.PlayBackwards());
  RunFrames(2);
  // Four frames forward and two back leave two frames' worth: 2 / 6 × 10 = 3.33.
  EXPECT_NEAR(value, 10.0f / 3.0f, 1e-3f);
}

TEST_F(TweenReplayTest, RefusedForSequencesKilledTweensAndAutoKilledOnes) {
  engine::SequenceHandle sequence = engine.tweens().Sequence();
  sequence.AppendInterval(0.1f);
  // The sequence has begun and is not finished, so it is refused for being a sequence and not for
  // having ended.
  RunFrames(1);
  EXPECT_FALSE(sequence.Restart());
  EXPECT_FALSE(sequence.PlayBackwards());

  engine::TweenHandle killed = Ramp();
  RunFrames(1);
  killed.Kill();
  // Killed after one frame, well before its end: stopping a tween early empties its handle as
  // well.
  EXPECT_FALSE(killed.Restart());

  engine::TweenHandle gone = Ramp();  // auto-killed on completion: the handle is empty
  RunFrames(6);
  EXPECT_FALSE(gone.Restart());
}

}  // namespace
