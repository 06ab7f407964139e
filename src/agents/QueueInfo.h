#pragma once

#include <vector>

#include "engine/Component.h"

namespace agents {

// Shows, for inspection, which parking queue places are in use: element i
// follows place i every frame while a parking lot exists. Its length comes
// from the "length" prop.
class QueueInfo : public engine::Component {
 public:
  void Awake() override;
  void Update(float deltaTime) override;

  std::vector<bool> _queueInfo;
};

}  // namespace agents
