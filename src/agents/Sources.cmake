# Sources of src/agents, listed one a line.
target_sources(shopfront_game PRIVATE
)
