#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
std::string SettingsPath(const std::string& dataFolder) {
  return dataFolder.empty() ? std::string() : dataFolder + "/settings.json";
}

std::string PlayerLanguage(const std::string& configured) {
  if (!configured.empty()) return configured;
  const std::string device = CultureInfo::SystemLanguage();
  return device.empty() ? std::string(Localization::kFallbackLanguage) : device;
}

CultureInfo PlayerCulture(const std::string& configured) {
  if (!configured.empty()) {
    if (auto culture = CultureInfo::ForLanguage(configured)) return *culture;
  }
  return CultureInfo::ForDevice();
}
}  // namespace

Engine::Engine(const EngineConfig& config)
    : _resources(config.assetsFolder),
      _settings(SettingsPath(config.dataFolder)),
      _localization(_resources, PlayerLanguage(config.language)),
      _culture(PlayerCulture(config.language)),
      _clock(config.clock),
      _random(config.seed),
      _application(config.dataFolder, config.version) {
  if (!_clock) throw std::invalid_argument("Engine needs a clock");
  _settings.Load();
  _scene = std::make_unique<Scene>(*this);
  AddFrameService(_tweens);
  AddFrameService(_pathfinding);
}

Engine::~Engine() {
  _routines.StopAll();
  // No tween callback may run into a scene being torn down.
  _tweens.Clear();
  _scene.reset();
}

void Engine::AddFrameService(FrameService& service) { _services.push_back(&service); }

void Engine::RemoveFrameService(FrameService& service) {
  _services.erase(std::remove(_services.begin(), _services.end(), &service), _services.end());
}

void Engine::Tick(float deltaTime) {
  _deltaTime = deltaTime;
  _time += deltaTime;
  ++_frameCount;
  _scene->UpdateComponents(deltaTime);
  _routines.Tick(deltaTime);
  for (size_t i = 0; i < _services.size(); ++i) _services[i]->Tick(deltaTime);
  _scene->LateUpdateComponents(deltaTime);
  _scene->FlushDestroyed();
  _input.EndFrame();
}

void Engine::NotifyQuit() {
  if (_quitNotified) return;
  _quitNotified = true;
  _scene->BroadcastApplicationQuit();
}

void Engine::NotifyPause(bool paused) { _scene->BroadcastApplicationPause(paused); }

}  // namespace engine
