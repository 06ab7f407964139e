#pragma once

#include "core/DataJsonSystem.h"
#include "core/SaveModel.h"

namespace economy {

class MarketView;
class QueuedCustomer;

// What the market state, its shops and lanes need from the game above
// them: the catalogue, the save, the payment at a checkout and the premium
// research bonuses. The market driver installs itself at creation, as the
// one market of the session; null while there is none (tests of a bare
// shop or lane).
class MarketHost {
 public:
  static MarketHost* Installed() { return _installed; }
  static void Install(MarketHost* host) { _installed = host; }
  static void Uninstall(const MarketHost* host) {
    if (_installed == host) _installed = nullptr;
  }

  virtual ~MarketHost() = default;

  virtual MarketView* View() const = 0;
  virtual const core::DataJsonSystem::Catalogue& Catalogue() const = 0;
  // The saved state, or a new game's.
  virtual core::SaveModel LoadSave() = 0;
  // A purchase was made: save the game now.
  virtual void Save() = 0;
  // A lane has served `customer`: book its payment.
  virtual void CheckOut(QueuedCustomer& customer) = 0;

  // Premium research bonuses, as fractions (0.2 = 20 %).
  virtual float MultiSpeedCheckout() const = 0;
  virtual float ReduceSalaryCost() const = 0;
  virtual float ReduceCashierCost() const = 0;

 private:
  static inline MarketHost* _installed = nullptr;
};

}  // namespace economy
