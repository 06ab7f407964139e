#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "agents/CarController.h"
#include "agents/CarMovementView.h"
#include "agents/ParkingVisualModel.h"
#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "core/GamePlaySytem.h"
#include "core/GameScene.h"
#include "core/MarketSystem.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace agents_test {

// A game started from the shipped assets with its save in a temporary
// folder, run frame by frame at 60 frames per second.
class GameWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit GameWorld(const std::string& name, uint64_t seed = 1)
      : _folder(std::filesystem::temp_directory_path() /
                ("shopfront_agents_" + std::to_string(::getpid()) + "_" + name)) {
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    engine::EngineConfig config;
    config.assetsFolder = SHOPFRONT_ASSETS_DIR;
    config.dataFolder = _folder.string();
    config.seed = seed;
    config.clock = &_clock;
    _engine = std::make_unique<engine::Engine>(config);
  }
  ~GameWorld() {
    _engine.reset();
    std::filesystem::remove_all(_folder);
  }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // A new game (or the save already in the folder).
  GameWorld& Load() {
    core::GameScene::Load(*_engine);
    return *this;
  }
  // Writes a save file into the folder before Load.
  const std::filesystem::path& folder() const { return _folder; }

  void Frame() {
    _engine->Tick(kFrame);
    _clock.Advance(kFrame);
  }
  void RunSeconds(double seconds) {
    for (long long i = 0, n = static_cast<long long>(seconds * 60.0 + 0.5); i < n; ++i) Frame();
  }
  // Frames until the condition holds; false when `maxSeconds` went by first.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (long long i = 0, n = static_cast<long long>(maxSeconds * 60.0); i < n; ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }

  engine::Engine& engine() { return *_engine; }
  core::MarketSystem& market() { return *core::MarketSystem::_instance; }
  economy::MarketView& view() { return *market()._view; }
  agents::ParkingVisualModel& parking() { return *view()._parkingVisualModel; }
  const core::MarketSystem::Statistics& statistics() { return market().statistics; }

  // Stops the car timer so that a test makes its own cars.
  void StopCarTimer() { market().IsCarSpawnEnabled = false; }
  agents::CarMovementView& NewCar() {
    market().CreateNewCarWithPeopleParked();
    return *market()._carSystemList.back()->_car;
  }
  agents::PeopleView* FirstCustomer() {
    auto& people = market()._peopleSystemList;
    return people.empty() ? nullptr : people.front()->peopleView;
  }

 private:
  std::filesystem::path _folder;
  engine::ManualClock _clock{1700000000};
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace agents_test
