#pragma once

#include "engine/Component.h"

namespace economy {

// The base of a zone's controller component; it adds nothing of its own.
class GeneratorControllerBase : public engine::Component {};

}  // namespace economy
