# Sources of src/ui, listed one a line.
target_sources(shopfront_game PRIVATE
)
