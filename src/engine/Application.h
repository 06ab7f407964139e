#pragma once

#include <string>

namespace engine {

// What the game may ask of the app: quitting, the frame-rate target, the
// persistent data folder and the version.
class Application {
 public:
  Application(std::string persistentDataPath, std::string version)
      : _persistentDataPath(std::move(persistentDataPath)), _version(std::move(version)) {}

  // Asks the main loop to stop after the current frame; the loop then tells
  // every component (OnApplicationQuit) before it ends.
  void Quit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int targetFrameRate() const { return _targetFrameRate; }

  const std::string& persistentDataPath() const { return _persistentDataPath; }
  const std::string& version() const { return _version; }

 private:
  std::string _persistentDataPath;
  std::string _version;
  int _targetFrameRate = -1;
  bool _quitRequested = false;
};

}  // namespace engine
