#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/InsertionOrderedMap.h"
#include "core/SaveModel.h"

namespace core {

// A save text that is not JSON or does not have the save's shape. The
// message names the member and what is wrong with it.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Turns the save model into its file text and back. The text is compact
// JSON, members in declaration order, nulls written as null, doubles in
// the shortest form that reads back to the same value ("200.0" for 200).
// Reading ignores unknown members and leaves missing ones at their
// current values; a member of the wrong type is an error.
class JsonSystem {
 public:
  std::string SerializeObject(const SaveModel& model) const;
  // Throws SaveFormatError.
  SaveModel DeserializeObject(const std::string& text) const;
  // Lays the members present in `text` over `target`. Throws SaveFormatError.
  void PopulateObject(const std::string& text, SaveModel& target) const;
  // For each zone of `deserialized`: populates the zone of `data` with the
  // same key from it, or adds it. Throws SaveFormatError.
  void PopulateDictionary(InsertionOrderedMap<GeneratorSaveModel>& data, const nlohmann::ordered_json& deserialized,
                          const std::string& where) const;

  static nlohmann::ordered_json ToJson(const GeneratorSaveModel& zone);
  static nlohmann::ordered_json ToJson(const SaveModel& model);
  static void Populate(const nlohmann::ordered_json& object, GeneratorSaveModel& zone, const std::string& where);
  static void Populate(const nlohmann::ordered_json& object, SaveModel& model);
};

}  // namespace core
