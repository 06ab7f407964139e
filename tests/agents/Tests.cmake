shopfront_test_suite(agents
  agents/SplineMovableTest.cpp
)
