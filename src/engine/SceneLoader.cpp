/*
 * Keeps scene builders by name; registering a name again replaces its builder, and an unknown name
 * finds null.
 */
#include "engine/SceneLoader.h"

namespace engine {

void SceneLoader::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

const SceneLoader::Builder* SceneLoader::Find(const std::string& name) const {
  auto it = _builders.find(name);
  return it == _builders.end() ? nullptr : &it->second;
}

}  // namespace engine
