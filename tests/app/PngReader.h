#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PngFile.h"

namespace testing_support {

// Reads back the PNGs the game writes: 8-bit RGB or RGBA, filter "none",
// deflate in stored blocks. Anything else, a bad checksum or a short file
// is reported as an error, so a broken writer cannot pass unnoticed.
struct PngImage {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<uint8_t> pixels;  // rows top down
};

inline uint32_t ReadU32(const std::vector<uint8_t>& data, size_t at) {
  return (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) | (uint32_t(data[at + 2]) << 8) | data[at + 3];
}

inline std::optional<PngImage> DecodePng(const std::vector<uint8_t>& file, std::string& error) {
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) {
    error = "no PNG signature";
    return std::nullopt;
  }
  PngImage image;
  std::vector<uint8_t> zlib;
  bool ended = false;
  for (size_t at = 8; at < file.size() && !ended;) {
    if (at + 12 > file.size()) {
      error = "truncated chunk";
      return std::nullopt;
    }
    const uint32_t length = ReadU32(file, at);
    if (at + 12 + length > file.size()) {
      error = "chunk runs past the end";
      return std::nullopt;
    }
    const std::string type(file.begin() + static_cast<long>(at + 4), file.begin() + static_cast<long>(at + 8));
    if (app::PngFile::Crc32(file.data() + at + 4, 4 + length) != ReadU32(file, at + 8 + length)) {
      error = "bad CRC in " + type;
      return std::nullopt;
    }
    const size_t data = at + 8;
    if (type == "IHDR") {
      image.width = static_cast<int>(ReadU32(file, data));
      image.height = static_cast<int>(ReadU32(file, data + 4));
      if (file[data + 8] != 8 || (file[data + 9] != 2 && file[data + 9] != 6)) {
        error = "unsupported bit depth or colour type";
        return std::nullopt;
      }
      image.channels = file[data + 9] == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      zlib.insert(zlib.end(), file.begin() + static_cast<long>(data), file.begin() + static_cast<long>(data + length));
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (!ended || image.width <= 0 || image.height <= 0 || zlib.size() < 6) {
    error = "missing IHDR, IDAT or IEND";
    return std::nullopt;
  }
  if (((zlib[0] << 8) | zlib[1]) % 31 != 0 || (zlib[0] & 0x0F) != 8) {
    error = "bad zlib header";
    return std::nullopt;
  }
  std::vector<uint8_t> raw;
  size_t at = 2;
  for (bool last = false; !last;) {
    if (at + 5 > zlib.size()) {
      error = "truncated deflate block";
      return std::nullopt;
    }
    last = zlib[at] & 1;
    if ((zlib[at] >> 1) != 0) {
      error = "compressed deflate block (the writer only stores)";
      return std::nullopt;
    }
    const uint16_t len = static_cast<uint16_t>(zlib[at + 1] | (zlib[at + 2] << 8));
    const uint16_t nlen = static_cast<uint16_t>(zlib[at + 3] | (zlib[at + 4] << 8));
    if (static_cast<uint16_t>(~len) != nlen || at + 5 + len > zlib.size()) {
      error = "bad stored block length";
      return std::nullopt;
    }
    raw.insert(raw.end(), zlib.begin() + static_cast<long>(at + 5), zlib.begin() + static_cast<long>(at + 5 + len));
    at += 5 + len;
  }
  if (at + 4 != zlib.size() || ReadU32(zlib, at) != app::PngFile::Adler32(raw.data(), raw.size())) {
    error = "bad Adler-32 or trailing data";
    return std::nullopt;
  }
  const size_t rowBytes = static_cast<size_t>(image.width) * static_cast<size_t>(image.channels);
  if (raw.size() != (rowBytes + 1) * static_cast<size_t>(image.height)) {
    error = "pixel data does not match the size";
    return std::nullopt;
  }
  for (int y = 0; y < image.height; ++y) {
    const size_t row = static_cast<size_t>(y) * (rowBytes + 1);
    if (raw[row] != 0) {
      error = "unsupported row filter";
      return std::nullopt;
    }
    image.pixels.insert(image.pixels.end(), raw.begin() + static_cast<long>(row + 1),
                        raw.begin() + static_cast<long>(row + 1 + rowBytes));
  }
  return image;
}

}  // namespace testing_support
