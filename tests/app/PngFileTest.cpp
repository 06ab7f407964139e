/*
 * Checks the PNG writer from its parts up to whole files. The checksums are compared with known
 * values and with a plain recomputation, encoded images are read back by a separate decoder, and
 * bad input must be refused. Encoding reports bad arguments by throwing, while writing a file
 * reports failure through its result and an error text.
 */
#include "app/PngFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PngReader.h"

namespace {

using app::PngFile;

// The i / 13 term breaks the plain step of 7: byte 12 is 84, but byte 13 is 91 + 1 = 92. Shifted
// or swapped rows therefore show up in the comparison.
std::vector<uint8_t> Pattern(int width, int height, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height * channels));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 7 + i / 13) & 0xFF);
  return pixels;
}

TEST(PngFileTest, ChecksumsMatchTheirStandardCheckValues) {
  const char* digits = "123456789";
  EXPECT_EQ(PngFile::Crc32(reinterpret_cast<const uint8_t*>(digits), 9), 0xCBF43926u);
  const char* word = "Wikipedia";
  EXPECT_EQ(PngFile::Adler32(reinterpret_cast<const uint8_t*>(word), std::strlen(word)), 0x11E60398u);
  // Long runs of 0xFF are where a missing modulo overflows.
  const std::vector<uint8_t> ones(100000, 0xFF);
  // Reducing after each byte keeps both sums below 65521, so no addition here can overflow.
  // Unreduced, b would pass 10^12 over these 100000 bytes, far beyond 32 bits.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : ones) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // The second sum fills the high 16 bits, the first the low 16.
  EXPECT_EQ(PngFile::Adler32(ones.data(), ones.size()), (b << 16) | a);
}

struct ImageCase {
  int width, height, channels;
};

class PngRoundTrip : public ::testing::TestWithParam<ImageCase> {};

TEST_P(PngRoundTrip, ReadsBackTheSamePixels) {
  const ImageCase c = GetParam();
  const auto pixels = Pattern(c.width, c.height, c.channels);
  const auto png = PngFile::Encode(c.width, c.height, c.channels, pixels);
  std::string error;
  const auto image = testing_support::DecodePng(png, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, c.width);
  EXPECT_EQ(image->height, c.height);
  EXPECT_EQ(image->channels, c.channels);
  EXPECT_EQ(image->pixels, pixels);
}

// One pixel; odd widths; a screenshot, many stored blocks (65535 bytes
// each); filtered rows of exactly one and exactly two blocks
// ((1456 * 3 + 1) * 15 = 65535).
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(ImageCase{1, 1, 3}, ImageCase{7, 3, 4}, ImageCase{540, 960, 3},
                                           ImageCase{1456, 15, 3}, ImageCase{1456, 30, 3}),
                         [](const ::testing::TestParamInfo<ImageCase>& info) {
                           const ImageCase& c = info.param;
                           // Test names may hold only letters, digits and underscores, hence the
                           // "x" between numbers, as in 1456x15x3.
                           return std::to_string(c.width) + "x" + std::to_string(c.height) + "x" +
                                  std::to_string(c.channels);
                         });

TEST(PngFileTest, RejectsPixelsThatDoNotMatchTheSize) {
  // Each line breaks one rule: 10 bytes where 4 * 4 * 3 = 48 are needed, then a zero width whose
  // empty buffer does match, then a channel count of 2 with the right 2 bytes.
  EXPECT_THROW(PngFile::Encode(4, 4, 3, std::vector<uint8_t>(10)), std::invalid_argument);
  EXPECT_THROW(PngFile::Encode(0, 4, 3, {}), std::invalid_argument);
  EXPECT_THROW(PngFile::Encode(1, 1, 2, std::vector<uint8_t>(2)), std::invalid_argument);
}

TEST(PngFileTest, AnUnwritableFileIsNamedInTheError) {
  std::string error;
  // The pixel is a valid 1x1 RGB image, so the path is the sole reason to fail.
  EXPECT_FALSE(PngFile::Write("/nonexistent-folder/shot.png", 1, 1, 3, {1, 2, 3}, error));
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
