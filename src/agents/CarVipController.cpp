/*
 * Runs the VIP car's visit: Start sends it to its spot, arrival parks it and starts the glow, and
 * the first tap draws a reward and passes it to the host. The car then stays parked until
 * LeaveToParking is called, and at the end of the leaving route it is handed back to the system
 * that made it. The status and the clicked flag together decide whether a tap counts.
 */
#include "agents/CarVipController.h"

#include <cmath>

#include "agents/CarVipAnimator.h"
#include "agents/CarVipMovement.h"
#include "agents/CarVipSystem.h"
#include "agents/MarketAccess.h"
#include "agents/ParkingVisualModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleEffect.h"
#include "engine/Random.h"

namespace agents {
namespace {
constexpr int kGemDraw = 5;
}

// The same four values are drawn in the same order whatever the reward turns out to be, so the
// outcome does not shift later draws from the generator.
CarVipController::Draws CarVipController::Draw(engine::Random& random) {
  Draws draws;
  draws.r1 = random.Range(-0.5f, 0.5f);
  draws.k = random.Range(10, 20);
  draws.r2 = random.Range(-0.5f, 0.5f);
  draws.d = random.Range(0, 10);
  return draws;
}

VipReward CarVipController::RewardFor(const Draws& draws, double profits, int evolution, float bonus) {
  VipReward reward;
  if (draws.d == kGemDraw) {
    // Evolution 2, k 15 and r2 0.25 give 1.25 x 30 = 37.5, so 37 gems. Evolution 0 gives 0, and
    // the reward falls through to money.
    reward.gemCount = static_cast<int>(std::floor((1.0 + draws.r2) * (evolution * draws.k)));
    // Before the second shop the gem draw comes to nothing; a video for
    // nothing would be a broken promise, so the VIP pays money then.
    reward.gems = reward.gemCount >= 1;
    if (reward.gems) return reward;
    reward.gemCount = 0;
  }
  // Profits of 1000 with r1 -0.2 and a bonus of 0.5 pay 1000 x 0.8 x 1.5 = 1200.
  reward.money = profits * (1.0 + draws.r1) * (1.0 + bonus);
  return reward;
}

// Its parts are found once the whole car exists (components of the object
// and of its children are made after this one).
void CarVipController::FindParts() {
  _carAnimator = gameObject().GetComponent<CarVipAnimator>();
  _movement = gameObject().GetComponent<CarVipMovement>();
  if (engine::Transform* glow = transform().Find("FX_Glow")) {
    _glowParticle = glow->gameObject().GetComponent<engine::ParticleEffect>();
  }
}

void CarVipController::Start() {
  FindParts();
  HideGlow();
  SetStatus(eStatus::GOING_TO_PARKING);
  if (_carAnimator) _carAnimator->OnClicked = [this] { OnClicked(); };
  const ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking || !_movement) {
    engine::Log::Error("The VIP car came with no parking lot to drive to; it is removed");
    if (_system) _system->ReleaseVipCar();
    return;
  }
  _movement->Drive(CarVipMovement::ArrivalRoute(transform().position(), *parking), [this] { Park(); });
}

void CarVipController::SetStatus(eStatus status) { _Status = status; }

void CarVipController::Park() {
  SetStatus(eStatus::PARKING);
  engine::Log::Info("VIP car parked, waiting for a tap");
  ShowGlow();
}

void CarVipController::OnClicked() {
  switch (_Status) {
    case eStatus::PARKING:
      // The status remains PARKING while the offer is open, so the flag is what stops a second tap
      // from drawing another reward.
      if (!_hasBeenClicked) OfferReward();
      break;
    case eStatus::GOING_TO_PARKING:
    case eStatus::LEAVE_TO_PARKING: break;
  }
}

void CarVipController::OfferReward() {
  _hasBeenClicked = true;
  HideGlow();
  VipCarHost* host = _system ? _system->host : nullptr;
  const economy::MarketView* view = MarketAccess::View();
  const Draws draws = Draw(engine().random());
  VipReward reward = RewardFor(draws, host ? host->VipProfits() : 0.0, view ? view->evolution : 0,
                               host ? host->VipRewardBonus() : 0.0f);
  reward.position = transform().position();
  HasGemAsReward = reward.gems;
  if (!host) {
    // Nothing can show the offer: the car does not wait for ever.
    LeaveToParking();
    return;
  }
  host->OfferVipReward(reward);
}

void CarVipController::LeaveToParking() {
  // A second call would restart the route from the car's current position, back through its spot.
  if (_Status == eStatus::LEAVE_TO_PARKING) return;
  SetStatus(eStatus::LEAVE_TO_PARKING);
  HideGlow();
  const ParkingVisualModel* parking = MarketAccess::Parking();
  // With no route to drive there is no arrival to wait for, so the car is handed back at once.
  if (!parking || !_movement) {
    if (_system) _system->ReleaseVipCar();
    return;
  }
  _movement->Drive(CarVipMovement::LeavingRoute(transform().position(), *parking), [this] {
    if (_system) _system->ReleaseVipCar();
  });
}

void CarVipController::ShowGlow() {
  if (_glowParticle) _glowParticle->Play();
}

void CarVipController::HideGlow() {
  if (_glowParticle) _glowParticle->Stop();
}

}  // namespace agents
