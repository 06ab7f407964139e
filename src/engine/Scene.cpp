#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace engine {

Scene::Scene(Engine& engine) : _engine(&engine) {}

Scene::~Scene() {
  for (auto& object : _objects) {
    for (auto& component : object->_components) component->OnDestroy();
  }
}

SceneObject& Scene::CreateObject(const std::string& name, Transform* parent) {
  const SceneObject::Id id = _nextId++;
  _objects.push_back(std::make_unique<SceneObject>(*this, id, name));
  SceneObject& object = *_objects.back();
  _byId[id] = &object;
  if (parent) object.transform.SetParent(parent, false);
  return object;
}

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
  if (object) object->transform.SetPositionAndRotation(position, rotation);
  return object;
}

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
    _components.erase(std::remove_if(_components.begin(), _components.end(),
                                     [](const Component* c) { return c->_owner->_destroyed; }),
                      _components.end());
    // Detach first, children before parents are freed.
    for (SceneObject* object : batch) {
      object->transform.DetachFromParent();
      for (Transform* child : object->transform.children()) child->_parent = nullptr;
      object->transform._children.clear();
      _byId.erase(object->id());
    }
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [](const std::unique_ptr<SceneObject>& o) { return o->_destroyed; }),
                   _objects.end());
  }
}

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

SceneObject* Scene::FindById(SceneObject::Id id) const {
  auto it = _byId.find(id);
  return it == _byId.end() ? nullptr : it->second;
}

std::vector<SceneObject*> Scene::AllObjects() const {
  std::vector<SceneObject*> result;
  result.reserve(_objects.size());
  for (const auto& object : _objects) {
    if (!object->_destroyed) result.push_back(object.get());
  }
  return result;
}

void Scene::RegisterComponent(Component& component) { _components.push_back(&component); }

bool Scene::Runs(const Component* component) {
  return component && component->enabled && !component->_owner->_destroyed &&
         component->_owner->activeInHierarchy();
}

void Scene::UpdateComponents(float deltaTime) {
  // Components added during this pass start on the next frame.
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = _components[i];
    if (!Runs(component) || component->_started) continue;
    component->_started = true;
    component->Start();
  }
  for (size_t i = 0; i < count; ++i) {
    Component* component = _components[i];
    if (Runs(component) && component->_started) component->Update(deltaTime);
  }
}

void Scene::LateUpdateComponents(float deltaTime) {
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = _components[i];
    if (Runs(component) && component->_started) component->LateUpdate(deltaTime);
  }
}

void Scene::BroadcastApplicationQuit() {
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
