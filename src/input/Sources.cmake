# Sources of src/input, listed one a line.
target_sources(shopfront_game PRIVATE
)
