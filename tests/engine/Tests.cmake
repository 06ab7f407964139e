shopfront_test_suite(engine
  engine/RoutineRunnerTest.cpp
)
