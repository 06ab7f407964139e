/*
 * Converts the save model to JSON text and back. Writing builds an ordered document, so members
 * appear in the order they are assigned. Reading parses the text and then walks the members it
 * finds, handing each value to the Read overload chosen by the type of its target field. Members
 * absent from the text keep the target's value and unknown ones are ignored, so a text can be laid
 * over an existing model as well as a new one. A value of the wrong type or range raises a
 * SaveFormatError that names the member by its dotted path.
 */
#include "core/JsonSystem.h"

#include <cmath>
#include <limits>

namespace core {
namespace {

using Json = nlohmann::ordered_json;

// Joins path parts for error messages: "zones" and "shop" give "zones.shop", while an empty parent
// gives the key alone.
std::string Member(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

[[noreturn]] void Fail(const std::string& member, const char* expected, const Json& found) {
  std::string shown = found.dump();
  // Keeps the quoted value to 40 characters, 37 of its own and three dots, so that a whole zone or
  // list does not flood the message.
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  throw SaveFormatError("member \"" + member + "\" must be " + expected + ", not " + shown);
}

// Accepts a number only if an int can hold it exactly; 3.5, 3000000000 and "3" all fail rather
// than being rounded, wrapped or converted.
void Read(const Json& value, int& out, const std::string& member) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  if (value.is_number_integer()) {
    // is_number_integer is true for unsigned values too, so they are split off here and compared
    // as unsigned. Read as int64_t, a value above that type's range would turn negative and be
    // reported wrongly or slip through.
    if (value.is_number_unsigned()) {
      const auto v = value.get<uint64_t>();
      if (v > static_cast<uint64_t>(kMax)) Fail(member, "a whole number in 32-bit range", value);
      out = static_cast<int>(v);
      return;
    }
    const auto v = value.get<int64_t>();
    // The comparison is done in double, which represents both int limits exactly, so no value next
    // to a limit is misjudged.
    if (v < kMin || v > kMax) Fail(member, "a whole number in 32-bit range", value);
    out = static_cast<int>(v);
    return;
  }
  // 3.0 is a whole number too.
  if (value.is_number_float()) {
    const double v = value.get<double>();
    // Covers whole numbers written with a fraction or an exponent, such as 1e3. The range test
    // must precede the cast, since converting an out-of-range double to int is undefined.
    if (std::trunc(v) == v && v >= kMin && v <= kMax) {
      out = static_cast<int>(v);
      return;
    }
  }
  Fail(member, "a whole number in 32-bit range", value);
}

// Timestamps: whole seconds, 64 bits, so they run past 2038.
void Read(const Json& value, int64_t& out, const std::string& member) {
  // Tested before the signed case, because is_number_integer accepts unsigned values as well and
  // those above the int64_t maximum must be refused.
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Fail(member, "a whole number", value);
    out = static_cast<int64_t>(v);
    return;
  }
  if (value.is_number_integer()) {
    out = value.get<int64_t>();
    return;
  }
  // 2^63 itself rounds into range as a double; stay strictly below it.
  constexpr double kLimit = 9223372036854775808.0;
  if (value.is_number_float()) {
    const double v = value.get<double>();
    // The lower bound is inclusive because -2^63 is a valid int64_t and exact as a double; the
    // upper bound is exclusive because 2^63 is one too many.
    if (std::trunc(v) == v && v >= -kLimit && v < kLimit) {
      out = static_cast<int64_t>(v);
      return;
    }
  }
  Fail(member, "a whole number", value);
}

// Whole numbers are accepted too, so 5 reads as 5.0. Integers beyond 2^53 may lose their last
// digits.
void Read(const Json& value, double& out, const std::string& member) {
  if (!value.is_number()) Fail(member, "a number", value);
  out = value.get<double>();
}

void Read(const Json& value, float& out, const std::string& member) {
  if (!value.is_number()) Fail(member, "a number", value);
  const double v = value.get<double>();
  // Converting a double beyond the float range is undefined.
  if (std::fabs(v) > std::numeric_limits<float>::max()) Fail(member, "a number in float range", value);
  out = static_cast<float>(v);
}

// Strict: 0 and 1 are refused, as are the texts "true" and "false".
void Read(const Json& value, bool& out, const std::string& member) {
  if (!value.is_boolean()) Fail(member, "true or false", value);
  out = value.get<bool>();
}

// Null clears the field, which differs from an absent member: that one never reaches this function
// and leaves the field alone.
void Read(const Json& value, std::optional<std::string>& out, const std::string& member) {
  if (value.is_null()) {
    out.reset();
    return;
  }
  if (!value.is_string()) Fail(member, "a text or null", value);
  out = value.get<std::string>();
}

void Read(const Json& value, std::optional<std::vector<double>>& out, const std::string& member) {
  if (value.is_null()) {
    out.reset();
    return;
  }
  if (!value.is_array()) Fail(member, "a list of numbers or null", value);
  // Collected in a local list and moved over at the end, so one bad item leaves the field as it
  // was.
  std::vector<double> list;
  list.reserve(value.size());
  for (const auto& item : value) {
    if (!item.is_number()) Fail(member, "a list of numbers or null", value);
    list.push_back(item.get<double>());
  }
  out = std::move(list);
}

// Null empties the map, but an object is merged into it: listed keys are set, keeping their
// position if already there, and keys not listed stay.
void ReadStatistics(const Json& value, InsertionOrderedMap<double>& out, const std::string& member) {
  if (value.is_null()) {
    out.clear();
    return;
  }
  if (!value.is_object()) Fail(member, "an object of numbers", value);
  for (const auto& [key, number] : value.items()) {
    double v = 0;
    // Reads through the double overload so that a bad entry is reported as, for example,
    // "statistics.visits".
    Read(number, v, Member(member, key));
    out.Set(key, v);
  }
}

// Keeps no text and an empty text apart: the first becomes null, the second "". Read restores each
// as it was.
Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

}  // namespace

// The order of these assignments is the order in the file. A new member also needs a branch in the
// matching Populate, or it would be written but ignored on loading.
Json JsonSystem::ToJson(const GeneratorSaveModel& zone) {
  Json object = Json::object();
  object["id"] = OptionalText(zone.id);
  object["templateId"] = OptionalText(zone.templateId);
  object["level"] = zone.level;
  object["productIndex"] = zone.productIndex;
  object["employeesBought"] = zone.employeesBought;
  object["employeesGifted"] = zone.employeesGifted;
  object["maxPeopleInQueue"] = zone.maxPeopleInQueue;
  object["speedMultiplier"] = zone.speedMultiplier;
  object["costMultiplier"] = zone.costMultiplier;
  object["productionMultiplier"] = zone.productionMultiplier;
  object["researchLevel"] = zone.researchLevel;
  object["employeesTimeLeft"] = zone.employeesTimeLeft ? Json(*zone.employeesTimeLeft) : Json(nullptr);
  return object;
}

Json JsonSystem::ToJson(const SaveModel& model) {
  Json zones = Json::object();
  // Zones are added in the map's insertion order, and PopulateDictionary appends new ones in
  // document order, so the order survives a save and load into an empty model.
  for (const auto& [key, zone] : model.zones) zones[key] = ToJson(zone);
  Json statistics = Json::object();
  for (const auto& [key, value] : model.statistics) statistics[key] = value;

  Json object = Json::object();
  object["evolution"] = model.evolution;
  object["timestamp"] = model.timestamp;
  object["money"] = model.money;
  object["gems"] = model.gems;
  object["elapsedTime"] = static_cast<double>(model.elapsedTime);
  object["finishVideoPowerUpTimestamp"] = model.finishVideoPowerUpTimestamp;
  object["videoPrizeToCollect"] = model.videoPrizeToCollect;
  object["videosWatchedForAdCampaign"] = model.videosWatchedForAdCampaign;
  object["moneyOnPockets"] = model.moneyOnPockets;
  object["zones"] = std::move(zones);
  object["costMultiplier"] = model.costMultiplier;
  object["evolutionMultiplier"] = model.evolutionMultiplier;
  object["videoPowerUpTimeIncrease"] = model.videoPowerUpTimeIncrease;
  object["maxVideoPowerUpTimeIncrease"] = model.maxVideoPowerUpTimeIncrease;
  object["shopsBuilded"] = model.shopsBuilded;
  object["customersServed"] = model.customersServed;
  object["statistics"] = std::move(statistics);
  // Only while an offer is open: every other save keeps the usual members.
  if (model.moneyPending > 0) {
    // When these two are left out, loading keeps whatever the target holds: a fresh model has its
    // defaults, while a reused one keeps its earlier offer.
    object["moneyPending"] = model.moneyPending;
    object["moneyPendingMultiplier"] = model.moneyPendingMultiplier;
  }
  return object;
}

// Writes compact text without line breaks. Numbers must be finite, because the library writes NaN
// and infinity as null, which the numeric Read overloads refuse on loading.
std::string JsonSystem::SerializeObject(const SaveModel& model) const { return ToJson(model).dump(); }

// Overlays one zone: only the members found in the object are written. Members are applied one by
// one, so an error leaves those before it already changed.
void JsonSystem::Populate(const Json& object, GeneratorSaveModel& zone, const std::string& where) {
  if (!object.is_object()) Fail(where, "an object", object);
  for (const auto& [key, value] : object.items()) {
    const std::string member = Member(where, key);
    if (key == "id")
      Read(value, zone.id, member);
    else if (key == "templateId")
      Read(value, zone.templateId, member);
    else if (key == "level")
      Read(value, zone.level, member);
    else if (key == "productIndex")
      Read(value, zone.productIndex, member);
    else if (key == "employeesBought")
      Read(value, zone.employeesBought, member);
    else if (key == "employeesGifted")
      Read(value, zone.employeesGifted, member);
    else if (key == "maxPeopleInQueue")
      Read(value, zone.maxPeopleInQueue, member);
    else if (key == "speedMultiplier")
      Read(value, zone.speedMultiplier, member);
    else if (key == "costMultiplier")
      Read(value, zone.costMultiplier, member);
    else if (key == "productionMultiplier")
      Read(value, zone.productionMultiplier, member);
    else if (key == "researchLevel")
      Read(value, zone.researchLevel, member);
    else if (key == "employeesTimeLeft")
      Read(value, zone.employeesTimeLeft, member);
  }
}

// Merges zones by key. Zones already in the map but absent from the JSON are kept, not removed.
void JsonSystem::PopulateDictionary(InsertionOrderedMap<GeneratorSaveModel>& data, const Json& deserialized,
                                    const std::string& where) const {
  if (!deserialized.is_object()) Fail(where, "an object of zones", deserialized);
  for (const auto& [key, value] : deserialized.items()) {
    GeneratorSaveModel* existing = data.Find(key);
    // Updated in place, so it keeps its position and unlisted members: a zone at level 3 with 2
    // employees bought, given only "level": 4, still has its 2 employees.
    if (existing) {
      Populate(value, *existing, Member(where, key));
      continue;
    }
    // Starts from the defaults and joins the map only after reading succeeds, so a zone with a bad
    // member is not added half filled.
    GeneratorSaveModel zone;
    Populate(value, zone, Member(where, key));
    data.Add(key, std::move(zone));
  }
}

// The same overlay for the whole model. Keys are handled in document order, and an error stops the
// walk with the earlier members already written.
void JsonSystem::Populate(const Json& object, SaveModel& model) {
  // The root has no key of its own, so the message uses this phrase in place of a member name.
  if (!object.is_object()) Fail("(the whole file)", "an object", object);
  const JsonSystem reader;
  for (const auto& [key, value] : object.items()) {
    if (key == "evolution")
      Read(value, model.evolution, key);
    else if (key == "timestamp")
      Read(value, model.timestamp, key);
    else if (key == "money")
      Read(value, model.money, key);
    else if (key == "gems")
      Read(value, model.gems, key);
    else if (key == "elapsedTime")
      Read(value, model.elapsedTime, key);
    else if (key == "finishVideoPowerUpTimestamp")
      Read(value, model.finishVideoPowerUpTimestamp, key);
    else if (key == "videoPrizeToCollect")
      Read(value, model.videoPrizeToCollect, key);
    else if (key == "videosWatchedForAdCampaign")
      Read(value, model.videosWatchedForAdCampaign, key);
    else if (key == "moneyOnPockets")
      Read(value, model.moneyOnPockets, key);
    else if (key == "zones")
      reader.PopulateDictionary(model.zones, value, key);
    else if (key == "costMultiplier")
      Read(value, model.costMultiplier, key);
    else if (key == "evolutionMultiplier")
      Read(value, model.evolutionMultiplier, key);
    else if (key == "videoPowerUpTimeIncrease")
      Read(value, model.videoPowerUpTimeIncrease, key);
    else if (key == "maxVideoPowerUpTimeIncrease")
      Read(value, model.maxVideoPowerUpTimeIncrease, key);
    else if (key == "shopsBuilded")
      Read(value, model.shopsBuilded, key);
    else if (key == "customersServed")
      Read(value, model.customersServed, key);
    else if (key == "statistics")
      ReadStatistics(value, model.statistics, key);
    else if (key == "moneyPending")
      Read(value, model.moneyPending, key);
    else if (key == "moneyPendingMultiplier")
      Read(value, model.moneyPendingMultiplier, key);
  }
}

void JsonSystem::PopulateObject(const std::string& text, SaveModel& target) const {
  Json document;
  // Parsing finishes before the target is touched, so malformed text leaves it unchanged. Library
  // errors are turned into SaveFormatError, leaving callers one type to handle for bad syntax and
  // bad members.
  try {
    document = Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors and numbers beyond a double ("1e400") alike.
    throw SaveFormatError(std::string("not valid JSON: ") + e.what());
  }
  // Can still fail halfway and leave the target partly updated; a caller that must keep its model
  // intact should load into a separate one.
  Populate(document, target);
}

// Fills a fresh model, so absent members hold their defaults. If reading throws, the partly filled
// model is discarded and the caller receives only the exception.
SaveModel JsonSystem::DeserializeObject(const std::string& text) const {
  SaveModel model;
  PopulateObject(text, model);
  return model;
}

}  // namespace core
