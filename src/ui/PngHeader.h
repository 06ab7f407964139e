#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ui {

// The pixel size of a PNG image from its header alone, so the atlas can be
// laid out without decoding a single image (the headless game never does).
class PngHeader {
 public:
  // The first bytes of a file: the signature and the IHDR chunk.
  static constexpr size_t kHeaderBytes = 24;

  // Width and height, or none with `error` saying what is wrong.
  static std::optional<glm::ivec2> ReadSize(const std::vector<uint8_t>& firstBytes, std::string& error);
  // Reads the header of the file at `path`; the error names the file.
  static std::optional<glm::ivec2> ReadFileSize(const std::string& path, std::string& error);
};

}  // namespace ui
