#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

// Which components update before which within a frame. The game names its
// groups once, earliest first, each with the component types it holds
// (the exact type: a subclass is a type of its own). Within a group,
// components update in the order they were added; types no group names
// update after every group, also in the order they were added.
class UpdateOrder {
 public:
  struct Group {
    std::string name;
    std::vector<std::type_index> types;
  };

  template <class... Types>
  static Group Of(std::string name) {
    return Group{std::move(name), {std::type_index(typeid(Types))...}};
  }

  UpdateOrder() = default;
  // Throws std::invalid_argument when a type is named by two groups.
  explicit UpdateOrder(std::vector<Group> groups);

  // The index of the group naming `type`, or groups().size() for the rest.
  size_t GroupOf(const std::type_info& type) const;
  const std::vector<Group>& groups() const { return _groups; }
  // Groups and the last one, for the unnamed types.
  size_t slotCount() const { return _groups.size() + 1; }

 private:
  std::vector<Group> _groups;
  std::unordered_map<std::type_index, size_t> _groupOfType;
};

}  // namespace engine
