/*
 * Looks a glyph up by face, size, outline and character, and on a miss rasterises it, finds room
 * for it and uploads its pixels. Placement walks the areas in order, the shared one first, and
 * adds a page when none has room. Once that fails, a flag stops new glyphs until BeginFrame
 * empties the cache, so glyphs already handed out keep their pixels for the rest of the frame.
 */
#include "app/GlyphCache.h"

#include <algorithm>

namespace app {
namespace {

// Empty pixels between glyphs, so filtering never reads a neighbour.
constexpr int kGap = 1;

// Packs the four values into separate bit ranges: face 1, outline 2, size 24 and 'A' give
// 0x0102001800000041. The masks keep an outline or size from spilling into its neighbour's bits.
uint64_t GlyphKey(engine::ui::FontFace face, int rasterSize, int outline, char32_t codePoint) {
  return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(outline & 0xFF) << 48) |
         (static_cast<uint64_t>(rasterSize & 0xFFFF) << 32) | codePoint;
}

GlyphCache::Area NewPage() {
  GlyphCache::Area area;
  glGenTextures(1, &area.texture);
  glBindTexture(GL_TEXTURE_2D, area.texture);
  const std::vector<uint8_t> empty(static_cast<size_t>(GlyphCache::kPageSize) * GlyphCache::kPageSize * 4, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GlyphCache::kPageSize, GlyphCache::kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  area.textureSize = {GlyphCache::kPageSize, GlyphCache::kPageSize};
  area.rect = {0, 0, GlyphCache::kPageSize, GlyphCache::kPageSize};
  return area;
}

}  // namespace

// The shared area is stored with owned left false, so the destructor leaves its texture to whoever
// made it.
GlyphCache::GlyphCache(const TtfTextMeasurer& fonts, Area shared) : _fonts(fonts) {
  if (shared.texture && shared.rect.z > 0 && shared.rect.w > 0) _areas.push_back({shared});
}

GlyphCache::~GlyphCache() {
  for (Shelf& shelf : _areas) {
    if (shelf.owned) glDeleteTextures(1, &shelf.area.texture);
  }
}

// Pages stay allocated and are refilled from the top; pointers returned by Get are dead after
// this.
void GlyphCache::Clear() {
  _glyphs.clear();
  for (Shelf& shelf : _areas) shelf.x = shelf.y = shelf.height = 0;
  _full = false;
}

void GlyphCache::BeginFrame() {
  if (_full) Clear();
}

// Each glyph takes its size plus the gap. In a 1024-wide area, glyphs of 20 x 30 sit 21 apart, 48
// to a shelf; the 49th starts a new shelf 31 rows down.
bool GlyphCache::Place(int width, int height, size_t& index, glm::ivec2& at) {
  if (width + kGap > kPageSize || height + kGap > kPageSize) return false;
  // Ends only by returning: a fresh page has room for whatever passed the check above. Only owned
  // pages count towards the limit.
  for (size_t i = 0;; ++i) {
    if (i == _areas.size()) {
      const size_t owned =
          static_cast<size_t>(std::count_if(_areas.begin(), _areas.end(), [](const Shelf& s) { return s.owned; }));
      if (owned == kMostPages) return false;
      _areas.push_back({NewPage(), true});
    }
    // Taken after the push_back, which may move the vector's elements.
    Shelf& shelf = _areas[i];
    const glm::ivec4& rect = shelf.area.rect;
    if (shelf.x + width + kGap > rect.z) {  // the next shelf
      shelf.y += shelf.height;
      shelf.x = 0;
      shelf.height = 0;
    }
    if (shelf.y + height + kGap > rect.w || width + kGap > rect.z) continue;
    index = i;
    at = {rect.x + shelf.x, rect.y + shelf.y};
    shelf.x += width + kGap;
    shelf.height = std::max(shelf.height, height + kGap);
    return true;
  }
}

const GlyphCache::Glyph* GlyphCache::Get(engine::ui::FontFace face, int rasterSize, int outline, char32_t codePoint) {
  const uint64_t key = GlyphKey(face, rasterSize, outline, codePoint);
  // A glyph without ink is remembered with an empty size, so a space is rasterised once and then
  // answered with null from here.
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second.size.x > 0 ? &it->second : nullptr;
  if (_full) return nullptr;

  const TtfTextMeasurer::GlyphImage image = _fonts.Rasterise(face, rasterSize, outline, codePoint);
  ++_rasterised;
  Glyph glyph;
  if (image.width > 0) {
    size_t index = 0;
    glm::ivec2 at(0);
    if (!Place(image.width, image.height, index, at)) {
      // Nothing is stored for this glyph, so it is tried again after the cache has started over.
      _full = true;
      return nullptr;
    }
    const Area& area = _areas[index].area;
    std::vector<uint8_t> rgba(image.coverage.size() * 4);
    for (size_t i = 0; i < image.coverage.size(); ++i)
      std::fill_n(rgba.begin() + static_cast<long>(i * 4), 4, image.coverage[i]);
    glBindTexture(GL_TEXTURE_2D, area.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const glm::vec2 size(area.textureSize);
    glyph.texture = area.texture;
    glyph.uv = {at.x / size.x, at.y / size.y, (at.x + image.width) / size.x, (at.y + image.height) / size.y};
    glyph.offset = glm::vec2(image.offset);
    glyph.size = {static_cast<float>(image.width), static_cast<float>(image.height)};
  }
  // The map's elements keep their address when it grows, so the pointer holds until Clear.
  auto& stored = _glyphs.emplace(key, glyph).first->second;
  return stored.size.x > 0 ? &stored : nullptr;
}

}  // namespace app
