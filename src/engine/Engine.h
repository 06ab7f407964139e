#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/CultureInfo.h"
#include "engine/FrameService.h"
#include "engine/GestureRecognizer.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/PathFinder.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/TweenManager.h"
#include "engine/UpdateOrder.h"

namespace engine {

struct EngineConfig {
  std::string assetsFolder = "assets";
  // Empty: nothing is kept on disk (tests).
  std::string dataFolder;
  // The app's version; the executable gives its build's.
  std::string version;
  uint64_t seed = 1;
  // The device clock; the engine does not own it. Required.
  const Clock* clock = nullptr;
  // The player's language code ("en", "de"); empty: the one the player
  // chose in the game (settings key "Language"), else the device's.
  std::string language;
};

// The platform the game runs on: one per game session, reached from any
// component through its scene. Ticked once a frame by whoever drives the
// loop (the window or the headless runner).
class Engine {
 public:
  explicit Engine(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scene& scene() { return *_scene; }
  Resources& resources() { return _resources; }
  Settings& settings() { return _settings; }
  // The texts of the player's language, and its way of writing numbers.
  Localization& localization() { return _localization; }
  const CultureInfo& culture() const { return _culture; }
  // The player's choice of language: texts and numbers follow it now, and
  // it is kept for the next sessions.
  void SetLanguage(const std::string& code);
  static constexpr const char* kLanguageKey = "Language";
  const Clock& clock() const { return *_clock; }
  Random& random() { return _random; }
  Input& input() { return _input; }
  // Taps, swipes and pinches; the window feeds it pointer events.
  GestureRecognizer& gestures() { return _gestures; }
  Application& application() { return _application; }
  RoutineRunner& routines() { return _routines; }
  // Tweens and sequences; ticked after the components and routines.
  TweenManager& tweens() { return _tweens; }
  // Walkable routes on the scene's floor; rescan it after the floor changes.
  PathFinder& pathfinding() { return _pathfinding; }
  ComponentRegistry& components() { return _components; }
  // The scenes by name, and which one is shown.
  SceneLoader& scenes() { return _scenes; }

  // Asks for the named scene: when the frame running now ends (or the next
  // one, outside a frame), the scene shown ends and the named one is built.
  // Ending it destroys its objects (OnDestroy runs, single instances let
  // go), stops every routine and tween and forgets the update order, so the
  // new scene starts as in an empty engine. A second ask before the switch
  // is ignored (logged); an unknown name is logged and changes nothing.
  // Exceptions of the builder (broken scene data) reach the caller of Tick.
  void LoadScene(const std::string& name);
  // The same at once, for whoever drives the loop (the first scene); asked
  // during a frame it waits for the frame's end like LoadScene.
  void OpenScene(const std::string& name);

  // Which components update first in a frame; the game sets it once, before
  // it builds its scene (components already there are placed again).
  void SetUpdateOrder(UpdateOrder order);
  const UpdateOrder& updateOrder() const { return _updateOrder; }

  // Services ticked every frame after the components, in the order added.
  void AddFrameService(FrameService& service);
  void RemoveFrameService(FrameService& service);

  // One frame: components' Update, routines, frame services, LateUpdate,
  // destroys, end of the frame's input.
  void Tick(float deltaTime);
  // Tells every component the app is quitting (saves happen here).
  void NotifyQuit();
  void NotifyPause(bool paused);

  // Seconds of frame time since the start, and frames run.
  double time() const { return _time; }
  uint64_t frameCount() const { return _frameCount; }
  float deltaTime() const { return _deltaTime; }

 private:
  void UseLanguage(const std::string& code);

  Resources _resources;
  Settings _settings;
  Localization _localization;
  CultureInfo _culture;
  const Clock* _clock;
  Random _random;
  Input _input;
  GestureRecognizer _gestures;
  Application _application;
  RoutineRunner _routines;
  TweenManager _tweens;
  ComponentRegistry _components;
  UpdateOrder _updateOrder;
  std::vector<FrameService*> _services;
  SceneLoader _scenes;
  std::unique_ptr<Scene> _scene;
  PathFinder _pathfinding{*this};
  double _time = 0;
  uint64_t _frameCount = 0;
  float _deltaTime = 0;
  bool _quitNotified = false;
  bool _ticking = false;

  void SwitchScene(const std::string& name);
  void EndScene();
};

}  // namespace engine
