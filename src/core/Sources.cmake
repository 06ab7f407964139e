# Sources of src/core, listed one a line.
target_sources(shopfront_game PRIVATE
  core/DataJsonSystem.cpp
  core/GamePlaySytem.cpp
  core/GameScene.cpp
  core/MarketConfigurationStaticModel.cpp
  core/MarketSystem.cpp
  core/PremiumResearchStaticModel.cpp
  core/ServerTimeController.cpp
)
