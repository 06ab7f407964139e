shopfront_test_suite(services
  services/RewardedVideoServiceTest.cpp
  services/LocalAccountServiceTest.cpp
)
