#pragma once

#include <string>
#include <string_view>

namespace engine {

// Upper and lower case of ASCII letters, for ids, keys and language codes
// (never for player-facing text, whose case rules depend on the language).
class AsciiCase {
 public:
  static std::string Upper(std::string_view text);
  static std::string Lower(std::string_view text);
};

}  // namespace engine
