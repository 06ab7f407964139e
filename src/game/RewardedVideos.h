#pragma once

#include <string>

namespace engine {
class Engine;
}
namespace services {
class AdsControl;
}
namespace ui {
class UISystem;
}

namespace game {

// The rewarded-video service of a game run: the scene object "AdsControl"
// over our own local video (when the interface has its layout), with the
// purposes the interface receives connected to it.
class RewardedVideos {
 public:
  static services::AdsControl& Install(engine::Engine& engine, ui::UISystem* uiSystem);
  // Plays scripted videos from here on (tests and automated runs). False,
  // with `error` saying what words there are, for a word that names none.
  static bool UseScripted(engine::Engine& engine, const std::string& mode, std::string& error);
};

}  // namespace game
