#pragma once

namespace engine {

// An engine service that works once a frame after the components' updates
// (tweens, path requests, …). Registered with the engine, which does not
// own it.
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void Tick(float deltaTime) = 0;
};

}  // namespace engine
