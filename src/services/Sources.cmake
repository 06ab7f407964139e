# Sources of src/services, listed one a line.
target_sources(shopfront_game PRIVATE
)
