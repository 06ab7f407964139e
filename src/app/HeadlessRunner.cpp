#include "app/HeadlessRunner.h"

#include <cmath>
#include <ostream>

#include "core/ContentError.h"
#include "core/GamePlaySytem.h"
#include "core/GameScene.h"
#include "core/MarketSystem.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/SystemClock.h"

namespace app {

int HeadlessRunner::Run(std::ostream& out, std::ostream& err) {
  const long long start = _options.startTime ? *_options.startTime : engine::SystemClock().NowUtcSeconds();
  engine::ManualClock clock(start);
  engine::EngineConfig config;
  config.assetsFolder = _options.assets;
  config.dataFolder = _options.dataDir;
  config.seed = _options.seed;
  config.clock = &clock;
  engine::Engine engine(config);

  try {
    core::GameScene::Load(engine);
  } catch (const core::ContentError& e) {
    err << "error: " << e.what() << "\n";
    return 3;
  }

  const auto frames = static_cast<unsigned long long>(std::llround(_options.seconds / _options.dt));
  const float dt = static_cast<float>(_options.dt);
  unsigned long long frame = 0;
  for (; frame < frames && !engine.application().quitRequested(); ++frame) {
    engine.Tick(dt);
    clock.Advance(_options.dt);
  }
  engine.NotifyQuit();
  out << Summary(engine, static_cast<double>(frame) * _options.dt, frame).dump() << "\n";
  return 0;
}

nlohmann::ordered_json HeadlessRunner::Summary(engine::Engine& engine, double seconds, unsigned long long frames) {
  nlohmann::ordered_json summary;
  summary["seconds"] = seconds;
  summary["frames"] = frames;
  const core::MarketSystem* market = core::MarketSystem::_instance;
  const economy::MarketView* view = market ? market->_view : nullptr;
  summary["money"] = view ? view->money : 0.0;
  summary["gems"] = view ? view->gems : 0;
  if (market) {
    summary["cars_created"] = market->statistics.carsCreated;
    summary["customers_served"] = market->statistics.customersServed;
    summary["customers_unpaid"] = market->statistics.customersUnpaid;
    summary["paid_total"] = market->statistics.paidTotal;
    summary["agents_stuck"] = market->statistics.agentsStuck;
  }
  return summary;
}

}  // namespace app
