/*
 * Copies a run's options into the config the engine starts from; the clock is kept as a pointer,
 * so it must outlive the config.
 */
#include "app/EngineSetup.h"

namespace app {

engine::EngineConfig EngineSetup::Config(const AppOptions& options, const engine::Clock& clock,
                                         const std::string& dataFolder) {
  engine::EngineConfig config;
  config.assetsFolder = options.assets;
  config.dataFolder = dataFolder;
  config.seed = options.seed;
  config.clock = &clock;
  config.language = options.language;
  config.version = SHOPFRONT_VERSION;
  return config;
}

}  // namespace app
