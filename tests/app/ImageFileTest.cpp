/*
 * Takes ImageFile through real files in a temporary folder made for each test. WritePng takes
 * three bytes a pixel and Load gives back four, so the round trip compares the colours and expects
 * an opaque fourth byte. Failures come back as a false or empty result with the path in the error
 * text.
 */
#include "app/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The screenshot writer and the sprite reader through SDL2_image: what is
// written reads back pixel for pixel, and a file that cannot be written or
// read is named in the error.
namespace {

namespace fs = std::filesystem;
using app::ImageFile;

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             (std::string("shopfront_image_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    // Names of parameterised tests end in "/0", "/1" and so on, which makes this path two levels
    // deep; create_directory would fail on it.
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

struct Size {
  int width, height;
};

class ImageFileRoundTrip : public ImageFileTest, public ::testing::WithParamInterface<Size> {};

TEST_P(ImageFileRoundTrip, AWrittenScreenshotReadsBackPixelForPixel) {
  const Size size = GetParam();
  std::vector<uint8_t> rgb(static_cast<size_t>(size.width * size.height * 3));
  // Neighbouring bytes differ by 7 or 8 (modulo 256), so swapped channels or a shifted row show
  // up. Byte 37 is 259 + 2 = 261, stored as 5.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>((i * 7 + i / 13) & 0xFF);
  const std::string path = (folder / "shot.png").string();
  std::string error;
  ASSERT_TRUE(ImageFile::WritePng(path, size.width, size.height, rgb, error)) << error;

  const auto image = ImageFile::Load(path, error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, size.width);
  ASSERT_EQ(image->height, size.height);
  for (size_t pixel = 0; pixel < rgb.size() / 3; ++pixel) {
    for (size_t c = 0; c < 3; ++c) ASSERT_EQ(image->pixels[pixel * 4 + c], rgb[pixel * 3 + c]) << "pixel " << pixel;
    ASSERT_EQ(image->pixels[pixel * 4 + 3], 255) << "pixel " << pixel;
  }
}

// One pixel; odd sizes; a phone screenshot.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageFileRoundTrip, ::testing::Values(Size{1, 1}, Size{7, 3}, Size{540, 960}));

TEST_F(ImageFileTest, PixelsThatDoNotMatchTheSizeAreRefusedAndNothingIsWritten) {
  const std::string path = (folder / "shot.png").string();
  // 2 x 2 pixels need 12 bytes, so 11 and 13 miss by one on either side. For 0 x 1 the byte count
  // does match, which leaves the size itself as the reason to refuse.
  const struct {
    int width, height;
    size_t bytes;
  } kCases[] = {{2, 2, 11}, {2, 2, 13}, {0, 1, 0}, {1, -1, 3}};
  for (const auto& c : kCases) {
    std::string error;
    EXPECT_FALSE(ImageFile::WritePng(path, c.width, c.height, std::vector<uint8_t>(c.bytes), error))
        << c.width << "x" << c.height << " with " << c.bytes << " bytes";
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(ImageFileTest, AFileThatCannotBeWrittenOrReadIsNamed) {
  std::string error;
  const std::string unwritable = (folder / "missing-folder" / "shot.png").string();
  // The pixels are valid, three bytes for one pixel, so only the absent folder can make this fail.
  EXPECT_FALSE(ImageFile::WritePng(unwritable, 1, 1, {0, 0, 0}, error));
  EXPECT_NE(error.find(unwritable), std::string::npos) << error;

  error.clear();
  const std::string missing = (folder / "nothing.png").string();
  EXPECT_FALSE(ImageFile::Load(missing, error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
}

}  // namespace
