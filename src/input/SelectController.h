#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace input {

// Marks a selectable building and says what kind it is.
class SelectController : public engine::Component {
 public:
  enum eType : int32_t { ZONE = 0, CHECKOUT = 1, PARKING = 2, OFFICE = 3, NONE = 4, INVALID = 5 };

  // The kind named in a template ("ZONE", "CHECKOUT", …); none when unknown.
  static std::optional<eType> TypeFromName(const std::string& name);
  static const char* TypeName(eType type);

  // Reads props "type"; a missing or unknown kind is logged and makes the
  // building unselectable (INVALID).
  void Awake() override;

  eType type = INVALID;
};

}  // namespace input
