/*
 * Plays the game without a window, lets a policy do the buying, and writes a timeline and a JSON
 * summary. Run cuts the hours of play into sessions, and PlaySession builds a new engine for each
 * on the same clock and data folder, so progress passes from one to the next through the save.
 * Within a session the frame loop ticks the engine, then collects the welcome-back payout, buys
 * and takes samples. The time played, the session count, the closed sessions' totals and the
 * record span all sessions.
 */
#include "app/BalanceSimulator.h"

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/PurchaseScript.h"
#include "core/ContentError.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"

namespace app {
namespace {

// A fresh folder for the simulated game's save, so that a simulation never
// touches the player's. In memory where the system offers it: the game
// saves after every purchase, and syncing a throwaway save to a disk costs
// more than the simulation itself.
std::string MakeScratchFolder(std::ostream& err) {
  std::error_code ec;
  std::filesystem::path base = "/dev/shm";
  // A folder that exists but cannot be written to is passed over too, in favour of the system's
  // temporary one.
  if (!std::filesystem::is_directory(base, ec) || access(base.c_str(), W_OK) != 0) {
    base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
  }
  // mkdtemp needs the six X characters at the very end and replaces them in place, so the string
  // must be modifiable and afterwards holds the real name.
  std::string pattern = (base / "shopfront-simulate-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    err << "error: cannot make a scratch folder for the simulated save in " << base.string() << " (pass --data-dir)\n";
    return {};
  }
  return pattern;
}

}  // namespace

// Returns 0 on success and 3 on each failure, whose message has by then gone to err.
int BalanceSimulator::Run(std::ostream& out, std::ostream& err) {
  const auto wallStart = std::chrono::steady_clock::now();
  std::string dataFolder = _options.dataDir;
  const bool scratch = dataFolder.empty();
  if (scratch && (dataFolder = MakeScratchFolder(err)).empty()) return 3;

  engine::ManualClock clock(_options.startTime ? *_options.startTime : kDefaultStartTime);
  const double total = _options.hours * 3600;
  const double awaySeconds = _options.awayHours * 3600;
  bool ok = true;
  // The small tolerance keeps a rounding remainder in the time played from starting one more,
  // practically empty session.
  while (ok && _played + 1e-9 < total) {
    const double session = _policy->SessionSeconds();
    // A session length of 0 means playing everything in one go. With sessions of 600 s and 900 s
    // in total, the lengths are 600 and then 300.
    const double length = session > 0 ? std::min(session, total - _played) : total - _played;
    // Time away passes only between sessions, and only on the clock; it does not count as time
    // played.
    if (_sessions > 0) clock.Advance(awaySeconds);
    ok = PlaySession(clock, dataFolder, length, err);
  }
  // Comes before the test of ok so that a failed session also leaves no scratch folder behind. A
  // folder given by the user is kept.
  if (scratch) {
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }
  if (!ok) return 3;

  if (_options.csvFile.empty()) {
    _record.WriteCsv(out);
  } else {
    std::ofstream csv(_options.csvFile, std::ios::binary);
    _record.WriteCsv(csv);
    // A stream that failed to open ignores the writes and still tests false here, so this one
    // check covers opening and writing.
    if (!csv.flush()) {
      err << "error: cannot write the timeline to " << _options.csvFile << "\n";
      return 3;
    }
  }
  out << Summary().dump() << "\n";
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  err << "simulated " << _played << " s of play in " << wall << " s\n";
  return 0;
}

bool BalanceSimulator::PlaySession(engine::ManualClock& clock, const std::string& dataFolder, double seconds,
                                   std::ostream& err) {
  engine::EngineConfig config;
  config.assetsFolder = _options.assets;
  config.dataFolder = dataFolder;
  // Each session gets its own random sequence, yet a run can be repeated: with seed 1 the third
  // session uses 3.
  config.seed = _options.seed + static_cast<unsigned long long>(_sessions);
  config.clock = &clock;
  engine::Engine engine(config);
  try {
    game::GameScene::Load(engine);
  } catch (const core::ContentError& e) {
    err << "error: " << e.what() << "\n";
    return false;
  }
  game::MarketSystem* market = game::MarketSystem::_instance;
  economy::MarketView* view = market ? market->View() : nullptr;
  if (!view) {
    err << "error: the game scene has no market to play\n";
    return false;
  }
  // The simulated player has finished the tutorial, so the welcome-back
  // payout is offered.
  engine.settings().SetInt("TutComplete", 1);
  // Shops that are there from the start are noted as present, as no purchase will ever be recorded
  // for them.
  if (_sessions == 0) {
    for (const auto& [zone, shop] : view->generatorControllers) {
      if (shop->level > 0) _record.ShopPresent(zone);
    }
  } else {
    _record.Event(_played, "return");
  }
  ++_sessions;

  const double start = _played;
  // Rounding matters because the division may land just beside a whole number: 600 s at 1/60 has
  // to give 36000 frames.
  const auto frames = static_cast<unsigned long long>(std::llround(seconds / _options.dt));
  const float dt = static_cast<float>(_options.dt);
  // The first look is due on the very first frame, the first sample only after a full interval.
  double nextLook = 0, nextSample = kSampleSeconds;
  bool welcomeBackDone = _sessions == 1;
  for (unsigned long long frame = 0; frame < frames && !engine.application().quitRequested(); ++frame) {
    engine.Tick(dt);
    clock.Advance(_options.dt);
    // Computed from the frame number rather than summed up, so rounding errors do not pile up over
    // a long session.
    const double elapsed = static_cast<double>(frame + 1) * _options.dt;
    _played = start + elapsed;
    const game::GamePlaySytem* root = game::GamePlaySytem::instance;
    // Collecting waits until the menu has been shown, and comes before the look so that the payout
    // can be spent in the same frame.
    if (!welcomeBackDone && root && root->welcomeMenuShownAt >= 0) {
      CollectWelcomeBack();
      welcomeBackDone = true;
    }
    if (elapsed + 1e-9 >= nextLook) {
      Look(*market->View());
      nextLook += kLookSeconds;
    }
    if (elapsed + 1e-9 >= nextSample) {
      _record.Sample(_played, market->View()->money, Totals());
      nextSample += kSampleSeconds;
    }
  }
  // Kept for the next session, where CollectWelcomeBack records it beside the payout.
  _liveIncomeAtClose = _record.IncomePerMinute(_played);
  _record.Sample(_played, market->View()->money, Totals());
  // Totals adds the live market's counters to this field, so storing it must come after the last
  // sample and happen once a session; otherwise the session would be counted twice.
  _closedSessions = Totals();
  if (_policy->SessionSeconds() > 0) _record.Event(_played, "close");
  engine.NotifyQuit();
  return true;
}

void BalanceSimulator::Look(economy::MarketView& market) {
  std::vector<PurchaseOffers::Offer> offers = PurchaseOffers::List(market);
  for (int bought = 0; bought < kMaxPurchasesPerLook; ++bought) {
    const PurchaseOffers::Offer* choice = _policy->Choose(offers, market);
    if (!choice) return;
    // Has to be read before the purchase, since after a build the market names the shop that
    // follows.
    const std::string nextShop = market.NextShopToBuild();
    const std::optional<int> made = PurchaseScript::Try(choice->purchase, market);
    // A purchase that bought nothing ends the look, as the policy could otherwise choose the same
    // offer again.
    if (!made || *made == 0) return;
    const bool build = choice->type == PurchaseOffers::Type::Build;
    _record.Purchase(_played, *choice, build ? nextShop : "");
    if (build && market.NextShopToBuild().empty()) _record.LastShopBuilt();
    // Each purchase changes what is on offer. The choice points into the old list, so it must not
    // be used after this line.
    offers = PurchaseOffers::List(market);
  }
}

void BalanceSimulator::CollectWelcomeBack() {
  game::GamePlaySytem* root = game::GamePlaySytem::instance;
  game::MarketSystem* market = game::MarketSystem::_instance;
  if (!root || !market || !market->View() || !root->pendingWelcomeBack) {
    // A return without an offer is still recorded, with zeros.
    _record.Return(_played, 0, 0, _liveIncomeAtClose);
    return;
  }
  // Copied first, because the reset below discards the original.
  const auto offer = *root->pendingWelcomeBack;
  root->pendingWelcomeBack.reset();
  market->View()->moneyPending = 0;
  market->View()->money += offer.earnedMoney;
  root->Save();
  _record.Return(_played, offer.earnedMoney, offer.secondsAway / 60.0, _liveIncomeAtClose);
  _record.Event(_played, "collect " + std::to_string(std::llround(offer.earnedMoney)));
}

// Closed sessions plus the running one: 100 customers served before and 20 so far in this session
// give 120.
SimulationRecord::Totals BalanceSimulator::Totals() const {
  SimulationRecord::Totals totals = _closedSessions;
  if (const game::MarketSystem* market = game::MarketSystem::_instance) {
    totals.paid += market->statistics().paidTotal;
    totals.served += market->statistics().customersServed;
    totals.unpaid += market->statistics().customersUnpaid;
    totals.stuck += market->statistics().agentsStuck;
  }
  return totals;
}

nlohmann::ordered_json BalanceSimulator::Summary() const {
  nlohmann::ordered_json summary;
  summary["policy"] = _options.simulatePolicy;
  summary["seed"] = _options.seed;
  summary["hours"] = _options.hours;
  if (_policy->SessionSeconds() > 0) summary["away_hours"] = _options.awayHours;
  const nlohmann::ordered_json figures = _record.Summary(_played);
  // Adds the record's figures after the settings above; a key present in both would take the
  // record's value.
  summary.update(figures);
  return summary;
}

}  // namespace app
