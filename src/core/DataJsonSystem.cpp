/*
 * Turns the game data JSON into a catalogue of records and throws ContentError at the first
 * problem. Text from the resources or from the caller is parsed into N by LocatingReader, which
 * tracks keys so that number errors can name their place. BuildCatalogue then reads the zones in
 * modelIDList through ZoneReader, which checks the type of each value, and last checks the lane
 * numbers across the whole catalogue. The file name is stored before parsing because the error
 * messages at every stage use it.
 */
#include "core/DataJsonSystem.h"

#include <charconv>
#include <set>

#include "core/ContentError.h"
#include "engine/Resources.h"

namespace core {
namespace {

constexpr const char* kResourceName = "GameData";

// Line and column (from 1) of a byte offset, for syntax errors.
std::string LineAndColumn(const std::string& text, size_t byteOffset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < byteOffset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the document like the library's own reader, but remembers which
// zone and key it is in, so that an error names them.
class LocatingReader {
 public:
  using Json = nlohmann::json;
  // The text and file name are kept by reference and must outlive the reader.
  LocatingReader(Json& root, const std::string& text, const std::string& fileName)
      : _dom(root, false), _text(text), _fileName(fileName) {}

  bool null() { return _dom.null(); }
  bool boolean(bool v) { return _dom.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return _dom.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return _dom.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return _dom.number_float(v, s); }
  bool string(Json::string_t& v) { return _dom.string(v); }
  bool binary(Json::binary_t& v) { return _dom.binary(v); }
  bool start_object(std::size_t n) {
    // One entry per open object, holding its latest key. The empty entry gives key() something to
    // overwrite, and the pop in end_object makes the outer key current again.
    _keys.emplace_back();
    return _dom.start_object(n);
  }
  bool key(Json::string_t& k) {
    _keys.back() = k;
    return _dom.key(k);
  }
  bool end_object() {
    _keys.pop_back();
    return _dom.end_object();
  }
  bool start_array(std::size_t n) { return _dom.start_array(n); }
  bool end_array() { return _dom.end_array(); }

  [[noreturn]] bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    // The position counts the bytes read, so the last one read is at position - 1. Zero is handled
    // apart because subtracting from an unsigned 0 would wrap round.
    const std::string where = LineAndColumn(_text, position == 0 ? 0 : position - 1);
    // A number such as 1e999 is well-formed but too large, so it gets its own message: the
    // outermost key is the zone and the innermost is the key at fault. With a root that is not an
    // object there may be no keys, and the general message serves.
    if (dynamic_cast<const nlohmann::detail::out_of_range*>(&e) && !_keys.empty()) {
      throw ContentError(_fileName + ": zone \"" + _keys.front() + "\": key \"" + _keys.back() + "\": the number " +
                         token + " is beyond the range of a double (" + where + ")");
    }
    throw ContentError(_fileName + ": not valid JSON at " + where + ": " + e.what());
  }

 private:
  nlohmann::detail::json_sax_dom_parser<Json> _dom;
  std::vector<std::string> _keys;
  const std::string& _text;
  const std::string& _fileName;
};

// The number n of a lane id "CHECKOUTn", or 0.
int LaneNumberOf(const std::string& id) {
  constexpr std::string_view kPrefix = "CHECKOUT";
  // An id that is only the prefix is refused too, so there is at least one character to read at
  // `first` below.
  if (id.size() <= kPrefix.size() || id.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
  const char* first = id.data() + kPrefix.size();
  const char* last = id.data() + id.size();
  int number = 0;
  auto [end, error] = std::from_chars(first, last, number);
  // "CHECKOUT12" gives 12. "CHECKOUT01", "CHECKOUT2B" and "CHECKOUT-1" give 0, as does a number
  // too large for int. Refusing a leading zero leaves each lane a single spelling.
  if (*first == '0' || error != std::errc() || end != last || number <= 0) return 0;
  return number;
}

const char* JsonTypeName(const nlohmann::json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  // Integers also count as numbers, so this test has to come before the general one.
  if (value.is_number_integer()) return "an integer";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a text";
  if (value.is_array()) return "an array";
  return "an object";
}

// Reads the members of one zone, naming file, zone and key in every error.
class ZoneReader {
 public:
  // The record is held by reference, so the parsed document must stay unchanged while the reader
  // is in use.
  ZoneReader(const nlohmann::json& record, std::string fileName, std::string zone)
      : _record(record), _fileName(std::move(fileName)), _zone(std::move(zone)) {}

  double Double(const char* key) const { return AsDouble(Member(key), key); }
  int Int(const char* key) const { return AsInt(Member(key), key); }
  bool Bool(const char* key) const {
    const auto& value = Member(key);
    if (!value.is_boolean()) WrongType(key, value, "true or false");
    return value.get<bool>();
  }
  std::string Text(const char* key) const { return AsText(Member(key), key); }

  template <class T, class Convert>
  std::vector<T> List(const char* key, Convert convert) const {
    const auto& value = Member(key);
    if (!value.is_array()) WrongType(key, value, "an array");
    std::vector<T> list;
    list.reserve(value.size());
    for (size_t j = 0; j < value.size(); ++j) {
      // Each element is converted under its own name, such as "_bonus_level[2]", so an error
      // points at the element and not just the list. An empty array gives an empty list.
      list.push_back(convert(value[j], std::string(key) + "[" + std::to_string(j) + "]"));
    }
    return list;
  }

  double AsDouble(const nlohmann::json& value, const std::string& key) const {
    // Whole numbers pass as well, so 5 and 5.0 both read as 5.0.
    if (!value.is_number()) WrongType(key, value, "a number");
    return value.get<double>();
  }
  int AsInt(const nlohmann::json& value, const std::string& key) const {
    // The test is on how the number is written: 3 passes, 3.0 does not.
    if (!value.is_number_integer()) WrongType(key, value, "a whole number");
    // Reading into 64 bits first lets 3000000000 be reported instead of being cut to a wrong int.
    const auto wide = value.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) WrongType(key, value, "a whole number within 32 bits");
    return static_cast<int>(wide);
  }
  std::string AsText(const nlohmann::json& value, const std::string& key) const {
    if (!value.is_string()) WrongType(key, value, "a text");
    return value.get<std::string>();
  }

 private:
  const nlohmann::json& Member(const char* key) const {
    auto it = _record.find(key);
    // Only an absent key counts as missing; a key set to null is found and then fails its type
    // check.
    if (it == _record.end()) {
      throw ContentError(_fileName + ": zone \"" + _zone + "\": key \"" + key +
                         "\" is missing; every zone needs every key of the catalogue");
    }
    return *it;
  }
  [[noreturn]] void WrongType(const std::string& key, const nlohmann::json& value, const char* expected) const {
    throw ContentError(_fileName + ": zone \"" + _zone + "\": key \"" + key + "\" must be " + expected + ", found " +
                       JsonTypeName(value));
  }

  const nlohmann::json& _record;
  std::string _fileName;
  std::string _zone;
};

}  // namespace

void DataJsonSystem::LoadData(engine::Resources& resources, const std::vector<std::string>& modelIDList,
                              Catalogue& catalogue) {
  LoadFile(resources);
  BuildCatalogue(modelIDList, catalogue);
}

void DataJsonSystem::LoadFromText(const std::string& text, const std::string& fileName,
                                  const std::vector<std::string>& modelIDList, Catalogue& catalogue) {
  _fileName = fileName;
  Parse(text);
  BuildCatalogue(modelIDList, catalogue);
}

void DataJsonSystem::LoadFile(engine::Resources& resources) {
  // The path is fetched before the load so that the error for a missing file can show it.
  _fileName = resources.PathForText(kResourceName);
  auto text = resources.LoadText(kResourceName);
  if (!text) {
    throw ContentError(_fileName + ": the game data \"" + kResourceName +
                       "\" is missing; check the assets folder (--assets)");
  }
  Parse(*text);
}

void DataJsonSystem::Parse(const std::string& text) {
  N = nlohmann::json();
  LocatingReader reader(N, text, _fileName);
  // The result needs no check, because parse_error throws instead of returning false.
  nlohmann::json::sax_parse(text, &reader);
  // A file holding just an array or a number is valid JSON and gets this far.
  if (!N.is_object()) throw ContentError(_fileName + ": the root must be an object of zones");
}

void DataJsonSystem::BuildCatalogue(const std::vector<std::string>& modelIDList, Catalogue& catalogue) const {
  // The old records go first, so a throw further down does not leave them in place.
  catalogue.clear();
  for (const std::string& zone : modelIDList) {
    GeneratorStaticModel record = ReadZone(zone);
    // The id is copied because the record is moved away in the next statement, while the error
    // message still needs the id. The catalogue is keyed by this id, which may differ from the
    // zone name.
    const std::string id = record.id;
    if (!catalogue.Add(id, std::move(record))) {
      throw ContentError(_fileName + ": zone \"" + zone + "\": key \"_id\": the id \"" + id +
                         "\" is used by two zones; ids must be unique");
    }
  }
  // A gap can only be judged once every zone is in.
  CheckLanesHaveNoGap(catalogue);
}

// The market keeps lane n at place n - 1 and saves only lanes without a gap
// before them; a gap would write saves that could not be read back.
void DataJsonSystem::CheckLanesHaveNoGap(const Catalogue& catalogue) const {
  // The set puts the lanes in numeric order, where ids sorted as text would put CHECKOUT10 before
  // CHECKOUT2.
  std::set<int> lanes;
  for (const auto& [id, record] : catalogue) {
    if (const int lane = LaneNumberOf(id)) lanes.insert(lane);
  }
  int expected = 1;
  for (int lane : lanes) {
    // Lanes 1, 2 and 4 stop at 4 with 3 expected, and the message names CHECKOUT3 as missing. A
    // catalogue without lanes passes.
    if (lane != expected) {
      throw ContentError(_fileName + ": zone \"CHECKOUT" + std::to_string(lane) + "\": key \"_id\": lane CHECKOUT" +
                         std::to_string(expected) + " is missing; lanes must be numbered from CHECKOUT1 without gaps");
    }
    ++expected;
  }
}

GeneratorStaticModel DataJsonSystem::ReadZone(const std::string& zone) const {
  auto zoneIt = N.find(zone);
  if (zoneIt == N.end()) {
    throw ContentError(_fileName + ": zone \"" + zone + "\" is listed in modelIDList but missing from the file");
  }
  // The order matters: operator[] on a const object is undefined for an absent key, so `contains`
  // has to come before it.
  if (!zoneIt->is_object() || !zoneIt->contains("GeneratorModelType") || !(*zoneIt)["GeneratorModelType"].is_object()) {
    throw ContentError(_fileName + ": zone \"" + zone + "\": key \"GeneratorModelType\" must be an object");
  }
  // The reader refers into N, which this const method leaves untouched.
  const ZoneReader r((*zoneIt)["GeneratorModelType"], _fileName, zone);
  auto toInt = [&](const nlohmann::json& v, const std::string& k) { return r.AsInt(v, k); };
  auto toDouble = [&](const nlohmann::json& v, const std::string& k) { return r.AsDouble(v, k); };
  auto toFloat = [&](const nlohmann::json& v, const std::string& k) { return static_cast<float>(r.AsDouble(v, k)); };
  auto toText = [&](const nlohmann::json& v, const std::string& k) { return r.AsText(v, k); };

  GeneratorStaticModel m;
  // Scalars in table order, then the lists in their reading order.
  m.id = r.Text("_id");
  m.build_cost = r.Double("_build_cost");
  m.base_cost = r.Double("_base_cost");
  m.grow_cost = r.Double("_grow_cost");
  m.grow_production = r.Double("_grow_production");
  m.start_speed = r.Double("_start_speed");
  m.start_sell_price = r.Double("_start_sell_price");
  m.max_level = r.Int("_max_level");
  m.max_queue = r.Int("_max_queue");
  m.requirement = r.Text("_requirement");
  m.id_zone = r.Int("_id_zone");
  m.is_shop = r.Bool("_is_shop");
  m.is_checkout = r.Bool("_is_checkout");
  // Key and field names part ways in places: "_bonus_level" fills bonusAtLevel and "_visual_level"
  // fills _visualLevelChange. An error quotes the JSON key.
  m.bonusAtLevel = r.List<int>("_bonus_level", toInt);
  m.bonusType = r.List<std::string>("_bonus_type", toText);
  m.bonusParameter = r.List<float>("_bonus_parameter", toFloat);
  m.bonusStellar = r.Int("_bonus_stellar");
  m.employeePrice = r.List<double>("_employee_price", toDouble);
  m._visualLevelChange = r.List<int>("_visual_level", toInt);
  m._visualLevelPrefab = r.Text("_visual_prefab");
  m.controller = r.Text("_controller");
  m.salaryPrice = r.List<double>("_salary_price", toDouble);
  m.salaryBonus = r.List<float>("_salary_bonus", toFloat);
  return m;
}

}  // namespace core
