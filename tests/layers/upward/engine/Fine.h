#pragma once
// Names of the engine's own sub-namespace and of libraries are not folders,
// nor is what a comment names (game::MarketSystem drives this).
#include "engine/Scene.h"

namespace ui = engine::ui;

inline int Fine() { return engine::ui::kSize + ui::kOther + std::max(1, 2) + glm::length(glm::vec2(1)); }
