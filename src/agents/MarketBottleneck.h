#pragma once

#include <deque>
#include <string>

namespace economy {
class MarketView;
}

namespace agents {

class CheckoutWaitingLine;

// What holds the market back today, measured from the live market a few
// times a second. A reading names the stage of a customer's road that
// limits it now; what is shown is the reading that has held most of the
// last seconds, and it changes only when another reading has held clearly
// more of them, so a queue that fills and empties from one second to the
// next does not make the answer flicker.
class MarketBottleneck {
 public:
  // In the order they are looked for: customers sent home by a full shop
  // lose the most, a full checkout line stalls them, a shop that can be
  // built is the next big step; with none of these, the cars the car park
  // lets in are what the market waits for.
  enum class Kind { None, ShopQueue, CheckoutLine, BuildShop, CarPark };
  struct Reading {
    Kind kind = Kind::None;
    std::string zone;  // the shop with the full queue, or the shop to build
    bool operator==(const Reading& other) const { return kind == other.kind && zone == other.zone; }
  };

  // Four readings a second over the last ten seconds.
  static constexpr float kSampleSeconds = 0.25f;
  static constexpr int kWindowSamples = 40;
  // Another reading takes over once it has held this many more samples of
  // the window than the one shown.
  static constexpr int kSwitchMargin = 10;

  // The stage that holds the market back at this instant: the first built
  // shop (in market order) whose every queue is full, the checkouts when
  // every open lane's queue is full or customers wait for room, a shop the
  // money can build, else the car park. `waitingLine` may be null.
  static Reading Now(const economy::MarketView& market, const CheckoutWaitingLine* waitingLine);
  static bool ShopQueuesFull(const economy::MarketView& market, const std::string& zone);
  static bool CheckoutsFull(const economy::MarketView& market, const CheckoutWaitingLine* waitingLine);

  // Takes a reading of the market when one is due (the first at once).
  void Update(float deltaTime, const economy::MarketView& market, const CheckoutWaitingLine* waitingLine);
  // One reading into the window, and the shown one follows.
  void Add(const Reading& reading);
  // Forgets the window: after a purchase the market is another one.
  void Restart();

  const Reading& Shown() const { return _shown; }

 private:
  int Count(const Reading& reading) const;

  std::deque<Reading> _window;
  Reading _shown;
  // Seconds since the last reading; a fresh meter reads at once.
  float _sinceSample = kSampleSeconds;
};

}  // namespace agents
