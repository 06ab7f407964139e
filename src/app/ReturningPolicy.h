#pragma once

#include "app/NewPlayerPolicy.h"

namespace app {

// A player who buys like a new player but plays ten minutes at a time and
// closes the game in between, collecting the offline payout on each return.
class ReturningPolicy : public NewPlayerPolicy {
 public:
  static constexpr double kSessionSeconds = 600;

  double SessionSeconds() const override { return kSessionSeconds; }
};

}  // namespace app
