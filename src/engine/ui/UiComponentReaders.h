#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine::ui {

class UiObject;

// One block of a layout object as a registered reader sees it: its members,
// read and checked like the built-in blocks, so a data author's mistake
// names the file, the object and the key.
class UiLayoutBlock {
 public:
  virtual ~UiLayoutBlock() = default;

  virtual UiObject& object() const = 0;
  virtual bool Has(const std::string& member) const = 0;
  // The member's value as written, for lists; null when absent.
  virtual const nlohmann::json* Raw(const std::string& member) const = 0;
  virtual float Number(const std::string& member, float fallback) const = 0;
  virtual bool Bool(const std::string& member, bool fallback) const = 0;
  virtual std::string String(const std::string& member, const std::string& fallback) const = 0;
  virtual glm::vec2 Numbers2(const std::string& member, glm::vec2 fallback) const = 0;
  virtual glm::vec4 Color(const std::string& member, glm::vec4 fallback) const = 0;
  // The member's value must be one of `choices`.
  virtual std::string Choice(const std::string& member, const std::set<std::string>& choices,
                             const std::string& fallback) const = 0;
  [[noreturn]] virtual void Fail(const std::string& member, const std::string& what) const = 0;
  // Binds the object at `path` below this one once the whole layout is
  // built; a missing object is an error naming `member`.
  virtual void Reference(const std::string& member, const std::string& path,
                         std::function<void(UiObject&)> bind) const = 0;
  // Runs once the whole layout is built and its references are bound, in
  // the order asked.
  virtual void Later(std::function<void()> run) const = 0;
};

// Components a layout file may name beyond the built-in ones, by key: the
// game's own widgets register here, and the reader builds them from the
// object's block after the built-in components of that object.
class UiComponentReaders {
 public:
  using Reader = std::function<void(const UiLayoutBlock&)>;

  void Add(std::string key, std::set<std::string> members, Reader reader) {
    _entries[std::move(key)] = {std::move(members), std::move(reader)};
  }

  struct Entry {
    std::set<std::string> members;
    Reader reader;
  };
  const std::map<std::string, Entry>& entries() const { return _entries; }

 private:
  std::map<std::string, Entry> _entries;
};

}  // namespace engine::ui
