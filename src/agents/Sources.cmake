# Sources of src/agents, listed one a line.
target_sources(shopfront_game PRIVATE
  agents/CarController.cpp
  agents/MarketVisualFeedbackSystem.cpp
  agents/ParkingVisualModel.cpp
  agents/PeopleController.cpp
  agents/SplineMovable.cpp
)
