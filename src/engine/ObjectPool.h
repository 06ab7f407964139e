#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class Scene;

// Reuses scene objects made from a template path or copied from a live
// prototype, so frequent short-lived objects are not created and destroyed
// every time. Idle instances are switched off and kept under the pool's
// home object (if any). Instances destroyed elsewhere are simply forgotten.
class ObjectPool {
 public:
  // Runs once on every new instance (to add its components).
  using Setup = std::function<void(SceneObject&)>;

  ObjectPool(Scene& scene, std::string templatePath, const SceneObject* home = nullptr, Setup setup = {});
  // Copies the prototype's children and looks (not its components: `setup`
  // adds those). The prototype must outlive the pool's creations.
  ObjectPool(Scene& scene, const SceneObject& prototype, const SceneObject* home = nullptr, Setup setup = {});

  // Creates idle instances until at least `count` wait in the pool.
  void Prewarm(int count);
  // An idle instance switched on, else a new one; null (logged) when the
  // template cannot be loaded or the prototype is gone.
  SceneObject* Get();
  // Switches the instance off and takes it back under the home object.
  // false for an object this pool did not make, or one already idle.
  bool Release(SceneObject* object);

  int idleCount() const;
  // Live instances this pool made, idle or in use.
  int instanceCount() const;

 private:
  SceneObject* Create();
  void ForgetDestroyed();

  Scene* _scene;
  std::string _templatePath;
  ObjectRef _prototype;
  ObjectRef _home;
  Setup _setup;
  std::vector<ObjectRef> _idle;
  // Every instance made, by id: true while idle.
  std::unordered_map<SceneObject::Id, bool> _instances;
};

}  // namespace engine
