/*
 * Exercises the tween manager as the engine runs it, with each Tick advancing tweens by a sixtieth
 * of a second. Tests start tweens on scene objects or plain variables, run a counted number of
 * frames and compare the values reached. They also cover looping, finding tweens by id or target,
 * pausing, and what becomes of tweens whose object is destroyed. Midway values are checked on
 * linear tweens, where the share of time passed is the share of the distance.
 */
#include "engine/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using engine::Ease;
using engine::TweenHandle;

constexpr float kFrame = 1.0f / 60.0f;

class TweenManagerTest : public ::testing::Test {
 protected:
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  engine::TweenManager& tweens() { return engine.tweens(); }
  // The scene owns the object; the returned reference is good only until the object is destroyed.
  engine::Transform& NewObject(const std::string& name = "object") {
    return engine.scene().CreateObject(name).transform;
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(TweenManagerTest, TheEngineTicksTweensOnceAFrameAndATenthOfASecondIsSixFrames) {
  engine::Transform& object = NewObject();
  int completes = 0;
  tweens().Move(object, {6, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  // Half of the six frames, so half of the 6 units. Six float steps of 1/60 need not add up to
  // exactly 0.1, yet the tween must be done on the sixth.
  RunFrames(3);
  EXPECT_NEAR(object.position().x, 3.0f, 1e-4f);
  RunFrames(3);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(object.position().x, 6.0f);
  // Extra frames show that completion is not reported twice and that the finished tween has left
  // the manager.
  RunFrames(5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenManagerTest, AZeroDurationTweenTakesItsEndValueOnTheFirstTick) {
  engine::Transform& object = NewObject();
  tweens().Scale(object, 2.0f, 0.0f);
  RunFrames(1);
  EXPECT_EQ(object.localScale(), glm::vec3(2.0f));
}

TEST_F(TweenManagerTest, MoveOnOneAxisKeepsTheOthers) {
  engine::Transform& object = NewObject();
  object.SetPosition({1, 0, 2});
  tweens().MoveY(object, 3.0f, 0.1f);
  object.SetPosition({5, 0, 7});  // moved again before the tween begins
  RunFrames(6);
  // Only y is written: x and z keep the 5 and 7 set after the tween was made.
  EXPECT_EQ(object.position(), glm::vec3(5, 3, 7));
}

TEST_F(TweenManagerTest, RotationTakesTheShortWayRound) {
  engine::Transform& object = NewObject();
  object.SetEulerAngles({0, 170, 0});
  // Halfway from 170 to -170 degrees of yaw is 180, not 0.
  tweens().Rotate(object, glm::quat(glm::radians(glm::vec3(0, -170, 0))), 0.2f).SetEase(Ease::Linear);
  RunFrames(6);
  // Forward is +z at zero yaw and so -z at 180 degrees. Comparing directions avoids comparing
  // quaternions, where q and -q are the same rotation.
  EXPECT_NEAR(glm::dot(object.forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
  RunFrames(6);
  const glm::vec3 expected = glm::quat(glm::radians(glm::vec3(0, -170, 0))) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::dot(object.forward(), expected), 1.0f, 1e-5f);
}

TEST_F(TweenManagerTest, LookAlongEndsFacingTheDirectionAndAZeroDirectionKeepsTheHeading) {
  engine::Transform& turner = NewObject("turner");
  engine::Transform& keeper = NewObject("keeper");
  // A yaw of 90 degrees turns +z to +x, the heading that must survive a direction with no length.
  keeper.SetEulerAngles({0, 90, 0});
  tweens().LookAlong(turner, {1, 0, 1}, 0.1f);
  tweens().LookAlong(keeper, {0, 0, 0}, 0.1f);
  RunFrames(6);
  // The target is normalised because the dot product of two unit vectors is 1 only when they point
  // the same way.
  EXPECT_NEAR(glm::dot(turner.forward(), glm::normalize(glm::vec3(1, 0, 1))), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(keeper.forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(TweenManagerTest, ValueTweensDriveAnyGetterAndSetter) {
  glm::vec4 colour{1, 1, 1, 1};
  float alpha = 1.0f;
  tweens().To<glm::vec4>([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0, 0, 0, 1), 0.1f);
  tweens().To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.1f);
  RunFrames(6);
  EXPECT_EQ(colour, glm::vec4(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(alpha, 0.0f);
}

TEST_F(TweenManagerTest, LoopsRestartOrGoBackAndForth) {
  float restart = 0.0f, yoyo = 0.0f;
  TweenHandle restarting = tweens().Value(0, 1, 0.1f, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3);
  tweens()
      .Value(0, 1, 0.1f, [&](float v) { yoyo = v; })
      .SetEase(Ease::Linear)
      .SetLoops(2, engine::Tween::LoopType::Yoyo);
  RunFrames(9);  // 0.15 s: halfway through the second loop
  // Both read 0.5 in the middle of the second loop, one on its way up and the other on its way
  // down. They differ at the loop's end, which the next checks use.
  EXPECT_NEAR(restart, 0.5f, 1e-4f);
  EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
  RunFrames(3);  // the yoyo ends back at its start
  EXPECT_FLOAT_EQ(yoyo, 0.0f);
  EXPECT_TRUE(restarting.IsActive());
  // Frame 18, which is 0.3 seconds and the end of the third loop.
  RunFrames(6);
  EXPECT_FLOAT_EQ(restart, 1.0f);
  EXPECT_FALSE(restarting.IsActive());
}

TEST_F(TweenManagerTest, KillAndCompleteByIdOrTargetHitOnlyTheirOwn) {
  engine::Transform& object = NewObject();
  std::vector<std::string> completed;
  auto track = [&](const std::string& name) { return [&completed, name] { completed.push_back(name); }; };
  tweens().Delay(1.0f).SetId("UI").OnComplete(track("ui"));
  tweens().Delay(1.0f).SetId("Gameplay").OnComplete(track("gameplay"));
  // Differs from the id above only in the case of one letter, so a match that ignored case would
  // hit it too.
  tweens().Delay(1.0f).SetId("GamePlay").OnComplete(track("GamePlay"));
  tweens().Move(object, {1, 0, 0}, 1.0f).OnComplete(track("move"));
  auto sequence = tweens().Sequence();
  sequence.Append(tweens().Scale(object, 2.0f, 1.0f).OnComplete(track("nested scale")));
  // Leaves time on the timeline after the scale, so completing that step does not also finish the
  // sequence.
  sequence.AppendInterval(1.0f);
  RunFrames(1);

  // Killing does not complete: "ui" is absent from the list compared below.
  EXPECT_EQ(tweens().KillById("UI"), 1);
  EXPECT_EQ(tweens().CompleteById("Gameplay"), 1);
  EXPECT_TRUE(tweens().IsTweeningId("GamePlay"));
  EXPECT_EQ(tweens().CompleteByTarget(&object), 2);  // the move and the scale inside the sequence
  EXPECT_EQ(completed, (std::vector<std::string>{"gameplay", "move", "nested scale"}));
  EXPECT_EQ(object.position(), glm::vec3(1, 0, 0));
  EXPECT_FALSE(tweens().IsTweening(&object));
  EXPECT_TRUE(sequence.IsActive());  // only its step was hit
  // Completed tweens no longer count as belonging to the target, even the one whose sequence still
  // plays.
  EXPECT_EQ(tweens().KillByTarget(&object), 0);
}

TEST_F(TweenManagerTest, TweensOfADestroyedObjectAreDroppedWithoutCallbacks) {
  engine::Transform& object = NewObject();
  int calls = 0;
  TweenHandle move = tweens().Move(object, {1, 0, 0}, 0.5f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  auto sequence = tweens().Sequence();
  // An interval and a callback have no object of their own, so the link is what ties this sequence
  // to the object.
  sequence.AppendInterval(0.2f).AppendCallback([&] { ++calls; }).SetLink(object.gameObject());
  auto holder = tweens().Sequence();
  // Only the step inside belongs to the object. The holder keeps its timeline, and its callback
  // still comes due at 0.5 seconds.
  holder.Append(tweens().Scale(object, 3.0f, 0.5f)).AppendCallback([&] { ++calls; });
  RunFrames(2);

  engine.scene().Destroy(&object.gameObject());
  RunFrames(1);  // the object goes at the end of this frame
  // A full second, longer than the tweens and sequences above, so a callback that survived would
  // have run by now.
  RunFrames(60);
  EXPECT_EQ(calls, 1);  // only the holder's own callback: it is not linked to the object
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(tweens().count(), 0u);
  // A handle may outlive its tween; calling it after the drop must be harmless.
  move.Kill(true);
  EXPECT_EQ(tweens().KillByTarget(&object), 0);
}

TEST_F(TweenManagerTest, ATweenMadeDuringATickBeginsOnTheNextOne) {
  // Lies outside the 0 to 1 range of the tween, so any write by it can be told apart.
  float second = -1.0f;
  tweens().Delay(kFrame).OnComplete(
      [&] { tweens().Value(0, 1, 10 * kFrame, [&](float v) { second = v; }).SetEase(Ease::Linear); });
  // The delay ends in this frame and its callback adds the new tween, which must not advance in
  // the same tick. The next frame takes it one tenth of the way.
  RunFrames(1);
  EXPECT_FLOAT_EQ(second, -1.0f);
  RunFrames(1);
  EXPECT_NEAR(second, 0.1f, 1e-5f);
}

TEST_F(TweenManagerTest, PauseByIdHoldsTweensUntilPlayed) {
  float x = 0.0f;
  TweenHandle tween = tweens().Value(0, 1, 0.1f, [&](float v) { x = v; }).SetEase(Ease::Linear).SetId("Gameplay");
  RunFrames(3);
  EXPECT_EQ(tweens().PauseById("Gameplay"), 1);
  // More frames than the tween had left, so it would have reached 1 had the pause not held it.
  RunFrames(10);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  EXPECT_FALSE(tween.IsPlaying());
  tweens().PlayById("Gameplay");
  RunFrames(3);
  EXPECT_FLOAT_EQ(x, 1.0f);
}

}  // namespace
