#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

  // A research the game knows how to apply, and the settings-store key
  // that holds 1 once it is bought.
  struct KnownResearch {
    const char* id;
    const char* settingsKey;
  };

  static const char* TypeName(eResearchType type);
  static std::span<const KnownResearch> KnownResearches();
  // The settings-store key of a research id, or null for an id the game
  // does not know.
  static const char* SettingsKey(std::string_view id);

  // Reads a list of records, e.g.
  //   [{"id": "TAX_REDUCTIONS", "type": "FAMILY_MULT", "icon": "icon_research_tax",
  //     "prices": 60, "show_in_menu": true, "_bonus": 0.5}]
  // `where` names the list in errors ("scenes/Game.json: ...researchesTemplateIds").
  // Throws ContentError for a malformed record. A record whose id the game
  // cannot apply is left out with an error line naming it, so that no row
  // can ever take gems for nothing.
  static std::vector<PremiumResearchStaticModel> ReadList(const nlohmann::json& list, const std::string& where);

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
