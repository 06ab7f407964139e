/*
 * Keeps the state of one row of slots and hands slots out, either the first without a car or a
 * random one. Initialize has to run first, as it fills the slot list that the other methods index.
 * Searches and counts read IsCarParked only, while reserving sets a separate flag and withdraws
 * the slot from the random pool. That pool holds slot indices and is refilled from the slots
 * without a car once it runs empty. Walking paths are delegated to the walkway.
 */
#include "agents/ParkingLane.h"

#include <algorithm>

#include "agents/ParkingLaneWalkway.h"
#include "agents/ParkingSlot.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace agents {

void ParkingLane::Initialize(int firstSlotGlobalIndex) {
  // Starting from an empty list lets Initialize run again without listing a slot twice.
  _slots.clear();
  _walkway = nullptr;
  for (engine::Transform* child : transform().children()) {
    engine::SceneObject& object = child->gameObject();
    if (auto* slot = object.GetComponent<ParkingSlot>()) _slots.push_back(slot);
    // The first walkway among the children wins; later ones are ignored.
    if (!_walkway) _walkway = object.GetComponent<ParkingLaneWalkway>();
  }
  for (size_t i = 0; i < _slots.size(); ++i) {
    // With a first index of 4 and three slots, the global indices are 4, 5 and 6, while the lane's
    // own indices stay 0 to 2.
    _slots[i]->Initialize(*this, firstSlotGlobalIndex + static_cast<int>(i));
  }
  // The pool refers to positions in _slots, so it must be rebuilt whenever that list changes.
  ResetRandomGenerator();
  if (_walkway) {
    _walkway->Initialize(*this);
  } else {
    engine::Log::Error("Parking lane \"" + gameObject().name +
                       "\" has no walkway; its customers cannot walk. "
                       "Fix the parking template.");
  }
  InPoint = transform().Find("IN");
  OutPoint = transform().Find("OUT");
  if (!InPoint || !OutPoint) {
    engine::Log::Error("Parking lane \"" + gameObject().name +
                       "\" lacks its \"IN\" or \"OUT\" point; the lane's "
                       "own position stands in. Fix the parking template.");
    // Each point is replaced on its own, so neither pointer is null once Initialize returns.
    if (!InPoint) InPoint = &transform();
    if (!OutPoint) OutPoint = &transform();
  }
}

int ParkingLane::GetSlotAvailableIndex() const {
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (!_slots[i]->IsCarParked) return static_cast<int>(i);
  }
  return -1;
}

int ParkingLane::AvailableSlotsCount() const {
  return static_cast<int>(
      std::count_if(_slots.begin(), _slots.end(), [](const ParkingSlot* s) { return !s->IsCarParked; }));
}

ParkingSlot* ParkingLane::GetSlot(int index) const {
  if (index < 0 || index >= SlotsCount()) return nullptr;
  return _slots[index];
}

int ParkingLane::IndexOf(const ParkingSlot* slot) const {
  const auto it = std::find(_slots.begin(), _slots.end(), slot);
  return it == _slots.end() ? -1 : static_cast<int>(it - _slots.begin());
}

void ParkingLane::UseSlot(ParkingSlot* slot) {
  if (slot) slot->IsCarParked = true;
}

void ParkingLane::UseSlotByIndex(int index) { UseSlot(GetSlot(index)); }

void ParkingLane::ReserveSlot(ParkingSlot* slot) {
  if (!slot) return;
  slot->IsReserved = true;
  const int index = IndexOf(slot);
  // A slot of another lane has index -1, which the pool does not hold, so nothing is removed for
  // it.
  _availableIndexes.erase(std::remove(_availableIndexes.begin(), _availableIndexes.end(), index),
                          _availableIndexes.end());
}

void ParkingLane::FreeSlot(ParkingSlot* slot) {
  if (!slot) return;
  // The slot's index is not put back into the pool here; it returns with the next refill.
  slot->IsReserved = false;
  slot->IsCarParked = false;
}

void ParkingLane::ResetRandomGenerator() {
  _availableIndexes.clear();
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (!_slots[i]->IsCarParked) _availableIndexes.push_back(static_cast<int>(i));
  }
}

ParkingSlot* ParkingLane::GetRandomAvailableSlot(engine::Random& random) {
  if (_availableIndexes.empty()) ResetRandomGenerator();
  if (_availableIndexes.empty()) return nullptr;
  // The pick is used as a position in the pool, so Range has to leave out its upper bound.
  const int pick = random.Range(0, static_cast<int>(_availableIndexes.size()));
  const int index = _availableIndexes[pick];
  // Removing the index prevents a repeat before the refill: from {0, 2, 3}, pick 1 gives slot 2
  // and leaves {0, 3}.
  _availableIndexes.erase(_availableIndexes.begin() + pick);
  return _slots[index];
}

std::vector<glm::vec3> ParkingLane::CreatePathFromSlotToMarket(int slotIndex) const {
  return _walkway ? _walkway->CreatePathToWalkFromSlotToMarket(slotIndex) : std::vector<glm::vec3>{};
}

std::vector<glm::vec3> ParkingLane::CreatePathFromMarketToSlot(int slotIndex) const {
  return _walkway ? _walkway->CreatePathToWalkFromMarketToSlot(slotIndex) : std::vector<glm::vec3>{};
}

}  // namespace agents
