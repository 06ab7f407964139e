/*
 * Reads typed values from an object's props, falling back to the caller's default so that a bad
 * template entry costs a warning and not a crash.
 */
#include "economy/TemplateValues.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TemplateNode.h"

namespace economy {
namespace {

// An object without a template path is named by its own name, so that the warning still points
// somewhere.
std::string Where(const engine::SceneObject& object, const std::string& key) {
  const std::string source = object.templatePath.empty() ? object.name : object.templatePath;
  return "template \"" + source + "\", prop \"" + key + "\"";
}

}  // namespace

int TemplateValues::Int(const engine::SceneObject& object, const std::string& key, int defaultValue) {
  auto found = object.props.find(key);
  if (found == object.props.end()) return defaultValue;
  // The check is on the stored JSON type, so 3.0 is refused just as "3" is.
  if (!found->is_number_integer()) {
    engine::Log::Warning(Where(object, key) + " must be a whole number; using " + std::to_string(defaultValue));
    return defaultValue;
  }
  return found->get<int>();
}

glm::vec3 TemplateValues::Vec3(const engine::SceneObject& object, const std::string& key,
                               const glm::vec3& defaultValue) {
  auto found = object.props.find(key);
  if (found == object.props.end()) return defaultValue;
  try {
    // ReadVec3 reports a malformed value by throwing; its message already carries the text from
    // Where.
    return engine::TemplateNode::ReadVec3(*found, Where(object, key));
  } catch (const std::runtime_error& e) {
    engine::Log::Warning(std::string(e.what()) + "; using the default");
    return defaultValue;
  }
}

}  // namespace economy
