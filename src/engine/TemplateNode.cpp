/*
 * Turns a JSON template document into a tree of nodes and back. FromJson checks the type of each
 * member it knows before reading it, hands vectors, colours and looks to the readers above and
 * below it, and calls itself for the children. A `where` text travels down with the calls and
 * grows at each step, so the exception thrown by Fail names the exact place. Members left out keep
 * the defaults of the struct, and ToJson relies on that by leaving out most values that equal
 * them.
 */
#include "engine/TemplateNode.h"

#include <stdexcept>

namespace engine {
namespace {

// Being [[noreturn]], it lets ReadShape end without a return value and lets the readers go
// straight on after a check, knowing that it held.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The match is exact and case-sensitive. ShapeName is the reverse table, so a new shape needs an
// entry in both or it will not survive a save and reload.
Look::Shape ReadShape(const std::string& name, const std::string& where) {
  if (name == "box") return Look::Shape::Box;
  if (name == "cylinder") return Look::Shape::Cylinder;
  if (name == "sphere") return Look::Shape::Sphere;
  if (name == "cone") return Look::Shape::Cone;
  if (name == "plane") return Look::Shape::Plane;
  if (name == "text") return Look::Shape::Text;
  Fail(where, "unknown shape \"" + name + "\" (use box, cylinder, sphere, cone, plane or text)");
}

const char* ShapeName(Look::Shape shape) {
  switch (shape) {
    case Look::Shape::Box: return "box";
    case Look::Shape::Cylinder: return "cylinder";
    case Look::Shape::Sphere: return "sphere";
    case Look::Shape::Cone: return "cone";
    case Look::Shape::Plane: return "plane";
    case Look::Shape::Text: return "text";
  }
  // Reached only by a value outside the enumerators; it gives the function a result on every path.
  return "box";
}

// Gives -1 for anything but a hexadecimal digit, which ReadColor tests before it combines two
// digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Starts from a default Look and overwrites only what the object holds, so an empty object is a
// valid look. Unknown members are ignored.
Look ReadLook(const nlohmann::json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, "a look must be an object");
  Look look;
  if (value.contains("shape")) {
    if (!value["shape"].is_string()) Fail(where, "\"shape\" must be a text");
    look.shape = ReadShape(value["shape"].get<std::string>(), where);
  }
  if (value.contains("size")) look.size = TemplateNode::ReadVec3(value["size"], where + ".size");
  if (value.contains("offset")) look.offset = TemplateNode::ReadVec3(value["offset"], where + ".offset");
  if (value.contains("rotation")) look.rotation = TemplateNode::ReadVec3(value["rotation"], where + ".rotation");
  if (value.contains("color")) look.color = TemplateNode::ReadColor(value["color"], where + ".color");
  if (value.contains("text")) {
    if (!value["text"].is_string()) Fail(where, "\"text\" must be a text");
    look.text = value["text"].get<std::string>();
  }
  return look;
}

nlohmann::json Vec3Json(const glm::vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

}  // namespace

glm::vec3 TemplateNode::ReadVec3(const nlohmann::json& value, const std::string& where) {
  // A single number fills all three components, so 2 reads as (2, 2, 2). The callers share this
  // reader, so the short form works for sizes and positions as well as for scale.
  if (value.is_number()) {
    const float s = value.get<float>();
    return glm::vec3(s);
  }
  if (!value.is_array() || value.size() != 3) Fail(where, "expected [x, y, z]");
  glm::vec3 result;
  for (int i = 0; i < 3; ++i) {
    if (!value[i].is_number()) Fail(where, "expected numbers in [x, y, z]");
    result[i] = value[i].get<float>();
  }
  return result;
}

glm::vec4 TemplateNode::ReadColor(const nlohmann::json& value, const std::string& where) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // The length check comes first, so text[0] exists when it is read, and the loop below finds
    // whole pairs of digits: three for 7 characters, four for 9.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') Fail(where, "expected \"#rrggbb\" or \"#rrggbbaa\"");
    // Alpha starts at 1 and stays there when the text has only three pairs.
    glm::vec4 color(1.0f);
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      const int hi = HexDigit(text[1 + i * 2]);
      const int lo = HexDigit(text[2 + i * 2]);
      if (hi < 0 || lo < 0) Fail(where, "bad hexadecimal digit in \"" + text + "\"");
      // Each pair becomes a value from 0 to 1. In "#ff8000" the pair "80" is 8 * 16 + 0 = 128, and
      // 128 / 255 is about 0.502.
      color[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return color;
  }
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) Fail(where, "expected [r, g, b] or [r, g, b, a]");
  glm::vec4 color(1.0f);
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) Fail(where, "expected numbers in the colour");
    // Array members are taken as they are, neither divided by 255 nor clamped, so full red is [1,
    // 0, 0] and not [255, 0, 0].
    color[static_cast<int>(i)] = value[i].get<float>();
  }
  return color;
}

TemplateNode TemplateNode::FromJson(const nlohmann::json& node, const std::string& where) {
  if (!node.is_object()) Fail(where, "a template node must be an object");
  TemplateNode result;
  // Reads an optional text member; when the key is absent, `out` keeps its default, such as
  // "Default" for the layer.
  auto text = [&](const char* key, std::string& out) {
    if (!node.contains(key)) return;
    if (!node[key].is_string()) Fail(where, std::string("\"") + key + "\" must be a text");
    out = node[key].get<std::string>();
  };
  text("name", result.name);
  text("tag", result.tag);
  text("layer", result.layer);
  text("include", result.include);
  // The path can include the name only once the name has been read, so errors in the four texts
  // above are reported under the parent's path. A child "b" of "a" in "file" yields "file/a/b".
  const std::string here = where + "/" + result.name;
  if (node.contains("active")) {
    if (!node["active"].is_boolean()) Fail(here, "\"active\" must be true or false");
    result.active = node["active"].get<bool>();
  }
  if (node.contains("position")) result.position = ReadVec3(node["position"], here + ".position");
  if (node.contains("rotation")) result.rotation = ReadVec3(node["rotation"], here + ".rotation");
  if (node.contains("scale")) result.scale = ReadVec3(node["scale"], here + ".scale");
  if (node.contains("looks")) {
    if (!node["looks"].is_array()) Fail(here, "\"looks\" must be an array");
    for (size_t i = 0; i < node["looks"].size(); ++i) {
      result.looks.push_back(ReadLook(node["looks"][i], here + ".looks[" + std::to_string(i) + "]"));
    }
  }
  if (node.contains("collider")) {
    const auto& c = node["collider"];
    if (!c.is_object()) Fail(here, "\"collider\" must be an object");
    // The presence of the member is what creates a collider: an empty object still gives one, with
    // BoxCollider's own defaults.
    BoxCollider collider;
    if (c.contains("center")) collider.center = ReadVec3(c["center"], here + ".collider.center");
    if (c.contains("size")) collider.size = ReadVec3(c["size"], here + ".collider.size");
    result.collider = collider;
  }
  if (node.contains("props")) {
    if (!node["props"].is_object()) Fail(here, "\"props\" must be an object");
    // Kept as raw JSON; only the outer type is checked here, so whoever reads a prop must check
    // its value.
    result.props = node["props"];
  }
  if (node.contains("children")) {
    if (!node["children"].is_array()) Fail(here, "\"children\" must be an array");
    // Passing `here` on is what makes the path grow with depth. An error in any descendant
    // abandons the whole read, since the exception is not caught on the way up.
    for (const auto& child : node["children"]) result.children.push_back(FromJson(child, here));
  }
  return result;
}

// The defaults compared against here must match the member initialisers in the struct. If one
// changes on one side only, an omitted value would read back as something else.
nlohmann::json TemplateNode::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  out["name"] = name;
  if (!tag.empty()) out["tag"] = tag;
  if (layer != "Default") out["layer"] = layer;
  if (!active) out["active"] = false;
  if (!include.empty()) out["include"] = include;
  if (position != glm::vec3(0.0f)) out["position"] = Vec3Json(position);
  if (rotation != glm::vec3(0.0f)) out["rotation"] = Vec3Json(rotation);
  if (scale != glm::vec3(1.0f)) out["scale"] = Vec3Json(scale);
  if (!looks.empty()) {
    // The reference is to the array already stored in `out`, so the pushes below fill it in place.
    auto& list = out["looks"] = nlohmann::json::array();
    for (const Look& look : looks) {
      // Shape, size and colour are written even when they equal the defaults of Look, unlike
      // offset, rotation and text.
      nlohmann::json l = {{"shape", ShapeName(look.shape)}, {"size", Vec3Json(look.size)}};
      if (look.offset != glm::vec3(0.0f)) l["offset"] = Vec3Json(look.offset);
      if (look.rotation != glm::vec3(0.0f)) l["rotation"] = Vec3Json(look.rotation);
      // Four floats rather than hexadecimal text, so a colour is not rounded to steps of 1/255
      // when saved.
      l["color"] = nlohmann::json::array({look.color.r, look.color.g, look.color.b, look.color.a});
      if (!look.text.empty()) l["text"] = look.text;
      list.push_back(l);
    }
  }
  // A braced list whose items are all pairs starting with a string becomes a JSON object, not an
  // array.
  if (collider) out["collider"] = {{"center", Vec3Json(collider->center)}, {"size", Vec3Json(collider->size)}};
  if (!props.empty()) out["props"] = props;
  if (!children.empty()) {
    auto& list = out["children"] = nlohmann::json::array();
    for (const auto& child : children) list.push_back(child.ToJson());
  }
  return out;
}

}  // namespace engine
