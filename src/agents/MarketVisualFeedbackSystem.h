#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace agents {

// Floating money amounts over paying customers.
class MarketVisualFeedbackSystem : public engine::Component {
 public:
  void ShowMoneyFeedback(double amount, const glm::vec3& originPoint);

  bool _showMoneyFeedback = true;
  float _moneyVisibleDuration = 1;
  int shown = 0;
};

}  // namespace agents
