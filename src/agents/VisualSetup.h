#pragma once

namespace engine {
class SceneObject;
}

namespace agents {

// One look a car can take: the object holding its body's looks.
struct VisualSetup {
  engine::SceneObject* Body = nullptr;
};

}  // namespace agents
