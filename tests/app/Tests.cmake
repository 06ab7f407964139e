shopfront_test_suite(app
  app/FormatCommandsTest.cpp
  app/HeadlessRunnerTest.cpp
)
