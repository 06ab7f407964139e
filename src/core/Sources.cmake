# Sources of src/core, listed one a line.
target_sources(shopfront_game PRIVATE
  core/DataJsonSystem.cpp
  core/GamePlaySytem.cpp
  core/GameScene.cpp
  core/IOUtil.cpp
  core/JsonSystem.cpp
  core/MarketConfigurationStaticModel.cpp
  core/MarketSystem.cpp
  core/PremiumResearchStaticModel.cpp
  core/SaveModel.cpp
  core/SaveSystem.cpp
  core/ServerTimeController.cpp
)
