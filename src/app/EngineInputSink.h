#pragma once

#include "app/PointerSink.h"

namespace engine {
class Engine;
}

namespace app {

// Hands the window's and the input script's input to the game: keys to the
// engine's key state, pointers to the engine's gesture recognizer. Screen
// positions arrive with the origin at the top left and leave with the
// engine's origin at the bottom left.
class EngineInputSink final : public PointerSink {
 public:
  EngineInputSink(engine::Engine& engine, int screenHeight) : _engine(engine), _screenHeight(screenHeight) {}

  void SetScreenHeight(int height) { _screenHeight = height; }

  void FingerDown(long long finger, float x, float y) override;
  void FingerMove(long long finger, float x, float y) override;
  void FingerUp(long long finger, float x, float y) override;
  void Wheel(float x, float y, float steps) override;
  void KeyDown(engine::Key key) override;
  void KeyUp(engine::Key key) override;
  void Text(const std::string& typed) override;
  // Drops the fingers down (the app went to the background mid-gesture).
  void CancelGestures();

  // Pointer events passed on, for the run's summary.
  unsigned long long pointerEvents() const { return _pointerEvents; }

 private:
  float FlipY(float y) const { return static_cast<float>(_screenHeight) - y; }

  engine::Engine& _engine;
  int _screenHeight;
  unsigned long long _pointerEvents = 0;
};

}  // namespace app
