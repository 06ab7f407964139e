/*
 * Reads the premium research records from JSON and decides which of them the game can offer.
 * `ReadList` wraps each element in a `RecordReader`, which checks one member at a time and throws
 * with the element's place in the list. The id decides first: it must be in the `KnownResearches`
 * table, which also supplies the settings key. An unknown id costs only its own row, while a
 * malformed record ends the whole read.
 */
#include "core/PremiumResearchStaticModel.h"

#include <nlohmann/json.hpp>

#include "core/ContentError.h"
#include "engine/Log.h"

namespace core {
namespace {

// `Type` finds a type by comparing names over this array, so an enumerator left out here would be
// rejected in the data even if `TypeName` knows it.
constexpr PremiumResearchStaticModel::eResearchType kTypes[] = {
    PremiumResearchStaticModel::eResearchType::CLIENTS_SPEED,
    PremiumResearchStaticModel::eResearchType::SHOP_SPEED_MULT,
    PremiumResearchStaticModel::eResearchType::CASHIER_SPEED_MULT,
    PremiumResearchStaticModel::eResearchType::FAMILY_MULT,
    PremiumResearchStaticModel::eResearchType::SALARY_COST_MULT,
    PremiumResearchStaticModel::eResearchType::CASHIER_COST_MULT,
    PremiumResearchStaticModel::eResearchType::EVOLUTION_MULT,
    PremiumResearchStaticModel::eResearchType::MAX_VIDEO_POWER_UP,
    PremiumResearchStaticModel::eResearchType::SHOP_COST_MULT,
    PremiumResearchStaticModel::eResearchType::VIP_REWARD_BONUS_MULT,
    PremiumResearchStaticModel::eResearchType::GENERAL_MANAGER,
};

// Built from the table at each call, so the error text follows any change to the known ids.
std::string KnownIdList() {
  std::string ids;
  for (const auto& research : PremiumResearchStaticModel::KnownResearches()) {
    if (!ids.empty()) ids += ", ";
    ids += research.id;
  }
  return ids;
}

// Reads one record, naming it in every error.
class RecordReader {
 public:
  // Keeps a reference to the record, so the JSON must outlive the reader. The object check comes
  // first because the later lookups by key rely on it.
  RecordReader(const nlohmann::json& record, std::string where) : _record(record), _where(std::move(where)) {
    if (!_record.is_object()) Fail("", "must be an object");
  }

  // An empty key puts the blame on the whole record: "list[2]: must be an object" against
  // "list[2]: key \"tier\": must be ...". Being noreturn lets `Type` end on this call without a
  // return value.
  [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
    throw ContentError(_where + (key.empty() ? "" : ": key \"" + key + "\"") + ": " + what);
  }

  // Null means the key is absent. A key present with a JSON null is still found, and then fails
  // the type check of the reader that asked for it.
  const nlohmann::json* Find(const char* key) const {
    auto it = _record.find(key);
    return it == _record.end() ? nullptr : &*it;
  }

  std::string Text(const char* key, bool required) const {
    const nlohmann::json* value = Find(key);
    if (!value) {
      if (required) Fail(key, "is missing; it must be a text");
      return {};
    }
    if (!value->is_string()) Fail(key, "must be a text");
    return value->get<std::string>();
  }

  int WholeNumber(const char* key, bool required) const {
    const nlohmann::json* value = Find(key);
    if (!value) {
      if (required) Fail(key, "is missing; it must be a whole number of 0 or more");
      return 0;
    }
    // The integer test comes first, so 2.0 and "2" are refused before any conversion. An unsigned
    // value too large for int64_t turns negative when converted and is caught by the test below
    // zero. The upper limit keeps the final conversion to int exact.
    if (!value->is_number_integer() || value->get<int64_t>() < 0 || value->get<int64_t>() > INT32_MAX) {
      Fail(key, "must be a whole number of 0 or more");
    }
    return value->get<int>();
  }

  // Whole numbers are accepted too and widened to double; a missing key gives 0.
  double Number(const char* key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return 0;
    if (!value->is_number()) Fail(key, "must be a number");
    return value->get<double>();
  }

  bool Flag(const char* key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return false;
    if (!value->is_boolean()) Fail(key, "must be true or false");
    return value->get<bool>();
  }

  // The match is exact, including case, and a missing type is an error, not a default.
  PremiumResearchStaticModel::eResearchType Type() const {
    const std::string name = Text("type", true);
    for (auto type : kTypes) {
      if (name == PremiumResearchStaticModel::TypeName(type)) return type;
    }
    Fail("type", "\"" + name + "\" is not a research type; use one like CLIENTS_SPEED or FAMILY_MULT");
  }

 private:
  const nlohmann::json& _record;
  std::string _where;
};

}  // namespace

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
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "UNKNOWN";
}

std::span<const PremiumResearchStaticModel::KnownResearch> PremiumResearchStaticModel::KnownResearches() {
  // Static storage is needed because the returned span only points at the array.
  static constexpr KnownResearch kKnown[] = {
      {"COMPULSIVE_CLIENTS", "ClientSpeed"},   {"LABOUR_SUBSIDY", "SalaryCost"}, {"MARKETING_VIP", "RewardVip"},
      {"TAX_REDUCTIONS", "CityEarning"},       {"PRIME_TIME", "Marketing"},      {"PROVIDER_AGREEMENT", "CashierCost"},
      {"ROBOTIC_ASSISTANCE", "CheckoutSpeed"},
  };
  return kKnown;
}

// Null doubles as the test for an unknown id, which `ReadList` uses to leave rows out.
const char* PremiumResearchStaticModel::SettingsKey(std::string_view id) {
  for (const KnownResearch& research : KnownResearches()) {
    if (id == research.id) return research.settingsKey;
  }
  return nullptr;
}

std::vector<PremiumResearchStaticModel> PremiumResearchStaticModel::ReadList(const nlohmann::json& list,
                                                                             const std::string& where) {
  if (!list.is_array()) throw ContentError(where + ": must be a list of premium research records");
  std::vector<PremiumResearchStaticModel> records;
  for (size_t i = 0; i < list.size(); ++i) {
    const RecordReader reader(list[i], where + "[" + std::to_string(i) + "]");
    PremiumResearchStaticModel record;
    // The id is read before the other members, so a row with an unknown id is skipped without
    // checking the rest of it.
    record.id = reader.Text("id", true);
    // A row the game cannot apply would take gems for nothing: it is left
    // out, and the rest of the menu stays.
    if (!SettingsKey(record.id)) {
      engine::Log::Error(where + "[" + std::to_string(i) + "]: \"" + record.id +
                         "\" is not a premium research the game can apply, so the menu leaves it out; use one of " +
                         KnownIdList());
      continue;
    }
    // Only kept records are compared, so an unknown id listed twice logs two errors but does not
    // throw.
    for (const PremiumResearchStaticModel& earlier : records) {
      if (earlier.id == record.id)
        reader.Fail("id", "\"" + record.id + "\" is listed twice; each research is bought once");
    }
    record.type = reader.Type();
    record.shop = reader.Text("shop", false);
    record.tier = reader.WholeNumber("tier", false);
    record.icon = reader.Text("icon", false);
    record.prices = reader.WholeNumber("prices", true);
    record.show_in_menu = reader.Flag("show_in_menu");
    record._bonus = reader.Number("_bonus");
    // Moving is fine here, as `record` is made anew for each element.
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace core
