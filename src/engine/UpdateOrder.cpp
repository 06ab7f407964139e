/*
 * Indexes the groups by component type once, at construction, so that GroupOf is a single hash
 * lookup.
 */
#include "engine/UpdateOrder.h"

#include <stdexcept>

namespace engine {

UpdateOrder::UpdateOrder(std::vector<Group> groups) : _groups(std::move(groups)) {
  for (size_t i = 0; i < _groups.size(); ++i) {
    for (const std::type_index& type : _groups[i].types) {
      // emplace leaves an existing entry alone, so `it` still points to the earlier group for the
      // message. Repeating a type within one group throws too.
      const auto [it, added] = _groupOfType.emplace(type, i);
      if (!added) {
        throw std::invalid_argument("A component type is in two update groups: \"" + _groups[it->second].name +
                                    "\" and \"" + _groups[i].name + "\"");
      }
    }
  }
}

size_t UpdateOrder::GroupOf(const std::type_info& type) const {
  const auto found = _groupOfType.find(std::type_index(type));
  return found == _groupOfType.end() ? _groups.size() : found->second;
}

}  // namespace engine
