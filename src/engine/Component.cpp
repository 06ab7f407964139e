/*
 * Both accessors dereference the owner, so a component must belong to an object first.
 */
#include "engine/Component.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return _owner->transform; }

Engine& Component::engine() const { return _owner->scene().engine(); }

}  // namespace engine
