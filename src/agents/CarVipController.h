#pragma once

#include "agents/VipCarHost.h"
#include "engine/Component.h"

namespace engine {
class ParticleEffect;
class Random;
}  // namespace engine

namespace agents {

class CarVipAnimator;
class CarVipMovement;
class CarVipSystem;

// The VIP car: drives in to its spot, glows there and waits for one tap,
// which draws its reward and offers it; then it drives away.
class CarVipController : public engine::Component {
 public:
  enum class eStatus { GOING_TO_PARKING = 0, PARKING = 1, LEAVE_TO_PARKING = 2 };

  // The random draws of one reward: r1 and r2 in [-0.5, 0.5], k from 10 to
  // 19, d from 0 to 9.
  struct Draws {
    float r1 = 0, r2 = 0;
    int k = 10, d = 0;
  };
  static Draws Draw(engine::Random& random);
  // Gems when d is 5 (one in ten): floor((1 + r2) x evolution x k);
  // otherwise money: profits x (1 + r1) x (1 + bonus).
  static VipReward RewardFor(const Draws& draws, double profits, int evolution, float bonus);

  // The arrival, before the car's first frame.
  void Start() override;

  // The system that made it, to hand the car back when it has left.
  void SetSystem(CarVipSystem* system) { _system = system; }
  // A tap: only once, and only while parked.
  void OnClicked();
  // Drives away, from wherever it is, unless it already does.
  void LeaveToParking();
  void ShowGlow();
  void HideGlow();

  eStatus Status() const { return _Status; }
  bool HasBeenClicked() const { return _hasBeenClicked; }
  bool HasGemAsReward = false;

 private:
  void FindParts();
  void SetStatus(eStatus status);
  void Park();
  void OfferReward();

  eStatus _Status = eStatus::GOING_TO_PARKING;
  bool _hasBeenClicked = false;
  engine::ParticleEffect* _glowParticle = nullptr;
  CarVipAnimator* _carAnimator = nullptr;
  CarVipMovement* _movement = nullptr;
  CarVipSystem* _system = nullptr;
};

}  // namespace agents
