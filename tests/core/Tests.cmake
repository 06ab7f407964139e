shopfront_test_suite(core
  core/DataJsonSystemTest.cpp
  core/GamePlaySytemTest.cpp
  core/MarketSystemTest.cpp
  core/SaveSystemTest.cpp
  core/TemplatesTest.cpp
)
