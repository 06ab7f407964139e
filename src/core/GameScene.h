#pragma once

#include <string>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace core {

class GamePlaySytem;

// Builds the scene "Game" from its data file (assets/scenes/Game.json):
// the stage, the game root, the market driver and state, and the values
// the scene sets on them (the zone list, the shop order, the parking and
// market positions, the car template). Then runs the root's start-up.
class GameScene {
 public:
  static constexpr const char* kSceneResource = "scenes/Game";

  // Throws ContentError when the scene data or the game data is broken.
  static GamePlaySytem& Load(engine::Engine& engine);

  // Tells the engine which components template roles stand for.
  static void RegisterComponents(engine::Engine& engine);
};

}  // namespace core
