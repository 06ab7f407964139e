#pragma once

#include <string>

#include "ui/UISystem.h"

namespace audio {
class AudioBackend;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class GamePlaySytem;

// Builds the scene "Game" from its data file (assets/scenes/Game.json):
// the stage, the game root, the market driver and state, and the values
// the scene sets on them (the zone list, the shop order, the parking and
// market positions, the car template), the game's interface (a canvas of
// the screen's size) and the sound over `audioBackend`. Then runs the
// root's start-up.
class GameScene {
 public:
  static constexpr const char* kName = "Game";
  static constexpr const char* kSceneResource = "scenes/Game";

  // Throws core::ContentError when the scene data, the game data or a UI
  // layout is broken. The backend must outlive the engine.
  static GamePlaySytem& Load(engine::Engine& engine, audio::AudioBackend& audioBackend,
                             ui::UISystem::Screen screen = {});
  // Over silence the root owns (tests, tools), on the reference screen.
  static GamePlaySytem& Load(engine::Engine& engine);

  // Tells the engine which components template roles stand for.
  static void RegisterComponents(engine::Engine& engine);
};

}  // namespace game
