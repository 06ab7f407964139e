/*
 * Runs an endless cycle around a single VIP car. Tick counts time while no car is present,
 * CreateVipCar places one and stops the count, and ReleaseVipCar removes it and starts the count
 * again. The flag _isVipCarLeft tells which half of the cycle is on. LeaveCarParking only asks the
 * car to drive away; the flag does not change until ReleaseVipCar or ResetVipCarSystem runs.
 */
#include "agents/CarVipSystem.h"

#include "agents/CarVipController.h"
#include "agents/MarketAccess.h"
#include "agents/ParkingVisualModel.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace agents {

void CarVipSystem::Init() {
  ElapsedTimeSinceLastSpawn = 0;
  _isVipCarLeft = true;
}

void CarVipSystem::Tick(float deltaTime) {
  if (!_isVipCarLeft) return;
  ElapsedTimeSinceLastSpawn += deltaTime;
  if (ElapsedTimeSinceLastSpawn < NextSpawnDelay) return;
  // Cleared before the attempt, so a failed one is repeated after a full NextSpawnDelay and not on
  // every frame.
  ElapsedTimeSinceLastSpawn = 0;
  CreateVipCar();
}

void CarVipSystem::CreateVipCar() {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking || !parking->CarSpawnPoint) return;  // no lot yet: try again after the delay
  engine::SceneObject* car = engine().scene().Instantiate(_carVipObj);
  if (!car) return;  // the loader has logged the missing template
  auto* controller = car->GetComponent<CarVipController>();
  if (!controller) {
    engine::Log::Error("The VIP car template \"" + _carVipObj + "\" has no CarVipController; the car is dropped");
    engine().scene().Destroy(car);
    return;
  }
  car->transform.SetPosition(parking->CarSpawnPoint->position());
  controller->SetSystem(this);
  _currentVipCar = engine::ObjectRef(car);
  // Set last: each early return above leaves the flag true, which keeps the timer running.
  _isVipCarLeft = false;
  ++statistics.carsCreated;
}

CarVipController* CarVipSystem::currentVipCar() const {
  engine::SceneObject* car = _currentVipCar.Get();
  return car ? car->GetComponent<CarVipController>() : nullptr;
}

void CarVipSystem::LeaveCarParking() {
  if (CarVipController* car = currentVipCar()) car->LeaveToParking();
}

void CarVipSystem::ReleaseVipCar() {
  // Calling ResetVipCarSystem directly removes the car without counting it here.
  ++statistics.carsLeft;
  ResetVipCarSystem();
}

void CarVipSystem::ResetVipCarSystem() {
  if (engine::SceneObject* car = _currentVipCar.Get()) engine().scene().Destroy(car);
  _currentVipCar = engine::ObjectRef();
  _isVipCarLeft = true;
  ElapsedTimeSinceLastSpawn = 0;
}

void CarVipSystem::ClaimReward(const VipReward& reward) {
  if (!host) return;
  host->PayVipReward(reward);
  ++statistics.rewardsPaid;
  if (reward.gems) {
    statistics.gemsPaid += reward.gemCount;
  } else {
    statistics.moneyPaid += reward.money;
  }
}

}  // namespace agents
