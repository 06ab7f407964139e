/*
 * Checks when coroutine routines run, wait and end. RecordSteps writes a number before, between
 * and after two timed waits, so the recorded list shows how far a routine has got while the tests
 * tick the engine.
 */
#include "engine/RoutineRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

// The list is written through a pointer after each resume, so it must outlive the routine.
engine::Routine RecordSteps(std::vector<int>* steps, double firstWait, double secondWait) {
  steps->push_back(1);
  co_await engine::Wait(firstWait);
  steps->push_back(2);
  co_await engine::Wait(secondWait);
  steps->push_back(3);
}

class RoutineRunnerTest : public ::testing::Test {
 protected:
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(RoutineRunnerTest, RunsToFirstWaitAtOnceThenResumesWhenTheWaitIsOver) {
  std::vector<int> steps;
  engine.routines().Start(RecordSteps(&steps, 0.1, 0.5));
  EXPECT_EQ(steps, std::vector<int>({1}));

  // 0.1 s at 60 frames per second is six frames, not seven.
  int frames = 0;
  while (steps.size() < 2) {
    engine.Tick(1.0f / 60.0f);
    ++frames;
  }
  EXPECT_EQ(frames, 6);
  while (steps.size() < 3) {
    engine.Tick(1.0f / 60.0f);
    ++frames;
  }
  // The second wait adds 0.5 s, or 30 frames, to the first six.
  EXPECT_EQ(frames, 36);
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineRunnerTest, StopsWhenItsOwnerIsDestroyed) {
  std::vector<int> steps;
  auto& owner = engine.scene().CreateObject("owner");
  engine.routines().Start(RecordSteps(&steps, 0.1, 0.1), &owner);
  engine.scene().Destroy(&owner);
  // Half a second, well past both waits of 0.1 s, so a routine that was still alive would have
  // recorded all its steps.
  for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(steps, std::vector<int>({1}));
  EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
