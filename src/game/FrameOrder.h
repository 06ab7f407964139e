#pragma once

#include "engine/UpdateOrder.h"

namespace game {

// What updates before what in a frame of the market, written in one place
// (docs/architecture.md shows the whole frame):
//   1. the game root, which runs the car timer;
//   2. shops and lanes, which serve the customers at their heads;
//   3. the parking queue's picture of which places are taken;
//   4. cars and customers, and the path followers that move them;
//   5. the camera and the back key;
//   then every other component, in the order it was made.
// A shop or lane rebuilt in the middle of the game keeps its place before
// the cars, so the outcome of a frame does not depend on when a zone was
// last built.
struct FrameOrder {
  static engine::UpdateOrder Market();
};

}  // namespace game
