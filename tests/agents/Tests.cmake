shopfront_test_suite(agents
  agents/SplineMovableTest.cpp
  agents/ParkingTest.cpp
  agents/CarTest.cpp
  agents/PeopleTest.cpp
  agents/ParkingRebuildTest.cpp
  agents/FeedbackTest.cpp
)
