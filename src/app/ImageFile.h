#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Images in and out through SDL2_image: screenshots written as compressed
// PNGs, sprites read for the atlas pages.
class ImageFile {
 public:
  struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top down, 4 bytes a pixel (R, G, B, A)
  };

  // `rgb` holds `height` rows of `width` pixels, top row first, 3 bytes a
  // pixel. False (with `error` naming the file and the cause) when it
  // cannot be written.
  static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                       std::string& error);
  // Any format SDL2_image reads, converted to RGBA; none with `error`
  // naming the file.
  static std::optional<Rgba> Load(const std::string& path, std::string& error);
};

}  // namespace app
