/*
 * Samples the market at a steady pace and settles on the reading that has clearly led for a while.
 * Update gathers time and, when a sample is due, hands the result of Now to Add, which slides the
 * window and decides what is shown. Now and its two checks are static and keep no memory; the
 * history lies in the window and the shown reading, which Restart clears together.
 */
#include "agents/MarketBottleneck.h"

#include <algorithm>
#include <cmath>

#include "agents/CheckoutWaitingLine.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"

namespace agents {

bool MarketBottleneck::ShopQueuesFull(const economy::MarketView& market, const std::string& zone) {
  const economy::GeneratorModel* shop = market.GetGeneratorModel(zone);
  // The test for an empty list is needed because all_of is true for no elements, which would make
  // a shop without queues count as full.
  if (!shop || shop->level <= 0 || shop->_queueList.empty()) return false;
  return std::all_of(shop->_queueList.begin(), shop->_queueList.end(), [shop](const economy::PeopleQueue& queue) {
    return static_cast<int>(queue.peopleInQueue.size()) >= shop->MaxQueue;
  });
}

bool MarketBottleneck::CheckoutsFull(const economy::MarketView& market, const CheckoutWaitingLine* waitingLine) {
  // Anyone in the waiting line is enough, even if a lane has a free place at this moment.
  if (waitingLine && !waitingLine->empty()) return true;
  bool anyOpen = false;
  for (const economy::CheckoutModel* lane : market.checkOutSystem.checkOutList) {
    if (!lane || lane->level <= 0) continue;
    anyOpen = true;
    if (static_cast<int>(lane->_queue.size()) < lane->MaxQueue) return false;
  }
  // When no lane is open, nothing counts as full and the answer is false.
  return anyOpen;
}

MarketBottleneck::Reading MarketBottleneck::Now(const economy::MarketView& market,
                                                const CheckoutWaitingLine* waitingLine) {
  for (const auto& [zone, shop] : market.generatorControllers) {
    if (ShopQueuesFull(market, zone)) return {Kind::ShopQueue, zone};
  }
  if (CheckoutsFull(market, waitingLine)) return {Kind::CheckoutLine, ""};
  if (market.CanBuildNewShop()) return {Kind::BuildShop, market.NextShopToBuild()};
  return {Kind::CarPark, ""};
}

void MarketBottleneck::Update(float deltaTime, const economy::MarketView& market,
                              const CheckoutWaitingLine* waitingLine) {
  // If a slow frame brings the sum to 0.6 s, one reading is taken and 0.1 s is carried over.
  _sinceSample += deltaTime;
  if (_sinceSample < kSampleSeconds) return;
  // The time past the due moment counts towards the next reading; a long
  // frame gives one reading, not a burst of them. The first reading starts
  // the count.
  _sinceSample = _window.empty() ? 0.0f : std::fmod(_sinceSample, kSampleSeconds);
  Add(Now(market, waitingLine));
}

// Readings are equal only if kind and zone both match, so two full shops compete with each other
// in the window.
int MarketBottleneck::Count(const Reading& reading) const {
  return static_cast<int>(std::count(_window.begin(), _window.end(), reading));
}

void MarketBottleneck::Add(const Reading& reading) {
  _window.push_back(reading);
  if (static_cast<int>(_window.size()) > kWindowSamples) _window.pop_front();
  if (_shown.kind == Kind::None) {
    _shown = reading;
    return;
  }
  // The reading held most often; on a tie the earliest in the window, so
  // the choice does not depend on anything but the samples.
  const Reading* leader = &_window.front();
  int leaderCount = Count(*leader);
  for (const Reading& candidate : _window) {
    const int count = Count(candidate);
    if (count > leaderCount) {
      leader = &candidate;
      leaderCount = count;
    }
  }
  // If the shown reading holds 15 of the 40 samples, another needs 25 to replace it. One that has
  // dropped out of the window counts 0, so 10 samples are then enough.
  if (!(*leader == _shown) && leaderCount >= Count(_shown) + kSwitchMargin) _shown = *leader;
}

void MarketBottleneck::Restart() {
  _window.clear();
  _shown = {};
  _sinceSample = kSampleSeconds;
}

}  // namespace agents
