#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Writes 8-bit RGB or RGBA images as PNG files. The pixel data is stored
// uncompressed inside the deflate stream, so no compression library is
// needed; screenshots are a few megabytes, which is fine for tests.
class PngFile {
 public:
  // `pixels` holds `height` rows of `width` pixels, top row first, each
  // pixel `channels` bytes (3: RGB, 4: RGBA).
  static std::vector<uint8_t> Encode(int width, int height, int channels, const std::vector<uint8_t>& pixels);
  // Writes the file; false (with `error` naming the file and the cause)
  // when it cannot be written.
  static bool Write(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels,
                    std::string& error);

  static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
  static uint32_t Adler32(const uint8_t* data, size_t size);
};

}  // namespace app
