/*
 * Owns the services of one game session and drives them frame by frame. Tick runs the scene's
 * components, routines and frame services in a fixed order, and only then carries out a scene
 * change that LoadScene left in _scenes._pending. SwitchScene ends the shown scene, then calls the
 * builder of the next. The language comes from the config, the saved settings or the device, in
 * that order, and sets both texts and number culture.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {
std::string SettingsPath(const std::string& dataFolder) {
  return dataFolder.empty() ? std::string() : dataFolder + "/settings.json";
}

// A configured code the platform does not know is kept as it stands, while PlayerCulture falls
// back to the device's culture for the same code.
std::string PlayerLanguage(const std::string& configured) {
  if (!configured.empty()) {
    // Texts by the language alone, as the numbers read it: "de-AT" is German.
    const std::string language = CultureInfo::LanguageOf(configured);
    return language.empty() ? configured : language;
  }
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
  // Needs the settings loaded just above. With no saved choice UseLanguage returns at once, and
  // the device's language from the initializers stays.
  if (config.language.empty()) UseLanguage(_settings.GetString(kLanguageKey));
  _scene = std::make_unique<Scene>(*this);
  AddFrameService(_tweens);
  AddFrameService(_pathfinding);
}

void Engine::UseLanguage(const std::string& code) {
  if (code.empty()) return;
  _localization.SetLanguage(PlayerLanguage(code));
  _culture = PlayerCulture(code);
}

// Only this path saves the choice; the constructor calls UseLanguage directly, so starting up does
// not write the setting.
void Engine::SetLanguage(const std::string& code) {
  UseLanguage(code);
  _settings.SetString(kLanguageKey, code);
}

// The scene goes first, while the members its components may reach through the engine still exist.
Engine::~Engine() {
  _routines.StopAll();
  // No tween callback may run into a scene being torn down.
  _tweens.Clear();
  _scene.reset();
}

void Engine::SetUpdateOrder(UpdateOrder order) {
  _updateOrder = std::move(order);
  _scene->PlaceComponentsInUpdateOrder();
}

// Keeps only the address: the service must outlive the engine or be removed first.
void Engine::AddFrameService(FrameService& service) { _services.push_back(&service); }

void Engine::RemoveFrameService(FrameService& service) {
  _services.erase(std::remove(_services.begin(), _services.end(), &service), _services.end());
}

void Engine::Tick(float deltaTime) {
  _deltaTime = deltaTime;
  _time += deltaTime;
  ++_frameCount;
  _ticking = true;
  _scene->UpdateComponents(deltaTime);
  _routines.Tick(deltaTime);
  // Indexed, with the size read anew each round, so a service added during a Tick neither breaks
  // the loop nor waits for the next frame.
  for (size_t i = 0; i < _services.size(); ++i) _services[i]->Tick(deltaTime);
  _scene->LateUpdateComponents(deltaTime);
  _scene->FlushDestroyed();
  _ticking = false;
  _input.EndFrame();
  if (!_scenes._pending) return;
  // Emptied before the switch, so that a LoadScene call from the new scene's builder is accepted
  // and waits for the end of the next frame.
  const std::string next = *std::exchange(_scenes._pending, std::nullopt);
  SwitchScene(next);
}

void Engine::LoadScene(const std::string& name) {
  if (!_scenes.Find(name)) {
    Log::Error("no scene is called \"" + name + "\"; the scene \"" + _scenes.current() + "\" stays");
    return;
  }
  // Never at once: the component asking still runs in the scene it ends.
  if (_scenes._pending) {
    Log::Warning("the scene \"" + *_scenes._pending + "\" is already loading; \"" + name + "\" is not loaded");
    return;
  }
  _scenes._pending = name;
}

void Engine::OpenScene(const std::string& name) {
  if (_ticking || !_scenes.Find(name)) {
    LoadScene(name);
    return;
  }
  // Opening at once overrides a scene asked for earlier, which would otherwise replace this one
  // after the next frame.
  _scenes._pending.reset();
  SwitchScene(name);
}

void Engine::SwitchScene(const std::string& name) {
  const SceneLoader::Builder* builder = _scenes.Find(name);
  if (!builder) return;
  EndScene();
  _scenes._current = name;
  ++_scenes._loads;
  (*builder)(*this);
}

// The first stop keeps routines and tweens from touching objects that Clear destroys.
void Engine::EndScene() {
  _routines.StopAll();
  _tweens.Clear();
  _scene->Clear();
  // What the scene's OnDestroy started has nothing left to run on.
  _routines.StopAll();
  _tweens.Clear();
  _gestures.CancelAll(_time);
  _gestures.SetInterfaceHitTest({});
  // The order is reset before the next builder runs, so a builder that needs one must set it
  // itself.
  _updateOrder = UpdateOrder();
  _scene->PlaceComponentsInUpdateOrder();
}

void Engine::NotifyQuit() {
  // Quitting is announced once, however often the driver of the loop calls this.
  if (_quitNotified) return;
  _quitNotified = true;
  _scene->BroadcastApplicationQuit();
}

void Engine::NotifyPause(bool paused) { _scene->BroadcastApplicationPause(paused); }

}  // namespace engine
