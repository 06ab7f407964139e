shopfront_test_suite(engine
  engine/RoutineRunnerTest.cpp
  engine/EaseTest.cpp
  engine/SequenceTest.cpp
  engine/TweenManagerTest.cpp
)
