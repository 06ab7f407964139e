# Sources of src/agents, listed one a line.
target_sources(shopfront_game PRIVATE
  agents/AgentComponents.cpp
  agents/AgentProgress.cpp
  agents/CarController.cpp
  agents/CarMovementView.cpp
  agents/MarketAccess.cpp
  agents/MarketVisualFeedbackSystem.cpp
  agents/MarketVisualModel.cpp
  agents/MoneyFeedback.cpp
  agents/ParkingController.cpp
  agents/ParkingLane.cpp
  agents/ParkingLaneWalkway.cpp
  agents/ParkingQueueSlot.cpp
  agents/ParkingSlot.cpp
  agents/ParkingVisualModel.cpp
  agents/PeopleController.cpp
  agents/PeopleView.cpp
  agents/QueueInfo.cpp
  agents/SceneObjectPool.cpp
  agents/SplineMovable.cpp
)
