shopfront_test_suite(app
  app/HeadlessRunnerTest.cpp
)
