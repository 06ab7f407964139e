/*
 * Pulls a PNG's width and height out of its first 24 bytes without touching the pixel data. The
 * file reader gathers those bytes and hands them to the in-memory check, which returns a size only
 * once the signature, the first chunk and the range have all passed.
 */
#include "ui/PngHeader.h"

#include <algorithm>
#include <fstream>

namespace ui {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A PNG dimension above this is surely a broken file, and would not fit an
// atlas page anyway.
constexpr uint32_t kLargestSide = 1u << 16;

// The caller must make sure that at + 3 is inside the vector. Widening before the shift keeps a
// top byte of 0x80 or more out of an int's sign bit; 00 00 02 00 gives 512.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
  return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
         uint32_t(bytes[at + 3]);
}

}  // namespace

std::optional<glm::ivec2> PngHeader::ReadSize(const std::vector<uint8_t>& firstBytes, std::string& error) {
  // The length test has to come first: it covers all the later reads, the last of which ends at
  // byte 23.
  if (firstBytes.size() < kHeaderBytes || !std::equal(kSignature, kSignature + 8, firstBytes.begin())) {
    error = "not a PNG image";
    return std::nullopt;
  }
  // The IHDR chunk always comes first: its length (13), its type, then
  // width and height.
  if (BigEndian32(firstBytes, 8) != 13 || !std::equal(firstBytes.begin() + 12, firstBytes.begin() + 16, "IHDR")) {
    error = "the PNG image has no IHDR header first";
    return std::nullopt;
  }
  const uint32_t width = BigEndian32(firstBytes, 16), height = BigEndian32(firstBytes, 20);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
    error = "the PNG image is " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    return std::nullopt;
  }
  return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

std::optional<glm::ivec2> PngHeader::ReadFileSize(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read \"" + path + "\"";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(kHeaderBytes);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the header is cut to its real length here, so ReadSize refuses it instead
  // of reading the zero padding.
  bytes.resize(static_cast<size_t>(file.gcount()));
  auto size = ReadSize(bytes, error);
  if (!size) error = "\"" + path + "\": " + error;
  return size;
}

}  // namespace ui
