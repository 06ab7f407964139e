#include "agents/MarketVisualFeedbackSystem.h"

namespace agents {

void MarketVisualFeedbackSystem::ShowMoneyFeedback(double amount, const glm::vec3& originPoint) {
  if (!_showMoneyFeedback) return;
  ++shown;
}

}  // namespace agents
