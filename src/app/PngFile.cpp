/*
 * Builds a PNG in memory and writes it to a file in one go. Encode puts a filter byte before each
 * row, wraps the rows in a zlib stream of stored blocks and frames the result as chunks. Two
 * checksums guard the data: a CRC-32 on each chunk and an Adler-32 over the unfiltered-size stream
 * of rows with their filter bytes.
 */
#include "app/PngFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace app {
namespace {

// The largest block a stored deflate block can hold.
constexpr size_t kStoredBlockLimit = 65535;

// Most significant byte first, the order PNG uses for its integers and zlib for its Adler-32.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24));
  out.push_back(static_cast<uint8_t>(value >> 16));
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // Remembers where the type begins, because the CRC covers the type and the data but not the
  // length before them.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, PngFile::Crc32(out.data() + typeAt, 4 + data.size()));
}

// The zlib stream of `raw` in stored (uncompressed) deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out;
  // Each stored block adds five header bytes; the 16 cover the first or partial block's header,
  // the two zlib bytes and the checksum.
  out.reserve(raw.size() + raw.size() / kStoredBlockLimit * 5 + 16);
  out.push_back(0x78);  // deflate, 32 KiB window
  out.push_back(0x01);  // no preset dictionary, fastest; (0x78 << 8 | 0x01) % 31 == 0
  size_t at = 0;
  // Runs at least once, so empty input still gets the final block a deflate stream must have.
  do {
    const size_t length = std::min(kStoredBlockLimit, raw.size() - at);
    const bool last = at + length == raw.size();
    // Bit 0 marks the final block and the next two bits, zero, mean stored. For 70000 bytes the
    // blocks hold 65535 and 4465; the second header is 01 71 11 8E EE.
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    // The length is followed by its one's complement, both low byte first, unlike the checksum.
    out.push_back(static_cast<uint8_t>(~length));
    out.push_back(static_cast<uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + length));
    at += length;
  } while (at < raw.size());
  PutU32(out, PngFile::Adler32(raw.data(), raw.size()));
  return out;
}

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // One step per bit, lowest first, with the CRC-32 polynomial in its bit-reversed form to
      // match.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

}  // namespace

uint32_t PngFile::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
  const auto& table = CrcTable();
  // Inverting on entry and on return lets a caller pass an earlier result as `crc` to continue
  // over further data; the default 0 starts the register at all ones.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t PngFile::Adler32(const uint8_t* data, size_t size) {
  uint32_t a = 1, b = 0;
  // 5552 bytes is the most that can be summed before the 32-bit sums overflow.
  while (size > 0) {
    const size_t run = std::min<size_t>(size, 5552);
    for (size_t i = 0; i < run; ++i) {
      a += data[i];
      b += a;
    }
    // Reducing once per run rather than per byte gives the same sums. For the single byte 97 both
    // become 98, so the result is 0x00620062.
    a %= 65521;
    b %= 65521;
    data += run;
    size -= run;
  }
  return (b << 16) | a;
}

// Throws std::invalid_argument on a non-positive size, a channel count other than 3 or 4, or a
// pixel count that does not fit.
std::vector<uint8_t> PngFile::Encode(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) {
    throw std::invalid_argument("PngFile::Encode: bad image size or channel count");
  }
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
  if (pixels.size() != rowBytes * static_cast<size_t>(height)) {
    throw std::invalid_argument("PngFile::Encode: pixel data does not match the image size");
  }
  // Each row starts with its filter type; 0 (none) keeps the encoder trivial.
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = pixels.begin() + static_cast<long>(rowBytes * static_cast<size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<long>(rowBytes));
  }

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.push_back(8);                         // bits per channel
  header.push_back(channels == 4 ? 6 : 2);     // colour type: RGBA or RGB
  header.push_back(0);                         // deflate
  header.push_back(0);                         // adaptive filtering
  header.push_back(0);                         // not interlaced
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

// Encoding comes before the file is opened, so a bad image throws without truncating an existing
// file; only file errors are reported through `error`.
bool PngFile::Write(const std::string& path, int width, int height, int channels,
                    const std::vector<uint8_t>& pixels, std::string& error) {
  const std::vector<uint8_t> png = Encode(width, height, channels, pixels);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot write the screenshot \"" + path + "\": " + std::strerror(errno);
    return false;
  }
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!file) {
    error = "writing the screenshot \"" + path + "\" failed (disk full?)";
    return false;
  }
  return true;
}

}  // namespace app
