#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/TemplateNode.h"

namespace engine {

// The resource loader: text resources by name and scene templates by
// resource path, read from one assets folder.
//   text "GameData"            -> <root>/GameData.json (or .txt, or as named)
//   template "supermarket/x_1" -> <root>/templates/supermarket/x_1.json
// Code may also register templates it builds itself under a path.
class Resources {
 public:
  explicit Resources(std::string rootFolder);

  const std::string& root() const { return _root; }

  // The text of a resource, or none when no file has that name.
  std::optional<std::string> LoadText(const std::string& name) const;
  // The file a text resource name resolves to (the first candidate when
  // none exists), for error messages.
  std::string PathForText(const std::string& name) const;

  // The template at a resource path, or null after logging an error that
  // names the file (missing or malformed). Loaded once, then cached.
  const TemplateNode* LoadTemplate(const std::string& path);
  // The error of the last failed LoadTemplate, empty when none.
  const std::string& lastError() const { return _lastError; }
  std::string PathForTemplate(const std::string& path) const;

  // Makes `path` resolve to a template built in code (replacing any file).
  void RegisterTemplate(const std::string& path, TemplateNode node);
  // A generator answers template paths that start with `prefix` and gives
  // none for paths it does not know; asked before files.
  using TemplateGenerator = std::function<std::optional<TemplateNode>(const std::string& path)>;
  void AddTemplateGenerator(const std::string& prefix, TemplateGenerator generator);

 private:
  std::optional<TemplateNode> ReadTemplate(const std::string& path, int depth);
  void ResolveIncludes(TemplateNode& node, int depth);

  std::string _root;
  std::map<std::string, std::unique_ptr<TemplateNode>> _templates;
  std::map<std::string, TemplateGenerator> _generators;
  std::string _lastError;
};

}  // namespace engine
