#pragma once

#include <optional>

#include "services/AccountDialog.h"
#include "ui/UISystem.h"

namespace engine {
class Engine;
}
namespace services {
class AccountService;
class SplashScreen;
}  // namespace services

namespace game {

// Builds the splash scene: the title card's interface (assets/ui/splash.json),
// the loading screen over it with the bar's duration from
// assets/scenes/Splash.json, and the sign-in dialog the account service
// shows. The app opens it first; it loads "Game" once the player is in.
class SplashScene {
 public:
  static constexpr const char* kName = "Splash";
  static constexpr const char* kSceneResource = "scenes/Splash";
  // The settings key of the account service's client identifier, and the
  // game's own identifier when the key is not set.
  static constexpr const char* kClientIdKey = "AccountClientId";
  static constexpr const char* kDefaultClientId = "shopfront0local001";

  // Throws core::ContentError when the scene data or a layout is broken.
  // `account` must outlive the engine's use of the scene; `script` answers
  // the sign-in dialog by itself (tests, --login-script).
  static services::SplashScreen& Load(engine::Engine& engine, services::AccountService& account,
                                      ui::UISystem::Screen screen = {},
                                      std::optional<services::AccountDialog::eAnswer> script = std::nullopt);
};

}  // namespace game
