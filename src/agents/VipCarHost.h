#pragma once

#include <glm/glm.hpp>

namespace agents {

// What a tapped VIP car offers: money (usually) or gems, paid at the car.
struct VipReward {
  bool gems = false;
  double money = 0;
  int gemCount = 0;
  glm::vec3 position{0.0f};
};

// What the VIP car needs of the layers above it: the market's profit
// estimate and the VIP research bonus for the reward, the offer shown to
// the player, and the payment, which is saved at once like every credit.
// The game root implements it.
class VipCarHost {
 public:
  virtual ~VipCarHost() = default;
  // Per minute, over the shops built.
  virtual double VipProfits() const = 0;
  // The premium research's extra money reward, as a fraction.
  virtual float VipRewardBonus() const = 0;
  virtual void OfferVipReward(const VipReward& reward) = 0;
  virtual void PayVipReward(const VipReward& reward) = 0;
};

}  // namespace agents
