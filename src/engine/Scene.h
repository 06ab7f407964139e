#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/TemplateNode.h"

namespace engine {

class Engine;

// Owns every scene object. Objects are created directly or from templates;
// Destroy takes effect at the end of the frame (children go with their
// parent). Components update in the engine's update order: group by group,
// and within a group in the order they were added.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *_engine; }

  SceneObject& CreateObject(const std::string& name, Transform* parent = nullptr);
  // Instantiates a template (and its children). The root is placed at its
  // template pose under `parent`.
  SceneObject& Instantiate(const TemplateNode& node, Transform* parent = nullptr);
  // By resource path through the engine's resource loader; null (with an
  // error logged by the loader) when the template is missing or broken.
  SceneObject* Instantiate(const std::string& resourcePath, Transform* parent = nullptr);
  SceneObject* Instantiate(const std::string& resourcePath, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent = nullptr);
  // A copy of a live object with its children and looks (not its components).
  SceneObject& Clone(const SceneObject& original, Transform* parent);

  void Destroy(SceneObject* object);

  // The first active object with this name, searching roots and children.
  SceneObject* Find(const std::string& name) const;
  SceneObject* FindWithTag(const std::string& tag) const;
  std::vector<SceneObject*> FindGameObjectsWithTag(const std::string& tag) const;
  SceneObject* FindById(SceneObject::Id id) const;
  // Every live object, in creation order.
  std::vector<SceneObject*> AllObjects() const;
  size_t objectCount() const { return _objects.size(); }

  // One frame of component work: Start for new components, then Update,
  // then (after the engine's services) LateUpdate, then pending destroys.
  void UpdateComponents(float deltaTime);
  void LateUpdateComponents(float deltaTime);
  void FlushDestroyed();
  // Sorts every component into its update group again (the order changed).
  void PlaceComponentsInUpdateOrder();
  // The live components the next frame may update, in that order. One
  // whose class does nothing each frame leaves after its first frame.
  std::vector<Component*> ComponentsInUpdateOrder() const;
  // Ends everything in the scene at once, as a scene switch does: OnDestroy
  // for every component, then every object freed. Ids keep counting, so a
  // reference kept from before finds nothing rather than a newcomer.
  void Clear();
  void BroadcastApplicationQuit();
  void BroadcastApplicationPause(bool paused);

  // Lighting the renderer reads.
  glm::vec3 ambientLight{0.85f, 0.85f, 0.85f};

 private:
  friend class SceneObject;
  void RegisterComponent(Component& component);
  void MarkDestroyed(SceneObject& object);
  SceneObject& Build(const TemplateNode& node, Transform* parent, const std::string& templatePath);
  static bool Runs(const Component* component);
  static bool Idle(const Component* component);
  void NoteIfIdle(const Component* component);

  Engine* _engine;
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::unordered_map<SceneObject::Id, SceneObject*> _byId;
  // Every component in the order added (broadcasts), and by update group
  // those that may still have something to do each frame.
  std::vector<Component*> _components;
  std::vector<std::vector<Component*>> _updateGroups;
  // Components found this frame to do nothing in Update and LateUpdate.
  size_t _newlyIdle = 0;
  std::vector<SceneObject*> _pendingDestroy;
  SceneObject::Id _nextId = 1;
};

}  // namespace engine
