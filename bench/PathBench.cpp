// Path requests on a floor the size of the largest market building.
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

// A 60 x 80 floor with 40 counters and shelves in rows, aisles between,
// standing in for the largest building until its templates exist.
struct MarketFloor {
  MarketFloor() {
    // Centre and size put the floor at x 0 to 60 and z 0 to 80.
    Box("walkable", {30, 0, 40}, {60, 0.1f, 80});
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 5; ++column) {
        // Odd rows shift by 3, so counters start at x 6 or 9 and the gaps between them do not line
        // up from row to row. Row 1, column 2 lands at 6 + 24 + 3 = 33.
        const float x = 6.0f + column * 12.0f + (row % 2) * 3.0f;
        const float z = 8.0f + row * 9.0f;
        Box("obstacle", {x, 0.5f, z}, {row % 3 == 0 ? 7.0f : 5.0f, 1, 3.5f});
      }
    }
    // Has to follow the last Box call, so that the grid searched below includes every counter.
    engine.pathfinding().Rescan();
    // From the entrance, just off the floor, to the far end, and across.
    engine::Random random(7);
    // Half of the 64 routes start at the entrance and half at a random point; the fixed seed
    // repeats them on every run.
    for (int i = 0; i < 64; ++i) {
      const glm::vec3 from = i % 2 ? glm::vec3(30, 0, -1) : RandomPoint(random);
      routes.push_back({from, RandomPoint(random)});
    }
  }
  // The mark is both the object's name and the property set on it. The collider has no offset, so
  // the position is the centre of the box.
  void Box(const char* mark, glm::vec3 center, glm::vec3 size) {
    auto& object = engine.scene().CreateObject(mark);
    object.transform.SetPosition(center);
    object.collider = engine::BoxCollider{glm::vec3(0.0f), size};
    object.props[mark] = true;
  }
  // Keeps to the far half of the floor, so a route from the entrance at z -1 covers at least 41
  // units in depth. Counters are not avoided, so a point may fall inside one.
  static glm::vec3 RandomPoint(engine::Random& random) {
    return {random.Range(0.5f, 59.5f), 0, random.Range(40.0f, 79.5f)};
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  std::vector<std::pair<glm::vec3, glm::vec3>> routes;
};

// Built once and shared by the benchmarks on this floor, which leave its boxes and routes
// unchanged.
MarketFloor& Floor() {
  static MarketFloor floor;
  return floor;
}

void BM_FindPath(benchmark::State& state) {
  auto& floor = Floor();
  std::vector<glm::vec3> points;
  size_t next = 0, found = 0, total = 0;
  for (auto _ : state) {
    const auto& route = floor.routes[next++ % floor.routes.size()];
    // Adds one for each route found, so the counter below is a share: 1 means every search
    // succeeded.
    found += floor.engine.pathfinding().FindPath(route.first, route.second, points);
    total += points.size();
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
  state.counters["points"] = benchmark::Counter(static_cast<double>(total) / state.iterations());
}
BENCHMARK(BM_FindPath)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The whole way of a request: queued, answered by the frame's tick, its
// completion called with the route.
void BM_RequestAnsweredOnNextFrame(benchmark::State& state) {
  auto& floor = Floor();
  size_t next = 0, points = 0;
  for (auto _ : state) {
    const auto& route = floor.routes[next++ % floor.routes.size()];
    // The callback refers to the local sum, so it has to run before this function returns; the
    // tick below answers it within the same iteration.
    floor.engine.pathfinding().RequestPath(route.first, route.second,
                                           [&](const engine::PathResult& r) { points += r.points.size(); });
    floor.engine.Tick(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(points);
}
BENCHMARK(BM_RequestAnsweredOnNextFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The largest building of the game with every shop at its top level, every
// lane and the largest parking, on the routes customers take: entrance to
// the first shop, shop to shop, last shop to each lane, lane to entrance.
struct LargestMarket {
  // Any template that fails to load ends the constructor early with ready still false, and the
  // benchmark then skips itself. A full build gives 21 routes: one to the first shop, ten between
  // shops and two for each of five lanes.
  LargestMarket() {
    engine::Scene& scene = engine.scene();
    const glm::quat identity(1, 0, 0, 0);
    building = scene.Instantiate("supermarket/market/market_lvl_11", glm::vec3(0.0f), identity);
    if (!building || !scene.Instantiate("supermarket/parking_6", {0, 0, -14}, identity)) return;
    const glm::vec3 exit = At("exit");
    std::vector<glm::vec3> shops;
    for (const char* id : {"FRUIT", "BAKERY", "MEAT", "FISH", "CLOTHING", "FRAGANCE", "ELECTRONICS", "SMARTPHONE",
                           "JEWEL", "CARS", "HOUSE"}) {
      std::string base = id;
      // Template names are lower case while the markers in the building are upper case: FRUIT
      // becomes supermarket/fruit_6, placed at the marker FRUIT.
      for (char& c : base) c = static_cast<char>(std::tolower(c));
      if (!scene.Instantiate("supermarket/" + base + "_6", At(id), identity)) return;
      shops.push_back(At(id));
    }
    routes.push_back({exit, shops.front()});
    for (size_t i = 1; i < shops.size(); ++i) routes.push_back({shops[i - 1], shops[i]});
    for (int lane = 1; lane <= 5; ++lane) {
      const std::string id = "CHECKOUT" + std::to_string(lane);
      if (!scene.Instantiate("supermarket/checkout_3", At(id), identity)) return;
      routes.push_back({shops.back(), At(id)});
      routes.push_back({At(id), exit});
    }
    // Runs once everything is placed, so the grid covers the shops and lanes as well as the
    // building.
    engine.pathfinding().Rescan();
    ready = true;
  }
  // Needs building to be set and the name to exist in its template, as the result of Find is used
  // unchecked.
  glm::vec3 At(const std::string& name) const { return building->transform.Find(name)->position(); }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock}};
  engine::SceneObject* building = nullptr;
  std::vector<std::pair<glm::vec3, glm::vec3>> routes;
  bool ready = false;
};

void BM_FindPathLargestMarket(benchmark::State& state) {
  static LargestMarket market;
  if (!market.ready) {
    state.SkipWithError("the market templates could not be loaded");
    return;
  }
  std::vector<glm::vec3> points;
  size_t next = 0, found = 0;
  for (auto _ : state) {
    const auto& route = market.routes[next++ % market.routes.size()];
    found += market.engine.pathfinding().FindPath(route.first, route.second, points);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
  // The size of the whole grid, walkable or not, to read the search time against.
  state.counters["cells"] = market.engine.pathfinding().grid().width() * market.engine.pathfinding().grid().depth();
}
BENCHMARK(BM_FindPathLargestMarket)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Rescan(benchmark::State& state) {
  // Scans the same unchanged floor each time, so the walkable count read after the loop holds for
  // every iteration.
  auto& floor = Floor();
  for (auto _ : state) floor.engine.pathfinding().Rescan();
  state.counters["walkable"] = floor.engine.pathfinding().grid().walkableCount();
}
BENCHMARK(BM_Rescan)->Unit(benchmark::kMicrosecond);

}  // namespace
