#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The test's own PNG decoder (stb_image, static in each test file), so the
// game's screenshots are checked by a reader that is not the game's writer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace testing_support {

struct PngImage {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<uint8_t> pixels;  // rows top down, `channels` bytes a pixel

  const uint8_t* At(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                               static_cast<size_t>(channels);
  }
};

// Decodes a PNG file's bytes into `channels` (3: RGB, 4: RGBA) a pixel.
inline std::optional<PngImage> DecodePng(const std::vector<uint8_t>& file, std::string& error, int channels = 3) {
  int width = 0, height = 0, inFile = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &inFile, channels);
  if (!pixels) {
    error = std::string("not a readable PNG: ") + stbi_failure_reason();
    return std::nullopt;
  }
  PngImage image;
  image.width = width;
  image.height = height;
  image.channels = channels;
  image.pixels.assign(
      pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels));
  stbi_image_free(pixels);
  return image;
}

}  // namespace testing_support
