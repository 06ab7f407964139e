/*
 * Copies the `IsUsed` flags of the parking queue slots into a list of fixed length, frame by
 * frame.
 */
#include "agents/QueueInfo.h"

#include <algorithm>

#include "agents/MarketAccess.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/SceneObject.h"

namespace agents {

void QueueInfo::Awake() {
  const int length = gameObject().props.value("length", 0);
  _queueInfo.assign(static_cast<size_t>(std::max(length, 0)), false);
}

void QueueInfo::Update(float) {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking) return;
  // The shorter side decides: with a length of 8 and 5 slots, elements 5 to 7 stay false.
  const size_t count = std::min(_queueInfo.size(), parking->QueueSlots.size());
  for (size_t i = 0; i < count; ++i) _queueInfo[i] = parking->QueueSlots[i]->IsUsed;
}

}  // namespace agents
