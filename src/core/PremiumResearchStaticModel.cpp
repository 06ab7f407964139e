#include "core/PremiumResearchStaticModel.h"

namespace core {

const char* PremiumResearchStaticModel::TypeName(eResearchType type) {
  switch (type) {
    case eResearchType::CLIENTS_SPEED: return "CLIENTS_SPEED";
    case eResearchType::SHOP_SPEED_MULT: return "SHOP_SPEED_MULT";
    case eResearchType::CASHIER_SPEED_MULT: return "CASHIER_SPEED_MULT";
    case eResearchType::FAMILY_MULT: return "FAMILY_MULT";
    case eResearchType::SALARY_COST_MULT: return "SALARY_COST_MULT";
    case eResearchType::CASHIER_COST_MULT: return "CASHIER_COST_MULT";
    case eResearchType::EVOLUTION_MULT: return "EVOLUTION_MULT";
    case eResearchType::MAX_VIDEO_POWER_UP: return "MAX_VIDEO_POWER_UP";
    case eResearchType::SHOP_COST_MULT: return "SHOP_COST_MULT";
    case eResearchType::VIP_REWARD_BONUS_MULT: return "VIP_REWARD_BONUS_MULT";
    case eResearchType::GENERAL_MANAGER: return "GENERAL_MANAGER";
  }
  return "UNKNOWN";
}

}  // namespace core
