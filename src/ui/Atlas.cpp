/*
 * Builds an index of PNG sprites and decides where each sits on which page, without decoding a
 * pixel. SetUpFolder collects the files, reads each size from its header, drops the ones it cannot
 * use and then calls Pack, which writes page and position back into spritesData. atlasDict holds
 * positions in that vector, so its entries must not be reordered or removed on their own.
 */
#include "ui/Atlas.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/PngHeader.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

namespace ui {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> PngFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".png") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the page layout and the winner among equal names
  // the same on every run over the same files.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

void Atlas::SetUp(const engine::Resources& resources) { SetUpFolder(resources.root() + "/Sprites"); }

void Atlas::SetUpFolder(const std::string& folder) {
  spritesData.clear();
  atlasDict.clear();
  const auto files = PngFiles(folder);
  if (files.empty()) engine::Log::Warning("#UI# no sprites in \"" + folder + "\": every image draws the placeholder");
  for (const fs::path& file : files) {
    std::string error;
    const auto size = PngHeader::ReadFileSize(file.string(), error);
    if (!size) {
      engine::Log::Error("#UI# sprite left out: " + error);
      continue;
    }
    // The padding counts on both sides: 2044 pixels still fit (2044 + 4 = 2048), 2045 do not. Pack
    // relies on this check, since a sprite too large for an empty page would keep its loop running
    // forever.
    if (size->x + 2 * kPadding > kPageSize || size->y + 2 * kPadding > kPageSize) {
      engine::Log::Error("#UI# sprite left out: \"" + file.string() + "\" is " + std::to_string(size->x) + "x" +
                         std::to_string(size->y) + " pixels, larger than an atlas page; scale it down");
      continue;
    }
    Sprite sprite;
    sprite.name = file.stem().string();
    sprite.file = file.string();
    sprite.rect = {0, 0, size->x, size->y};
    if (atlasDict.count(sprite.name)) {
      engine::Log::Warning("#UI# sprite \"" + sprite.file + "\" ignored: a sprite named \"" + sprite.name +
                           "\" was loaded before");
      continue;
    }
    atlasDict.emplace(sprite.name, spritesData.size());
    spritesData.push_back(std::move(sprite));
  }
  Pack();
}

// Fills one page after another: whatever does not fit a page goes on to
// the next one.
void Atlas::Pack() {
  _pageCount = 0;
  _pageHeights.clear();
  std::vector<stbrp_rect> waiting;
  for (size_t i = 0; i < spritesData.size(); ++i) {
    stbrp_rect rect{};
    // The id leads each packed rectangle back to its sprite, as later pages hold only the
    // leftovers.
    rect.id = static_cast<int>(i);
    rect.w = spritesData[i].rect.z + 2 * kPadding;
    rect.h = spritesData[i].rect.w + 2 * kPadding;
    waiting.push_back(rect);
  }
  std::vector<stbrp_node> nodes(kPageSize);
  while (!waiting.empty()) {
    stbrp_context context;
    stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    std::vector<stbrp_rect> left;
    int height = 0;
    for (const stbrp_rect& rect : waiting) {
      if (!rect.was_packed) {
        left.push_back(rect);
        continue;
      }
      Sprite& sprite = spritesData[static_cast<size_t>(rect.id)];
      sprite.page = _pageCount;
      // The slot includes the padding: a 100 x 50 sprite takes 104 x 54, and in a slot at 0, 0 its
      // own pixels start at 2, 2.
      sprite.rect.x = rect.x + kPadding;
      sprite.rect.y = rect.y + kPadding;
      height = std::max(height, rect.y + rect.h);
    }
    _pageHeights.push_back(height);
    ++_pageCount;
    waiting = std::move(left);
  }
}

// The pointer leads into spritesData and is good only until the next SetUp or SetUpFolder.
const Sprite* Atlas::GetSprite(std::string_view name) const {
  const auto it = atlasDict.find(std::string(name));
  return it == atlasDict.end() ? nullptr : &spritesData[it->second];
}

}  // namespace ui
