#pragma once

namespace engine {
class ComponentRegistry;
}

namespace agents {

// The template roles of the moving market (parking lot parts, cars,
// customers, the building, the money feedback) and their components.
struct AgentComponents {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace agents
