/*
 * Keeps copies of template objects and lends them out by name. Whether an object is free is read
 * from its active flag alone: getObject switches on one that is off, and unloadObject switches it
 * off again. Code that switches a lent object off itself therefore also gives it back. Awake reads
 * the props before Init fills the lists, and a list grows when all its objects are in use.
 */
#include "agents/SceneObjectPool.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace agents {

SceneObjectPool* SceneObjectPool::_instance = nullptr;

void SceneObjectPool::Awake() {
  _instance = this;
  const auto& props = gameObject().props;
  templates = props.value("templates", templates);
  totalPreInList = props.value("totalPreInList", totalPreInList);
  if (auto it = props.find("poolPosition"); it != props.end() && it->is_array() && it->size() == 3) {
    poolPosition = glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
  }
  Init();
}

SceneObjectPool::~SceneObjectPool() {
  // A newer pool may have taken over the pointer, which must then stay.
  if (_instance == this) _instance = nullptr;
}

void SceneObjectPool::Init() {
  if (_initialized) return;
  _initialized = true;
  for (size_t i = 0; i < templates.size(); ++i) {
    const std::string& name = templates[i];
    // A name listed twice counts once, with the number given for its first entry.
    if (nameToIndex.count(name)) continue;
    nameToIndex[name] = static_cast<int>(i);
    auto& list = objetos[name];
    const int count = i < totalPreInList.size() ? totalPreInList[i] : 0;
    for (int k = 0; k < count; ++k) {
      engine::SceneObject* object = NewInstance(name);
      // The name stays known with the instances made so far, so getObject can still try to make
      // one later.
      if (!object) break;
      object->SetActive(false);
      list.push_back(object);
    }
  }
}

engine::SceneObject* SceneObjectPool::NewInstance(const std::string& templatePath) {
  engine::SceneObject* object = engine().scene().Instantiate(templatePath, &transform());
  if (object) object->transform.SetPosition(poolPosition);
  return object;
}

engine::SceneObject* SceneObjectPool::getObject(const std::string& name) {
  auto it = objetos.find(name);
  if (it == objetos.end()) {
    engine::Log::Error("The scene object pool has no template \"" + name + "\"");
    return nullptr;
  }
  auto& list = it->second;
  // Objects destroyed elsewhere are forgotten.
  std::erase_if(list, [](engine::SceneObject* o) { return o->IsDestroyed(); });
  for (engine::SceneObject* object : list) {
    if (object->activeSelf()) continue;
    object->SetActive(true);
    return object;
  }
  engine::SceneObject* grown = NewInstance(name);
  if (grown) list.push_back(grown);
  return grown;
}

engine::SceneObject* SceneObjectPool::getObject(const engine::Component&) {
  engine::Log::Error("The scene object pool hands out objects by template name only");
  return nullptr;
}

void SceneObjectPool::unloadObject(engine::SceneObject& object) {
  object.SetActive(false);
  // The borrower may have attached the object elsewhere. The lists need no change, as lending does
  // not take it out of them.
  object.transform.SetParent(&transform());
  object.transform.SetPosition(poolPosition);
}

}  // namespace agents
