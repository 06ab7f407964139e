#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FixedAssets.h"
#include "agents/CarController.h"
#include "agents/CarMovementView.h"
#include "agents/ParkingVisualModel.h"
#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"

namespace agents_test {

// A game started from the shipped assets (with the fixed game data) with its save in a temporary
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
    config.assetsFolder = FixedAssets::Folder();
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
    game::GameScene::Load(*_engine);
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
  game::MarketSystem& market() { return *game::MarketSystem::_instance; }
  economy::MarketView& view() { return *market().View(); }
  agents::ParkingVisualModel& parking() { return *market().agents().Parking(); }
  const game::MarketSystem::Statistics& statistics() { return market().statistics(); }

  // Stops the car timer so that a test makes its own cars.
  void StopCarTimer() { market().IsCarSpawnEnabled = false; }
  agents::CarMovementView& NewCar() {
    market().CreateNewCarWithPeopleParked();
    return *market().agents().Cars().back()->_car;
  }
  agents::PeopleView* FirstCustomer() {
    auto& people = market().agents().Customers();
    return people.empty() ? nullptr : people.front()->peopleView;
  }

 private:
  std::filesystem::path _folder;
  engine::ManualClock _clock{1700000000};
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace agents_test
