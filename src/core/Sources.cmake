# Sources of src/core, listed one a line.
target_sources(shopfront_game PRIVATE
  core/MarketConfigurationStaticModel.cpp
  core/PremiumResearchStaticModel.cpp
)
