// One save and one load of a late-game market: every shop built at a high
// level with every employee and research, every lane open, the largest
// parking lot. Target: under 1 ms each.
//
//   build-x/bench/save_bench [--benchmark_min_time=2]
//   SHOPFRONT_BENCH_DIR=/some/folder  where the save is written (default: a
//                                     temporary folder)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/JsonSystem.h"
#include "core/SaveSystem.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"

namespace {

namespace fs = std::filesystem;

std::string BenchFolder() {
  if (const char* folder = std::getenv("SHOPFRONT_BENCH_DIR"); folder && *folder) return folder;
  return (fs::temp_directory_path() / ("shopfront_save_bench_" + std::to_string(::getpid()))).string();
}

// The shipped game, started from a late-game save.
class LateGame {
 public:
  LateGame() : _folder(BenchFolder()) {
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    WriteLateGameSave();
    _engine = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = _folder, .clock = &_clock});
    _root = &game::GameScene::Load(*_engine);
  }
  ~LateGame() {
    _engine.reset();
    fs::remove_all(_folder);
  }

  game::GamePlaySytem& root() { return *_root; }
  economy::MarketView& market() { return *_root->marketSystem->View(); }

 private:
  void WriteLateGameSave() const {
    nlohmann::ordered_json scene;
    std::ifstream(std::string(SHOPFRONT_ASSETS_DIR) + "/scenes/Game.json") >> scene;
    nlohmann::ordered_json zones = nlohmann::ordered_json::object();
    for (const auto& id : scene["GamePlaySytem"]["modelIDList"]) {
      const std::string zone = id.get<std::string>();
      nlohmann::ordered_json saved = {
          {"id", zone}, {"level", 150}, {"productIndex", 4}, {"employeesBought", 4}, {"researchLevel", 5}};
      if (zone.rfind("CHECKOUT", 0) == 0) saved = {{"id", zone}, {"level", 40}, {"productIndex", 0}};
      if (zone == "PARKING") saved = {{"id", zone}, {"level", 6}, {"researchLevel", 6}};
      zones[zone] = saved;
    }
    const nlohmann::ordered_json save = {{"evolution", 10},
                                         {"timestamp", 1'700'000'000},
                                         {"money", 1.2345678901234567e300},
                                         {"gems", 500},
                                         {"zones", zones}};
    std::ofstream(_folder + "/SaveSave.bytes") << save.dump();
  }

  std::string _folder;
  engine::ManualClock _clock{1'700'000'000};
  std::unique_ptr<engine::Engine> _engine;
  game::GamePlaySytem* _root = nullptr;
};

LateGame& Game() {
  static LateGame platform;
  return platform;
}

// The whole save of the live market: model, text, durable write.
void BM_Save(benchmark::State& state) {
  game::GamePlaySytem& root = Game().root();
  for (auto _ : state) {
    if (!root.Save()) state.SkipWithError("the save was not written");
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_SaveModelBuild(benchmark::State& state) {
  const economy::MarketView& market = Game().market();
  for (auto _ : state) benchmark::DoNotOptimize(market.GetSaveModel(1'700'000'000));
}
BENCHMARK(BM_SaveModelBuild)->Unit(benchmark::kMicrosecond);

void BM_SaveSerialise(benchmark::State& state) {
  const core::SaveModel model = Game().market().GetSaveModel(1'700'000'000);
  const core::JsonSystem json;
  for (auto _ : state) benchmark::DoNotOptimize(json.SerializeObject(model));
  state.counters["bytes"] = static_cast<double>(json.SerializeObject(model).size());
}
BENCHMARK(BM_SaveSerialise)->Unit(benchmark::kMicrosecond);

// Keep the previous save as the backup, write to a temporary file, flush it
// to disk, rename it over the save.
void BM_SaveDurableWrite(benchmark::State& state) {
  core::SaveSystem& saves = Game().root().saveSystem();
  const std::string text = core::JsonSystem().SerializeObject(Game().market().GetSaveModel(1'700'000'000));
  for (auto _ : state) {
    if (!saves.SaveInDevice(text)) state.SkipWithError("the save was not written");
  }
}
BENCHMARK(BM_SaveDurableWrite)->Unit(benchmark::kMicrosecond);

// Read the file, parse it, check its zones against the catalogue.
void BM_Load(benchmark::State& state) {
  game::GamePlaySytem& root = Game().root();
  if (!root.Save()) state.SkipWithError("no save to load");
  for (auto _ : state) {
    auto model = root.saveSystem().LoadLocalSave(root.catalogue());
    if (!model) state.SkipWithError("the save did not load");
    benchmark::DoNotOptimize(model);
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
