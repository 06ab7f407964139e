#pragma once

#include <vector>

#include "core/GeneratorStaticModel.h"

namespace core {

// A list of zone records; nothing fills it, the catalogue map serves instead.
class MarketStaticModel {
 public:
  std::vector<GeneratorStaticModel> _generatorStaticModelList;
};

}  // namespace core
