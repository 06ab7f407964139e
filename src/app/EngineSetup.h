#pragma once

#include <string>

#include "app/AppOptions.h"
#include "engine/Engine.h"

namespace app {

// The engine both runners start from: the same options give the same
// engine (assets, save folder, seed, language), whether a window shows the
// game or not.
struct EngineSetup {
  static engine::EngineConfig Config(const AppOptions& options, const engine::Clock& clock,
                                     const std::string& dataFolder);
};

}  // namespace app
