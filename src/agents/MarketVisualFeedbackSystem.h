#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"

namespace agents {

// Floating money amounts over paying customers and claimed VIP rewards.
class MarketVisualFeedbackSystem : public engine::Component {
 public:
  static constexpr const char* kDefaultTemplate = "supermarket/money_feedback";

  // A floating amount rises over `originPoint` for `_moneyVisibleDuration`,
  // then its object goes.
  void ShowMoneyFeedback(double amount, const glm::vec3& originPoint);

  bool _showMoneyFeedback = true;
  float _moneyVisibleDuration = 1;
  // Kept for the scene's settings; nothing reads them yet.
  bool _showProductsFeedback = false;
  float _productVisibleDuration = 1;
  std::string _moneyFeedBackTemplate = kDefaultTemplate;
};

}  // namespace agents
