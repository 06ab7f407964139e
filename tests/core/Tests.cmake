shopfront_test_suite(core
  core/DataJsonSystemTest.cpp
  core/SaveSystemTest.cpp
  core/TemplatesTest.cpp
  core/PremiumResearchStaticModelTest.cpp
)
