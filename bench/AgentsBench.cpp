// The moving market at its largest: every shop built with five employees,
// every checkout lane open, the parking lot at its top level and full.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "agents/MarketVisualModel.h"
#include "agents/ParkingVisualModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"

namespace {

// Measures a whole frame of the running game and a single path search, both against one shared
// market. Market() creates it on first use: the constructor loads the scene, Buy() spends a large
// sum on upgrades, and Tick() then runs frames until Full() holds or a cap is reached, plus a
// further stretch. None of that falls inside a timed loop. Market() has to be called before
// MarketSystem::_instance is read, because loading the scene happens there. The tick benchmark
// moves the market on, so a benchmark run after it sees the state it left.
constexpr float kFrame = 1.0f / 60.0f;

struct LargestMarket {
  LargestMarket()
      : folder(std::filesystem::temp_directory_path() / ("shopfront_agents_bench_" + std::to_string(::getpid()))) {
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::EngineConfig config;
    config.assetsFolder = SHOPFRONT_ASSETS_DIR;
    config.dataFolder = folder.string();
    config.clock = &clock;
    engine = std::make_unique<engine::Engine>(config);
    game::GameScene::Load(*engine);
    Buy();
    // Until the lot and its queue are full and customers are in every part.
    for (int frame = 0; frame < 60 * 600 && !Full(); ++frame) Tick();
    // Another 7,200 frames, two minutes of game time; the loop above gives up after 36,000 frames
    // even if the lot never fills.
    for (int frame = 0; frame < 60 * 120; ++frame) Tick();
  }
  ~LargestMarket() {
    // The engine goes first, so whatever it does on shutdown still finds its data folder.
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  void Buy() {
    economy::MarketView& view = *game::MarketSystem::_instance->View();
    view.money = 1e15;
    // Stops when no shop is left or when a purchase is refused, so a refusal cannot loop forever.
    while (!view.NextShopToBuild().empty() && view.BuildNextShop()) {
    }
    for (const auto& [zone, shop] : view.generatorControllers) {
      for (int hire = 0; hire < 4; ++hire) view.BuyEmployeeToGenerator(zone);
    }
    for (int lane = 2; lane <= 5; ++lane) view.UpgradeCheckout("CHECKOUT" + std::to_string(lane));
    for (int level = 0; level < 5; ++level) view.BuyEmployeeToGenerator("PARKING");
  }
  bool Full() const {
    const agents::ParkingVisualModel& lot = *game::MarketSystem::_instance->agents().Parking();
    return !lot.HasAvailableSlot() && lot.QueueFull();
  }
  // Advances the clock by the same step the engine was given, so frame time and clock time stay
  // together.
  void Tick() {
    engine->Tick(kFrame);
    clock.Advance(kFrame);
  }

  std::filesystem::path folder;
  // Declared before the engine, which holds its address: members are destroyed in reverse order.
  engine::ManualClock clock{1700000000};
  std::unique_ptr<engine::Engine> engine;
};

LargestMarket& Market() {
  static LargestMarket market;
  return market;
}

void BM_LargestMarketTick(benchmark::State& state) {
  LargestMarket& market = Market();
  std::vector<double> microseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    market.Tick();
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    // UseManualTime reports only this value, so storing the sample costs nothing in the result.
    state.SetIterationTime(seconds);
    microseconds.push_back(seconds * 1e6);
  }
  std::sort(microseconds.begin(), microseconds.end());
  if (!microseconds.empty()) {
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    // With 36,000 sorted samples this is index 35,640, and the median is index 18,000.
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
  }
  const game::MarketSystem& system = *game::MarketSystem::_instance;
  state.counters["cars"] = static_cast<double>(system.agents().Cars().size());
  state.counters["customers"] = static_cast<double>(system.agents().Customers().size());
}
// A fixed count makes each run cover the same ten minutes of game time.
BENCHMARK(BM_LargestMarketTick)->UseManualTime()->Iterations(60 * 600)->Unit(benchmark::kMicrosecond);

// One route on the largest building: from the entrance to the end of the
// farthest shop's queue, as a customer asks for it.
void BM_LargestBuildingPathRequest(benchmark::State& state) {
  LargestMarket& market = Market();
  economy::MarketView& view = *game::MarketSystem::_instance->View();
  const glm::vec3 entrance = game::MarketSystem::_instance->agents().Building()->exit->position();
  const glm::vec3 farthest = view.GetGeneratorModel("HOUSE")->GetCustomerPos();
  std::vector<glm::vec3> points;
  for (auto _ : state) {
    benchmark::DoNotOptimize(market.engine->pathfinding().FindPath(entrance, farthest, points));
  }
  state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(BM_LargestBuildingPathRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
