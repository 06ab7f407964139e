#pragma once

#include <string>

namespace core {

// A premium research offered for gems, authored in the premium research
// menu's data. Effects go by `id`; the rest serves the display.
class PremiumResearchStaticModel {
 public:
  enum class eResearchType {
    CLIENTS_SPEED = 0,
    SHOP_SPEED_MULT = 1,
    CASHIER_SPEED_MULT = 2,
    FAMILY_MULT = 3,
    SALARY_COST_MULT = 4,
    CASHIER_COST_MULT = 5,
    EVOLUTION_MULT = 6,
    MAX_VIDEO_POWER_UP = 7,
    SHOP_COST_MULT = 8,
    VIP_REWARD_BONUS_MULT = 9,
    GENERAL_MANAGER = 10,
  };

  static const char* TypeName(eResearchType type);

  std::string id;
  eResearchType type = eResearchType::CLIENTS_SPEED;
  std::string shop;
  int tier = 0;
  std::string icon;
  int prices = 0;  // gems
  bool show_in_menu = false;
  double _bonus = 0;
};

}  // namespace core
