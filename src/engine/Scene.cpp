/*
 * Owns the scene's objects and takes their components through start, update, late update and
 * destruction. Destroy only marks an object and its children; FlushDestroyed later calls OnDestroy
 * and frees them, so raw pointers to them hold until then. _components lists the registered
 * components, while _updateGroups sorts them by update slot and sheds those with no update work
 * left. UpdateComponents has to run before LateUpdateComponents can reach a component, since it is
 * what starts them.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace engine {

Scene::Scene(Engine& engine) : _engine(&engine) {}

// The objects are freed only after this body, so each OnDestroy still finds the others in memory.
Scene::~Scene() {
  for (auto& object : _objects) {
    for (auto& component : object->_components) component->OnDestroy();
  }
}

void Scene::Clear() {
  // Objects already marked leave the list here, so the loop below does not call their OnDestroy a
  // second time.
  FlushDestroyed();
  // By index: an OnDestroy may still make objects, which go with the rest.
  for (size_t i = 0; i < _objects.size(); ++i) {
    for (auto& component : _objects[i]->_components) component->OnDestroy();
  }
  // Out of the scene before any is freed: a destructor that looks finds nothing.
  std::vector<std::unique_ptr<SceneObject>> objects;
  objects.swap(_objects);
  _byId.clear();
  _components.clear();
  _updateGroups.clear();
  objects.clear();
  // An OnDestroy above may have queued objects that are freed by now; a later FlushDestroyed would
  // follow those pointers.
  _pendingDestroy.clear();
  _objects.clear();
  _byId.clear();
  ambientLight = glm::vec3(0.85f, 0.85f, 0.85f);
}

SceneObject& Scene::CreateObject(const std::string& name, Transform* parent) {
  // Clear does not reset _nextId, so an id kept from before it finds nothing rather than a new
  // object.
  const SceneObject::Id id = _nextId++;
  _objects.push_back(std::make_unique<SceneObject>(*this, id, name));
  SceneObject& object = *_objects.back();
  _byId[id] = &object;
  if (parent) object.transform.SetParent(parent, false);
  return object;
}

// Makes the objects and copies their data, depth first, without attaching components; that is left
// to Instantiate, once the tree is whole. Only the root records the template path, as children get
// an empty one.
SceneObject& Scene::Build(const TemplateNode& node, Transform* parent, const std::string& templatePath) {
  SceneObject& object = CreateObject(node.name, parent);
  object.tag = node.tag;
  object.layer = node.layer;
  object.SetActive(node.active);
  object.transform.SetLocalPosition(node.position);
  object.transform.SetLocalEulerAngles(node.rotation);
  object.transform.SetLocalScale(node.scale);
  object.looks = node.looks;
  object.collider = node.collider;
  object.props = node.props;
  object.templatePath = templatePath;
  for (const auto& child : node.children) Build(child, &object.transform, {});
  return object;
}

SceneObject& Scene::Instantiate(const TemplateNode& node, Transform* parent) {
  SceneObject& root = Build(node, parent, {});
  _engine->components().AttachTree(root);
  return root;
}

// Null when the template cannot be loaded, and then no object has been made.
SceneObject* Scene::Instantiate(const std::string& resourcePath, Transform* parent) {
  const TemplateNode* node = _engine->resources().LoadTemplate(resourcePath);
  if (!node) return nullptr;
  SceneObject& root = Build(*node, parent, resourcePath);
  _engine->components().AttachTree(root);
  return &root;
}

SceneObject* Scene::Instantiate(const std::string& resourcePath, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  SceneObject* object = Instantiate(resourcePath, parent);
  // The pose is set after AttachTree, so code that runs while attaching sees the template's own
  // pose, whereas Start sees this one.
  if (object) object->transform.SetPositionAndRotation(position, rotation);
  return object;
}

// Copies data only and makes no AttachTree call. The pose is copied in local terms, so under
// another parent the copy may stand elsewhere in the world.
SceneObject& Scene::Clone(const SceneObject& original, Transform* parent) {
  SceneObject& copy = CreateObject(original.name, parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.SetActive(original.activeSelf());
  copy.transform.SetLocalPosition(original.transform.localPosition());
  copy.transform.SetLocalRotation(original.transform.localRotation());
  copy.transform.SetLocalScale(original.transform.localScale());
  copy.looks = original.looks;
  copy.collider = original.collider;
  copy.props = original.props;
  copy.templatePath = original.templatePath;
  for (const Transform* child : original.transform.children()) Clone(child->gameObject(), &copy.transform);
  return copy;
}

void Scene::Destroy(SceneObject* object) {
  if (!object || object->_destroyed) return;
  MarkDestroyed(*object);
}

// The mark takes effect at once for Find, AllObjects and Runs. Children already marked are
// skipped, so an object is queued once and gets one OnDestroy.
void Scene::MarkDestroyed(SceneObject& object) {
  object._destroyed = true;
  _pendingDestroy.push_back(&object);
  for (Transform* child : object.transform.children()) {
    if (!child->gameObject()._destroyed) MarkDestroyed(child->gameObject());
  }
}

void Scene::FlushDestroyed() {
  while (!_pendingDestroy.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(_pendingDestroy);
    for (SceneObject* object : batch) {
      for (auto& component : object->_components) component->OnDestroy();
    }
    // One pass, not one search per component: agents come and go every frame.
    const auto gone = [](const Component* c) { return c->_owner->_destroyed; };
    // The test reads each component's owner, so both lists must be cleared before the objects are
    // freed.
    std::erase_if(_components, gone);
    for (auto& group : _updateGroups) std::erase_if(group, gone);
    // Detach first, children before parents are freed.
    for (SceneObject* object : batch) {
      object->transform.DetachFromParent();
      // MarkDestroyed queues a parent ahead of the children it marks, so they lose their link here
      // and have no parent to leave when their own turn comes.
      for (Transform* child : object->transform.children()) child->_parent = nullptr;
      object->transform._children.clear();
      _byId.erase(object->id());
    }
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [](const std::unique_ptr<SceneObject>& o) { return o->_destroyed; }),
                   _objects.end());
  }
}

// The first match in order of creation; inactive objects are passed over, also when only a parent
// is inactive.
SceneObject* Scene::Find(const std::string& name) const {
  for (const auto& object : _objects) {
    if (object->name == name && !object->_destroyed && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(const std::string& tag) const {
  for (const auto& object : _objects) {
    if (object->tag == tag && !object->_destroyed && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<SceneObject*> result;
  for (const auto& object : _objects) {
    if (object->tag == tag && !object->_destroyed && object->activeInHierarchy()) result.push_back(object.get());
  }
  return result;
}

// Unlike the searches by name and tag, this also returns inactive objects, and marked ones until
// they are flushed.
SceneObject* Scene::FindById(SceneObject::Id id) const {
  auto it = _byId.find(id);
  return it == _byId.end() ? nullptr : it->second;
}

// A separate list, inactive objects included, so a caller may create objects while walking it.
std::vector<SceneObject*> Scene::AllObjects() const {
  std::vector<SceneObject*> result;
  result.reserve(_objects.size());
  for (const auto& object : _objects) {
    if (!object->_destroyed) result.push_back(object.get());
  }
  return result;
}

void Scene::RegisterComponent(Component& component) {
  _components.push_back(&component);
  const UpdateOrder& order = _engine->updateOrder();
  // Resizing keeps the groups already filled; it only makes sure the slot used below exists.
  if (_updateGroups.size() != order.slotCount()) _updateGroups.resize(order.slotCount());
  // On a reference to a polymorphic object typeid gives the actual derived type, which decides the
  // group.
  _updateGroups[order.GroupOf(typeid(component))].push_back(&component);
}

// Components dropped as idle are missing here, so the result can be shorter than _components.
std::vector<Component*> Scene::ComponentsInUpdateOrder() const {
  std::vector<Component*> ordered;
  ordered.reserve(_components.size());
  for (const auto& group : _updateGroups) ordered.insert(ordered.end(), group.begin(), group.end());
  return ordered;
}

// Rebuilds the groups from scratch for the current update order. Within a group components keep
// the order they were registered in, and idle ones stay out.
void Scene::PlaceComponentsInUpdateOrder() {
  const UpdateOrder& order = _engine->updateOrder();
  _updateGroups.assign(order.slotCount(), {});
  for (Component* component : _components) {
    if (!Idle(component)) _updateGroups[order.GroupOf(typeid(*component))].push_back(component);
  }
}

bool Scene::Runs(const Component* component) {
  return component && component->enabled && !component->_owner->_destroyed && component->_owner->activeInHierarchy();
}

void Scene::UpdateComponents(float deltaTime) {
  // Components added during this pass start on the next frame: each group
  // runs only as far as it reached when the frame began.
  std::vector<size_t> counts(_updateGroups.size());
  for (size_t g = 0; g < counts.size(); ++g) counts[g] = _updateGroups[g].size();
  // A pass of its own, so a component's first Update comes after the Start of those in later
  // groups too, if they were ready to run.
  for (size_t g = 0; g < counts.size(); ++g) {
    for (size_t i = 0; i < counts[g]; ++i) {
      // Fetched by index each time, since a Start may add components and move the group's storage.
      Component* component = _updateGroups[g][i];
      // Started first: most components have, and Runs walks the parents.
      if (component->_started || !Runs(component)) continue;
      component->_started = true;
      component->Start();
    }
  }
  for (size_t g = 0; g < counts.size(); ++g) {
    for (size_t i = 0; i < counts[g]; ++i) {
      Component* component = _updateGroups[g][i];
      // An object switched on during this pass has unstarted components, which wait for the next
      // frame's Start.
      if (!component->_started || !component->_updates || !Runs(component)) continue;
      component->Update(deltaTime);
      // _updates was true just before the call, so this counts a component only when the call
      // itself switched it off, not again each frame.
      NoteIfIdle(component);
    }
  }
}

void Scene::LateUpdateComponents(float deltaTime) {
  for (size_t g = 0; g < _updateGroups.size(); ++g) {
    // Taken group by group, so a component added during this pass may fall inside the count; it is
    // not started yet and is skipped.
    const size_t count = _updateGroups[g].size();
    for (size_t i = 0; i < count; ++i) {
      Component* component = _updateGroups[g][i];
      if (!component->_started || !component->_lateUpdates || !Runs(component)) continue;
      component->LateUpdate(deltaTime);
      NoteIfIdle(component);
    }
  }
  // Thousands of components never override either: walking them every
  // frame cost more than the frame's real work in a large market.
  if (_newlyIdle == 0) return;
  _newlyIdle = 0;
  // Done after the walks, so their indexes do not shift under them. The components remain in
  // _components and still get the broadcasts below.
  for (auto& group : _updateGroups) std::erase_if(group, Idle);
}

// One that has not started is not idle, whatever its flags, because it still needs the walk that
// calls Start.
bool Scene::Idle(const Component* component) {
  return component->_started && !component->_updates && !component->_lateUpdates;
}

void Scene::NoteIfIdle(const Component* component) {
  if (Idle(component)) ++_newlyIdle;
}

void Scene::BroadcastApplicationQuit() {
  // The count is fixed first, so components added by a handler are not told. Disabled, inactive
  // and unstarted ones are, as Runs is not asked.
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    if (_components[i]) _components[i]->OnApplicationQuit();
  }
}

void Scene::BroadcastApplicationPause(bool paused) {
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    if (_components[i]) _components[i]->OnApplicationPause(paused);
  }
}

}  // namespace engine
