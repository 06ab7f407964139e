# Sources of src/economy, listed one a line.
target_sources(shopfront_game PRIVATE
  economy/MarketView.cpp
)
