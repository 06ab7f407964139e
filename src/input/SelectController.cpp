/*
 * Converts between building kinds and their template names through one table, and sets a
 * component's kind from its object's props in Awake.
 */
#include "input/SelectController.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace input {
namespace {
constexpr std::array<std::pair<SelectController::eType, const char*>, 6> kNames{{
    {SelectController::ZONE, "ZONE"},
    {SelectController::CHECKOUT, "CHECKOUT"},
    {SelectController::PARKING, "PARKING"},
    {SelectController::OFFICE, "OFFICE"},
    {SelectController::NONE, "NONE"},
    {SelectController::INVALID, "INVALID"},
}};
}  // namespace

std::optional<SelectController::eType> SelectController::TypeFromName(const std::string& name) {
  for (const auto& [type, text] : kNames) {
    // The match is exact and case-sensitive: "ZONE" is found, "Zone" is not.
    if (name == text) return type;
  }
  return std::nullopt;
}

const char* SelectController::TypeName(eType type) {
  for (const auto& [known, text] : kNames) {
    if (known == type) return text;
  }
  return "INVALID";
}

void SelectController::Awake() {
  const auto& props = gameObject().props;
  auto it = props.find("type");
  const std::string where = gameObject().templatePath.empty() ? gameObject().name : gameObject().templatePath;
  // An absent "type" logs nothing and leaves the field as it was, INVALID unless code has set it.
  if (it == props.end()) return;  // set by code after creation
  // A value that is not a string is treated like an unknown name.
  std::optional<eType> read = it->is_string() ? TypeFromName(it->get<std::string>()) : std::nullopt;
  if (!read) {
    engine::Log::Error("#Input# " + where + ": props \"type\" must be one of ZONE, CHECKOUT, PARKING, OFFICE, NONE; " +
                       "the building cannot be selected until the template is fixed");
    type = INVALID;
    return;
  }
  type = *read;
}

}  // namespace input
