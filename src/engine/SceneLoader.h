#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;

// The scenes the game can open, by name, and the one asked for next. A
// scene is a builder that fills the engine's fresh, empty scene. The engine
// does the switch (Engine::LoadScene): it ends the scene before it first,
// so nothing of that scene outlives it.
class SceneLoader {
 public:
  using Builder = std::function<void(Engine&)>;

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return _builders.count(name) > 0; }

  // The scene shown now; empty before the first load.
  const std::string& current() const { return _current; }
  // Scenes loaded so far: whoever draws the scene looks again when it changes.
  uint64_t loads() const { return _loads; }
  // The scene a frame asked for, loaded when the frame ends.
  const std::optional<std::string>& pending() const { return _pending; }

 private:
  friend class Engine;
  const Builder* Find(const std::string& name) const;

  std::map<std::string, Builder> _builders;
  std::string _current;
  std::optional<std::string> _pending;
  uint64_t _loads = 0;
};

}  // namespace engine
