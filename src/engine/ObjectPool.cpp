/*
 * Hands out scene objects and takes them back for reuse. Get prefers an idle instance and falls
 * back to Create; Release switches one off and queues it again. The idle list holds what can be
 * handed out, while the id map records every instance and whether it is idle, so the two must
 * change together.
 */
#include "engine/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

ObjectPool::ObjectPool(Scene& scene, std::string templatePath, const SceneObject* home, Setup setup)
    : _scene(&scene), _templatePath(std::move(templatePath)), _home(home), _setup(std::move(setup)) {}

ObjectPool::ObjectPool(Scene& scene, const SceneObject& prototype, const SceneObject* home, Setup setup)
    : _scene(&scene), _prototype(&prototype), _home(home), _setup(std::move(setup)) {}

SceneObject* ObjectPool::Create() {
  Transform* home = _home ? &_home->transform : nullptr;
  SceneObject* object = nullptr;
  if (!_templatePath.empty()) {
    object = _scene->Instantiate(_templatePath, home);
  } else if (SceneObject* prototype = _prototype.Get()) {
    object = &_scene->Clone(*prototype, home);
  } else {
    Log::Error("ObjectPool: the prototype object is gone; no new instance can be made.");
  }
  if (!object) return nullptr;
  // Setup sees the instance switched on, whatever state the template or prototype gave it.
  object->SetActive(true);
  if (_setup) _setup(*object);
  _instances[object->id()] = false;
  return object;
}

// Get depends on this sweep: afterwards each idle reference still resolves, so it uses the last
// one without a null check.
void ObjectPool::ForgetDestroyed() {
  _idle.erase(std::remove_if(_idle.begin(), _idle.end(), [](const ObjectRef& ref) { return !ref; }), _idle.end());
  std::erase_if(_instances, [this](const auto& entry) {
    const SceneObject* object = _scene->FindById(entry.first);
    return !object || object->IsDestroyed();
  });
}

void ObjectPool::Prewarm(int count) {
  ForgetDestroyed();
  while (static_cast<int>(_idle.size()) < count) {
    SceneObject* object = Create();
    // A failed Create adds nothing to the idle list, so without this return the loop would not
    // end.
    if (!object) return;
    Release(object);
  }
}

SceneObject* ObjectPool::Get() {
  ForgetDestroyed();
  if (_idle.empty()) return Create();
  SceneObject* object = _idle.back().Get();
  _idle.pop_back();
  _instances[object->id()] = false;
  object->SetActive(true);
  return object;
}

bool ObjectPool::Release(SceneObject* object) {
  if (!object || object->IsDestroyed()) return false;
  auto it = _instances.find(object->id());
  // The idle flag stops a second Release from queuing the object twice, which would give it to two
  // callers.
  if (it == _instances.end() || it->second) return false;
  it->second = true;
  object->SetActive(false);
  if (_home) object->transform.SetParent(&_home->transform, true);
  _idle.emplace_back(object);
  return true;
}

int ObjectPool::idleCount() const {
  // Destroyed instances stay listed until the next sweep, so live references are counted rather
  // than the list's size.
  return static_cast<int>(std::count_if(_idle.begin(), _idle.end(), [](const ObjectRef& ref) { return bool(ref); }));
}

int ObjectPool::instanceCount() const {
  return static_cast<int>(std::count_if(_instances.begin(), _instances.end(), [this](const auto& entry) {
    const SceneObject* object = _scene->FindById(entry.first);
    return object && !object->IsDestroyed();
  }));
}

}  // namespace engine
