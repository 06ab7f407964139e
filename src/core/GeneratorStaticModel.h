#pragma once

#include <string>
#include <vector>

namespace core {

// The catalogue record of one zone (shop, checkout lane or parking lot), as
// read from the game data file. Plain data; the live models read it.
class GeneratorStaticModel {
 public:
  enum class eBonusType { UNKNOWN = 0, BONUS_PRODUCTION = 1, BONUS_SPEED = 2, EMPLOYEE = 3 };

  std::string id;
  double build_cost = 0;
  double base_cost = 0;
  double grow_cost = 0;
  double grow_production = 0;
  double start_speed = 0;
  double start_sell_price = 0;
  int max_level = 1;
  int max_queue = 0;
  int maxEmployees = 5;  // not read from the file
  std::string requirement;
  int id_zone = 0;
  bool is_shop = false;
  bool is_checkout = false;
  std::vector<int> bonusAtLevel;
  std::vector<std::string> bonusType;
  std::vector<float> bonusParameter;
  int bonusStellar = 0;
  std::vector<double> employeePrice;
  std::vector<int> _visualLevelChange;
  std::string _visualLevelPrefab;
  std::string controller;
  std::vector<double> salaryPrice;
  std::vector<float> salaryBonus;

  int researchMaxLevel() const { return static_cast<int>(salaryPrice.size()); }
};

}  // namespace core
