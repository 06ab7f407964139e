#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
std::string SettingsPath(const std::string& dataFolder) {
  return dataFolder.empty() ? std::string() : dataFolder + "/settings.json";
}
}  // namespace

Engine::Engine(const EngineConfig& config)
    : _resources(config.assetsFolder),
      _settings(SettingsPath(config.dataFolder)),
      _clock(config.clock),
      _random(config.seed),
      _application(config.dataFolder, config.version) {
  if (!_clock) throw std::invalid_argument("Engine needs a clock");
  _settings.Load();
  _scene = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
  _routines.StopAll();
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
