#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PngReader.h"
#include "RunProcess.h"
#include "VirtualDisplay.h"
#include "app/UiDemo.h"

// The UI renderer under a virtual X server: the sample screen is drawn
// over the market and read back from a screenshot, at places whose colour
// the draw list fixes (opaque panels, a fill, a half-transparent group,
// text cut by nested clips).
namespace {

namespace fs = std::filesystem;
using testing_support::PngImage;
using testing_support::RunProcess;

// Exit status when no window can be opened (no display, no GLES 3).
constexpr int kNoWindow = 4;

class UiRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A build without a window (the arm64 cross build) needs no display.
    if (!SHOPFRONT_TEST_HAS_WINDOW) GTEST_SKIP() << "this build has no window";
    if (!testing_support::VirtualDisplay::Available()) {
      GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
    }
    folder = fs::temp_directory_path() / ("shopfront_ui_render_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override { fs::remove_all(folder); }

  // The sample screen at `size`, as the window drew it; none (and the test
  // skipped) when this build has no window.
  std::optional<PngImage> Shot(glm::ivec2 size) {
    const fs::path shot = folder / "shot.png";
    const testing_support::VirtualDisplay display("1080x2400x24");
    EXPECT_TRUE(display.Ready()) << "Xvfb did not start";
    const auto result =
        RunProcess(display.Environment() + "SDL_AUDIODRIVER=dummy " + SHOPFRONT_BINARY + " --data-dir " +
                   (folder / "data").string() + " --frames 10 --ui-demo --width " + std::to_string(size.x) +
                   " --height " + std::to_string(size.y) + " --screenshot " + shot.string());
    if (result.exitCode == kNoWindow || result.errors.find("this build has no window") != std::string::npos) {
      return std::nullopt;
    }
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::ifstream file(shot, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    auto image = testing_support::DecodePng(bytes, error);
    EXPECT_TRUE(image) << error;
    return image;
  }

  fs::path folder;
};

glm::ivec3 Pixel(const PngImage& image, glm::vec2 at) {
  const uint8_t* p = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
  return {p[0], p[1], p[2]};
}

::testing::AssertionResult Near(const PngImage& image, glm::vec2 at, glm::ivec3 expected, int tolerance = 12) {
  const glm::ivec3 got = Pixel(image, at);
  const glm::ivec3 off = glm::abs(got - expected);
  if (off.x <= tolerance && off.y <= tolerance && off.z <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << at.x << ", " << at.y << ") is " << got.x << " " << got.y << " "
                                       << got.z << ", expected " << expected.x << " " << expected.y << " "
                                       << expected.z;
}

// Pixels in `rect` as dark as the body text (each channel below 150).
int DarkPixels(const PngImage& image, glm::vec4 rect) {
  int dark = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.w); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.z); ++x) {
      const glm::ivec3 p = Pixel(image, {x, y});
      dark += p.x < 150 && p.y < 150 && p.z < 150;
    }
  }
  return dark;
}

TEST_F(UiRenderTest, PanelsFillsAlphaAndClipsLandOnTheirPixels) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    const auto image = Shot(size);
    if (IsSkipped() || HasFailure()) return;
    if (!image) GTEST_SKIP() << "this build has no window";
    ASSERT_EQ(image->width, size.x);
    ASSERT_EQ(image->height, size.y);
    const app::UiDemo::Probes probes = app::UiDemo::ProbesFor(size);

    EXPECT_TRUE(Near(*image, probes.sheetInside, {255, 255, 255}, 4));
    EXPECT_TRUE(Near(*image, probes.barFilled, {0x36, 0xC4, 0x6B}));
    EXPECT_TRUE(Near(*image, probes.barEmpty, {0xE6, 0xEA, 0xF0}));
    // Black at half alpha over white.
    EXPECT_TRUE(Near(*image, probes.halfAlpha, {128, 128, 128}));
    EXPECT_TRUE(Near(*image, probes.placeholder, {255, 0, 217}, 20));

    // The long line shows inside its clip and stops at the clip's edge;
    // the nested clip stops the next line in the middle of the row.
    EXPECT_GT(DarkPixels(*image, probes.clippedLineBand), 40 * size.x / 540);
    EXPECT_EQ(DarkPixels(*image, probes.pastClip), 0);
    EXPECT_EQ(DarkPixels(*image, probes.pastNestedClip), 0);
    // Nothing of the list spills below its viewport onto the sheet.
    const glm::vec4 below(probes.clip.x, probes.clip.y + probes.clip.w + 2, probes.clip.z, 6);
    EXPECT_EQ(DarkPixels(*image, below), 0);
    EXPECT_TRUE(
        Near(*image, {probes.clip.x + probes.clip.z / 2, probes.clip.y + probes.clip.w + 4}, {255, 255, 255}, 4));
  }
}

}  // namespace
