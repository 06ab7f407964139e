#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine::ui {
class UiObject;
}

namespace ui {

// Coins that fly to the money counter when a customer pays: a few coin
// sprites set off from the lane's place on screen, one after another, and
// arc to the top bar's coin, which bumps as each lands. They draw on this
// component's object (the whole interface, taking no taps) and are its
// children, made as needed up to kMostCoins and used again: with every coin
// in the air a payment sends none, so a busy market neither floods the
// screen nor the frame. Time is the frame steps the canvas hands its
// components.
class CoinFlights : public engine::ui::UiComponent {
 public:
  static constexpr const char* kSprite = "coin";
  static constexpr int kCoinsPerPayment = 3;
  static constexpr size_t kMostCoins = 15;
  static constexpr float kFlightSeconds = 0.6f;
  // Between the coins of one payment.
  static constexpr float kStaggerSeconds = 0.07f;
  static constexpr float kBumpSeconds = 0.2f;
  // Reference pixels.
  static constexpr float kCoinSize = 64.0f;

  // `target`: the counter's coin, which the coins fly to and which bumps.
  explicit CoinFlights(engine::ui::UiObject& target) : _target(target) {}

  // Coins set off from a screen point (pixels, y down); how many did.
  int Launch(glm::vec2 fromScreen);
  // Coins waiting to set off or in the air.
  size_t InFlight() const;
  // Coins landed on the counter so far.
  int landed() const { return _landed; }

  void Update(float deltaTime) override;
  void ArrangeChildren(const engine::ui::UiCanvas& canvas) override;

 private:
  struct Flight {
    glm::vec2 fromScreen{0.0f};
    // Seconds since it set off; below 0 it waits for its turn.
    float age = 0.0f;
    // Its place in its payment's group: the arcs fan out by it.
    int lane = 0;
    bool flying = false;
  };
  engine::ui::UiObject& CoinObject(size_t index);
  void Land(Flight& flight);
  void Bump() const;

  engine::ui::UiObject& _target;
  std::vector<Flight> _flights;  // one per child, in order
  float _bumpAge = kBumpSeconds;
  int _landed = 0;
};

}  // namespace ui
