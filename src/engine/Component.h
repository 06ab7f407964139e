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
  virtual void Update(float deltaTime) {}
  virtual void LateUpdate(float deltaTime) {}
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
};

}  // namespace engine
