/*
 * Ties components and references to the scene that owns them; a reference keeps only an id and
 * looks it up at each use, so it yields null once the object is destroyed.
 */
#include "engine/SceneObject.h"

#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, Id id, std::string objectName)
    : name(std::move(objectName)), transform(*this), _scene(&scene), _id(id) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = &transform; t; t = t->parent()) {
    if (!t->gameObject()._activeSelf) return false;
  }
  return true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  // Owner, list and scene registration come before Awake, so Awake can already use them.
  component->_owner = this;
  Component& added = *component;
  _components.push_back(std::move(component));
  _scene->RegisterComponent(added);
  added.Awake();
  return added;
}

ObjectRef::ObjectRef(const SceneObject* object) {
  if (!object) return;
  _scene = &object->scene();
  _id = object->id();
}

SceneObject* ObjectRef::Get() const {
  if (!_scene) return nullptr;
  SceneObject* object = _scene->FindById(_id);
  return object && !object->IsDestroyed() ? object : nullptr;
}

}  // namespace engine
