/*
 * Packs folders of small made-up PNG files into a ui::Atlas and checks which sprites it keeps,
 * where it puts them and what it logs. For each test the fixture makes an empty temporary folder
 * and collects the log in a string; WriteSprite fills the folder, and SetUpFolder then reads it.
 * The last test leaves the folder out and hands byte vectors straight to PngHeader::ReadSize.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "ui/Atlas.h"
#include "ui/PngHeader.h"

namespace {

namespace fs = std::filesystem;

// The atlas reads only a PNG's header, so a signature and an IHDR chunk
// make a sprite of any size.
std::vector<uint8_t> PngHeaderBytes(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t value : {width, height}) {
    // Highest byte first: a width of 136 becomes 0, 0, 0, 136, and 70000 becomes 0, 1, 17, 112.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
  // Nothing follows these five bytes, so a whole file is 16 + 8 + 5 = 29 bytes.
  bytes.insert(bytes.end(), {8, 6, 0, 0, 0});
  return bytes;
}

class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test runs going on at the same time out of each
    // other's folders.
    folder = fs::temp_directory_path() / ("shopfront_atlas_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    previousSink =
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { log += std::string(line) + "\n"; });
  }
  void TearDown() override {
    // The sink writes into this fixture's string, so it must be replaced before the fixture is
    // destroyed.
    engine::Log::SetSink(previousSink);
    fs::remove_all(folder);
  }

  void WriteSprite(const std::string& relative, uint32_t width, uint32_t height) const {
    const fs::path path = folder / relative;
    fs::create_directories(path.parent_path());
    const auto bytes = PngHeaderBytes(width, height);
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the atlas reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path folder;
  std::string log;
  engine::Log::Sink previousSink;
};

TEST_F(AtlasTest, TheFirstSpriteOfANameInPathOrderStays) {
  WriteSprite("a_icons/coin.png", 10, 20);
  WriteSprite("b_shapes/coin.png", 30, 40);
  WriteSprite("star.png", 8, 8);
  ui::Atlas atlas;
  atlas.SetUpFolder(folder.string());

  const ui::Sprite* coin = atlas.GetSprite("coin");
  ASSERT_NE(coin, nullptr);
  // In a sprite's rect, x and y are the position, z the width and w the height. The 10 x 20 coin
  // comes from a_icons, which sorts before b_shapes.
  EXPECT_EQ(coin->rect.z, 10);
  EXPECT_EQ(coin->rect.w, 20);
  EXPECT_NE(coin->file.find("a_icons"), std::string::npos);
  EXPECT_EQ(atlas.spritesData.size(), 2u);
  EXPECT_NE(log.find("b_shapes/coin.png"), std::string::npos) << log;
  EXPECT_NE(atlas.GetSprite("star"), nullptr);
  EXPECT_EQ(atlas.GetSprite("moon"), nullptr);
  // A sprite's name is the file name without folder or extension.
  EXPECT_EQ(atlas.GetSprite("star.png"), nullptr);
}

TEST_F(AtlasTest, BrokenAndOversizedFilesAreLeftOutAndNamed) {
  WriteSprite("fine.png", 16, 16);
  WriteSprite("huge.png", 2048, 16);  // no room for the padding
  std::ofstream(folder / "text.png") << "not an image at all";
  std::ofstream(folder / "notes.txt") << "ignored: not a PNG name";
  ui::Atlas atlas;
  atlas.SetUpFolder(folder.string());

  EXPECT_NE(atlas.GetSprite("fine"), nullptr);
  EXPECT_EQ(atlas.GetSprite("huge"), nullptr);
  EXPECT_EQ(atlas.GetSprite("text"), nullptr);
  EXPECT_EQ(atlas.GetSprite("notes"), nullptr);
  EXPECT_NE(log.find("huge.png\" is 2048x16 pixels"), std::string::npos) << log;
  EXPECT_NE(log.find("text.png\": not a PNG image"), std::string::npos) << log;
}

TEST_F(AtlasTest, SpritesThatDoNotFitOnePageGoOnTheNextWithoutOverlapping) {
  // Four 1000 x 1000 sprites fill a 2048 page (two by two with padding);
  // the fifth needs a second page.
  for (int i = 0; i < 5; ++i) WriteSprite("big" + std::to_string(i) + ".png", 1000, 1000);
  // Widths run from 20 to 59, so the small sprites differ in size, and they still fit beside the
  // big ones on the two pages.
  for (int i = 0; i < 40; ++i) WriteSprite("small" + std::to_string(i) + ".png", 20 + i, 30);
  ui::Atlas atlas;
  atlas.SetUpFolder(folder.string());

  ASSERT_EQ(atlas.spritesData.size(), 45u);
  EXPECT_EQ(atlas.pageCount(), 2);
  ASSERT_EQ(atlas.pageHeights().size(), 2u);
  for (const ui::Sprite& a : atlas.spritesData) {
    EXPECT_GE(a.rect.x, ui::Atlas::kPadding) << a.name;
    EXPECT_GE(a.rect.y, ui::Atlas::kPadding) << a.name;
    EXPECT_LE(a.rect.x + a.rect.z + ui::Atlas::kPadding, ui::Atlas::kPageSize) << a.name;
    // The lower edge is checked against the page's own height and not kPageSize, because a page
    // may be shorter than it is wide.
    EXPECT_LE(a.rect.y + a.rect.w + ui::Atlas::kPadding, atlas.pageHeights()[static_cast<size_t>(a.page)]) << a.name;
    for (const ui::Sprite& b : atlas.spritesData) {
      if (&a == &b || a.page != b.page) continue;
      // Two sprites are apart if, along x or y, one ends at least kPadding before the other
      // begins. One such side is enough: sprites in one row share their y range and differ in x.
      const bool apart = a.rect.x + a.rect.z + ui::Atlas::kPadding <= b.rect.x ||
                         b.rect.x + b.rect.z + ui::Atlas::kPadding <= a.rect.x ||
                         a.rect.y + a.rect.w + ui::Atlas::kPadding <= b.rect.y ||
                         b.rect.y + b.rect.w + ui::Atlas::kPadding <= a.rect.y;
      EXPECT_TRUE(apart) << a.name << " touches " << b.name;
    }
  }
}

TEST_F(AtlasTest, AMissingFolderLeavesAnEmptyAtlasAndSaysSo) {
  ui::Atlas atlas;
  atlas.SetUpFolder((folder / "nowhere").string());
  EXPECT_TRUE(atlas.spritesData.empty());
  EXPECT_EQ(atlas.pageCount(), 0);
  EXPECT_NE(log.find("no sprites"), std::string::npos) << log;
}

TEST(PngHeaderTest, ReadsTheSizeAndRejectsWhatIsNotAnImage) {
  struct Case {
    std::vector<uint8_t> bytes;
    bool ok;
    glm::ivec2 size;
    std::string error;
  };
  // Takes the bytes by value, so the caller's header stays as it was. The four letters of the
  // chunk type start at offset 12.
  auto withType = [](std::vector<uint8_t> bytes, const char* type) {
    std::copy(type, type + 4, bytes.begin() + 12);
    return bytes;
  };
  std::vector<uint8_t> cutShort = PngHeaderBytes(4, 4);
  // Twenty bytes end right after the width, so the height is missing.
  cutShort.resize(20);
  // The sizes test both ends of the range: 0 is refused, 65536 is still accepted and 70000 is not.
  // For a refused case the text is a part of the message to look for.
  const std::vector<Case> cases = {
      {PngHeaderBytes(136, 128), true, {136, 128}, ""},
      {PngHeaderBytes(1, 65536), true, {1, 65536}, ""},
      {PngHeaderBytes(0, 5), false, {}, "is 0x5 pixels"},
      {PngHeaderBytes(70000, 5), false, {}, "is 70000x5 pixels"},
      {withType(PngHeaderBytes(4, 4), "IDAT"), false, {}, "no IHDR"},
      {cutShort, false, {}, "not a PNG"},
      {{'G', 'I', 'F', '8', '9', 'a'}, false, {}, "not a PNG"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto size = ui::PngHeader::ReadSize(c.bytes, error);
    // Stops the test on a mismatch, since the size is dereferenced below.
    ASSERT_EQ(size.has_value(), c.ok) << error;
    if (c.ok)
      EXPECT_EQ(*size, c.size);
    else
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
