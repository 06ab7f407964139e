# Sources of src/audio, listed one a line.
target_sources(shopfront_game PRIVATE
)
