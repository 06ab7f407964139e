/*
 * Texts are read from disk on each call, while templates are kept in _templates once loaded.
 * LoadTemplate hands a path it does not hold to ReadTemplate, which tries the generators and then
 * the file. ResolveIncludes calls ReadTemplate again for an included path, so the two recurse
 * together. Trouble on the way is thrown, and LoadTemplate turns it into _lastError, a log entry
 * and null.
 */
#include "engine/Resources.h"

#include <stdexcept>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr int kMaxIncludeDepth = 16;
}

// Trailing slashes go, since paths are joined with their own; a lone "/" stays.
Resources::Resources(std::string rootFolder) : _root(std::move(rootFolder)) {
  while (_root.size() > 1 && _root.back() == '/') _root.pop_back();
}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  // The first file that exists wins: the exact name, then .json, then .txt.
  for (const char* extension : {"", ".json", ".txt"}) {
    const std::string path = _root + "/" + name + extension;
    if (!DurableFile::Exists(path)) continue;
    return DurableFile::Read(path);
  }
  return std::nullopt;
}

std::string Resources::PathForText(const std::string& name) const {
  for (const char* extension : {"", ".json", ".txt"}) {
    const std::string path = _root + "/" + name + extension;
    if (DurableFile::Exists(path)) return path;
  }
  return _root + "/" + name + ".json";
}

std::string Resources::PathForTemplate(const std::string& path) const { return _root + "/templates/" + path + ".json"; }

const TemplateNode* Resources::LoadTemplate(const std::string& path) {
  auto cached = _templates.find(path);
  if (cached != _templates.end()) return cached->second.get();
  try {
    auto node = ReadTemplate(path, 0);
    if (!node) {
      _lastError = "Template \"" + path + "\" not found (looked for " + PathForTemplate(path) + ")";
      Log::Error(_lastError);
      return nullptr;
    }
    _lastError.clear();
    // Held by pointer, so the address given to callers stays good while the map grows.
    auto stored = std::make_unique<TemplateNode>(std::move(*node));
    const TemplateNode* result = stored.get();
    _templates[path] = std::move(stored);
    return result;
  } catch (const std::exception& e) {
    _lastError = std::string("Template \"") + path + "\" cannot be read: " + e.what();
    Log::Error(_lastError);
    return nullptr;
  }
}

// Frees the node held under this path before, so pointers LoadTemplate returned for it must no
// longer be used.
void Resources::RegisterTemplate(const std::string& path, TemplateNode node) {
  _templates[path] = std::make_unique<TemplateNode>(std::move(node));
}

void Resources::AddTemplateGenerator(const std::string& prefix, TemplateGenerator generator) {
  _generators[prefix] = std::move(generator);
}

std::optional<TemplateNode> Resources::ReadTemplate(const std::string& path, int depth) {
  // The top template is at depth 0. A template that includes itself would recurse without end;
  // here it stops on reaching 17.
  if (depth > kMaxIncludeDepth) throw std::runtime_error("includes nest deeper than 16 (a cycle?) at " + path);
  auto cached = _templates.find(path);
  // A copy, so merging an including node into it leaves the cached one as it was.
  if (cached != _templates.end()) return *cached->second;
  // Asked in the map's sorted order, so "a" comes before "ab"; a generator that gives none passes
  // the path on to the next match and at last to the file.
  for (const auto& [prefix, generator] : _generators) {
    if (path.rfind(prefix, 0) != 0) continue;
    if (auto node = generator(path)) {
      ResolveIncludes(*node, depth);
      return node;
    }
  }
  const std::string file = PathForTemplate(path);
  auto text = DurableFile::Read(file);
  if (!text) return std::nullopt;
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(file + ": not valid JSON (" + e.what() + ")");
  }
  TemplateNode node = TemplateNode::FromJson(document, file);
  ResolveIncludes(node, depth);
  return node;
}

void Resources::ResolveIncludes(TemplateNode& node, int depth) {
  // The included template is the base and the including node is laid over it. Placement and active
  // come from the node even when left at their defaults, while name, tag and collider replace only
  // when set. Props replace key by key; looks and children are added after the included ones.
  if (!node.include.empty()) {
    auto included = ReadTemplate(node.include, depth + 1);
    if (!included) throw std::runtime_error("included template \"" + node.include + "\" not found");
    TemplateNode merged = std::move(*included);
    if (!node.name.empty()) merged.name = node.name;
    merged.position = node.position;
    merged.rotation = node.rotation;
    merged.scale = node.scale;
    merged.active = node.active;
    if (!node.tag.empty()) merged.tag = node.tag;
    // "Default" counts as not set, so an including node cannot move an included template back to
    // that layer.
    if (node.layer != "Default") merged.layer = node.layer;
    for (auto& [key, value] : node.props.items()) merged.props[key] = value;
    for (auto& look : node.looks) merged.looks.push_back(look);
    if (node.collider) merged.collider = node.collider;
    for (auto& child : node.children) merged.children.push_back(std::move(child));
    merged.include.clear();
    node = std::move(merged);
  }
  // Runs after the merge, so it covers the node's own children too. A level of children uses up
  // depth just as an include does.
  for (auto& child : node.children) ResolveIncludes(child, depth + 1);
}

}  // namespace engine
