#include "app/HeadlessRunner.h"

#include <cmath>
#include <ostream>

#include "app/PurchaseScript.h"
#include "core/ContentError.h"
#include "core/GamePlaySytem.h"
#include "core/GameScene.h"
#include "core/MarketSystem.h"
#include "core/SaveSystem.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/SystemClock.h"

namespace app {

int HeadlessRunner::Run(std::ostream& out, std::ostream& err) {
  // A purchase file that cannot be read stops the run before it starts.
  std::optional<PurchaseScript> purchases;
  if (!_options.buyFile.empty()) {
    std::string error;
    purchases = PurchaseScript::Load(_options.buyFile, error);
    if (!purchases) {
      err << "error: " << error << "\n";
      return 3;
    }
  }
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
  if (purchases && core::MarketSystem::_instance && core::MarketSystem::_instance->_view) {
    std::string error;
    if (!purchases->Apply(*core::MarketSystem::_instance->_view, error)) {
      err << "error: " << error << "\n";
      return 3;
    }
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
  summary["evolution"] = view ? view->evolution : 0;
  nlohmann::ordered_json zones = nlohmann::ordered_json::object();
  if (view) {
    const core::SaveModel state = core::SaveSystem::GetSaveModel(*view, 0);
    for (const auto& [id, zone] : state.zones) {
      zones[id] = {{"level", zone.level},
                   {"productIndex", zone.productIndex},
                   {"employeesBought", zone.employeesBought},
                   {"researchLevel", zone.researchLevel}};
    }
  }
  summary["zones"] = std::move(zones);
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
