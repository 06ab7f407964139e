#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/CultureInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/FrameService.h"
#include "engine/GestureRecognizer.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/PathFinder.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TweenManager.h"

namespace engine {

struct EngineConfig {
  std::string assetsFolder = "assets";
  // Empty: nothing is kept on disk (tests).
  std::string dataFolder;
  std::string version = "0.1.0";
  uint64_t seed = 1;
  // The device clock; the engine does not own it. Required.
  const Clock* clock = nullptr;
  // The player's language code ("en", "de"); empty: the device's language.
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
  std::vector<FrameService*> _services;
  std::unique_ptr<Scene> _scene;
  PathFinder _pathfinding{*this};
  double _time = 0;
  uint64_t _frameCount = 0;
  float _deltaTime = 0;
  bool _quitNotified = false;
};

}  // namespace engine
