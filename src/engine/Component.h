#pragma once

namespace engine {

class Engine;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The scene calls Start once before
// the first Update, Update every frame with the frame's time step while the
// object is active, and OnDestroy when the object goes.
class Component {
 public:
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void Start() {}
  // The defaults do nothing and say so, and the scene stops calling them:
  // most components never override them, and a market holds thousands. An
  // override therefore never calls Component::Update or ::LateUpdate.
  virtual void Update(float deltaTime) { _updates = false; }
  virtual void LateUpdate(float deltaTime) { _lateUpdates = false; }
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // true when the app goes to the background, false when it comes back.
  virtual void OnApplicationPause(bool paused) {}

  SceneObject& gameObject() const { return *_owner; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled = true;

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* _owner = nullptr;
  bool _started = false;
  bool _updates = true;
  bool _lateUpdates = true;
};

}  // namespace engine
