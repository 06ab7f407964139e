# Sources of src/format, listed one a line.
target_sources(shopfront_game PRIVATE
)
