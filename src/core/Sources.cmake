# Sources of src/core, listed one a line.
set(SHOPFRONT_CORE_SOURCES
  core/DataJsonSystem.cpp
  core/IOUtil.cpp
  core/JsonSystem.cpp
  core/MarketConfigurationStaticModel.cpp
  core/PremiumResearchStaticModel.cpp
  core/SaveModel.cpp
  core/SaveSystem.cpp
  core/ServerTimeController.cpp
  core/ZoneId.cpp
)
