#pragma once

#include "engine/Component.h"

namespace economy {

// The base of a zone's view component; it adds nothing of its own.
class GeneratorViewBase : public engine::Component {};

}  // namespace economy
