#pragma once

#include <iosfwd>
#include <memory>

#include "app/AppOptions.h"
#include "app/PlayerPolicy.h"
#include "app/SimulationRecord.h"

namespace engine {
class ManualClock;
}

namespace economy {
class MarketView;
}

namespace app {

// Plays a new headless game with a player policy for a number of hours:
// the policy looks at the offers every few simulated seconds and buys
// through the purchase calls; a policy with sessions closes the game
// between them, moves the clock on and collects the offline payout on
// return. Writes the timeline as CSV and a one-line JSON summary.
class BalanceSimulator {
 public:
  static constexpr double kLookSeconds = 2;
  static constexpr double kSampleSeconds = 1;
  // At most this many purchases a look, in case a policy never stops.
  static constexpr int kMaxPurchasesPerLook = 500;
  // 2026-01-01 00:00 UTC: a fixed start keeps runs repeatable.
  static constexpr long long kDefaultStartTime = 1767225600;

  BalanceSimulator(AppOptions options, std::unique_ptr<PlayerPolicy> policy)
      : _options(std::move(options)), _policy(std::move(policy)) {}

  // Exit status: 0 on success, 3 when the game data is broken or a file
  // cannot be written (the error line is on `err`).
  int Run(std::ostream& out, std::ostream& err);

  const SimulationRecord& record() const { return _record; }

 private:
  // One session from start-up to closing the game; false (and `err`) when
  // the game data is broken.
  bool PlaySession(engine::ManualClock& clock, const std::string& dataFolder, double seconds, std::ostream& err);
  void Look(economy::MarketView& market);
  // What the welcome-back menu's continue button does: the payout is added
  // to the money and the game saved.
  void CollectWelcomeBack();
  SimulationRecord::Totals Totals() const;
  nlohmann::ordered_json Summary() const;

  AppOptions _options;
  std::unique_ptr<PlayerPolicy> _policy;
  SimulationRecord _record;
  double _played = 0;  // seconds of play so far
  int _sessions = 0;
  SimulationRecord::Totals _closedSessions;  // totals of the sessions before this one
  double _liveIncomeAtClose = 0;
};

}  // namespace app
