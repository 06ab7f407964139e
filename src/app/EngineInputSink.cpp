#include "app/EngineInputSink.h"

#include "engine/Engine.h"

namespace app {

// The gesture recognizer's times are the game's: a scripted tap held for a
// few frames is as long on a slow machine as on a fast one.
void EngineInputSink::FingerDown(long long finger, float x, float y) {
  ++_pointerEvents;
  _engine.gestures().FingerDown(finger, {x, FlipY(y)}, _engine.time());
}

void EngineInputSink::FingerMove(long long finger, float x, float y) {
  ++_pointerEvents;
  _engine.gestures().FingerMove(finger, {x, FlipY(y)}, _engine.time());
}

void EngineInputSink::FingerUp(long long finger, float x, float y) {
  ++_pointerEvents;
  _engine.gestures().FingerUp(finger, {x, FlipY(y)}, _engine.time());
}

void EngineInputSink::Wheel(float x, float y, float steps) {
  ++_pointerEvents;
  _engine.gestures().MouseWheel(steps, {x, FlipY(y)}, _engine.time());
}

void EngineInputSink::KeyDown(engine::Key key) { _engine.input().PressKey(key); }

void EngineInputSink::KeyUp(engine::Key key) { _engine.input().ReleaseKey(key); }

void EngineInputSink::Text(const std::string& typed) { _engine.input().AddText(typed); }

void EngineInputSink::CancelGestures() { _engine.gestures().CancelAll(_engine.time()); }

}  // namespace app
