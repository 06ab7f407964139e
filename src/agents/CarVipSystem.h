#pragma once

#include <string>

#include "agents/VipCarHost.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace agents {

class CarVipController;

// The VIP car's timer and the one VIP car present. While no VIP car is
// there the timer runs (the game root ticks it every frame); when it
// reaches the delay a car is made at the lot's spawn point. Once that car
// has driven away, the timer starts again from 0.
class CarVipSystem : public engine::Component {
 public:
  void Init();
  void Tick(float deltaTime);
  void CreateVipCar();
  // The present car drives away (the offer was taken or turned down).
  void LeaveCarParking();
  // The car has left: it goes, and the timer starts again.
  void ReleaseVipCar();
  void ResetVipCarSystem();
  // Pays an offer taken, through the host (which saves at once).
  void ClaimReward(const VipReward& reward);

  // Running totals for the summary and the play tests.
  struct Statistics {
    int carsCreated = 0;
    int carsLeft = 0;
    int rewardsPaid = 0;
    double moneyPaid = 0;
    long long gemsPaid = 0;
  };

  CarVipController* currentVipCar() const;
  bool isVipCarLeft() const { return _isVipCarLeft; }

  float ElapsedTimeSinceLastSpawn = 0;
  // Seconds from one car's leaving to the next car's coming.
  float NextSpawnDelay = 120;
  // The VIP car's template.
  std::string _carVipObj;
  // Where the offer shows and the reward is paid; null: the car leaves
  // untapped-for (tests of a bare market).
  VipCarHost* host = nullptr;
  Statistics statistics;

 private:
  bool _isVipCarLeft = true;
  engine::ObjectRef _currentVipCar;
};

}  // namespace agents
