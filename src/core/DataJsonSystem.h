#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GeneratorStaticModel.h"
#include "core/InsertionOrderedMap.h"

namespace engine {
class Resources;
}

namespace core {

// Reads the game data catalogue, the text resource "GameData", into one
// record per zone. A broken catalogue stops start-up with a ContentError.
class DataJsonSystem {
 public:
  using Catalogue = InsertionOrderedMap<GeneratorStaticModel>;

  // Fills `catalogue` with the zones of `modelIDList`, in list order, keyed
  // by each record's `_id`. Throws ContentError.
  void LoadData(engine::Resources& resources, const std::vector<std::string>& modelIDList, Catalogue& catalogue);

  // The same from a text already in memory; `fileName` names it in errors.
  void LoadFromText(const std::string& text, const std::string& fileName, const std::vector<std::string>& modelIDList,
                    Catalogue& catalogue);

 private:
  void LoadFile(engine::Resources& resources);
  void Parse(const std::string& text);
  void BuildCatalogue(const std::vector<std::string>& modelIDList, Catalogue& catalogue) const;
  void CheckLanesHaveNoGap(const Catalogue& catalogue) const;
  GeneratorStaticModel ReadZone(const std::string& zone) const;

  nlohmann::json N;  // the document root
  std::string _fileName;
};

}  // namespace core
