#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "app/TtfTextMeasurer.h"

namespace app {

// Glyphs rasterised once into texture areas: a label that changes every
// frame draws from here and renders nothing new. Glyphs are stored as
// premultiplied white (R = G = B = A = coverage), so the UI shader draws
// them exactly like sprites, and the first area can be the free rows of
// the sprite atlas's first page: text and images then share one texture
// and one draw. Areas fill shelf by shelf; when all are full the cache
// starts over at the next frame (glyphs handed out this frame stay valid
// until then). Needs a current GL context.
class GlyphCache {
 public:
  static constexpr int kPageSize = 1024;
  // Pages of its own, after the shared area.
  static constexpr int kMostPages = 3;

  // Part of a texture the cache may write glyphs into.
  struct Area {
    GLuint texture = 0;
    glm::ivec2 textureSize{0};
    glm::ivec4 rect{0};  // x, y, width, height
  };

  struct Glyph {
    GLuint texture = 0;
    glm::vec4 uv{0.0f};      // u0, v0, u1, v1
    glm::vec2 offset{0.0f};  // top-left from the pen point, raster pixels
    glm::vec2 size{0.0f};    // raster pixels
  };

  // `shared` (texture 0 for none) is used before pages of its own.
  GlyphCache(const TtfTextMeasurer& fonts, Area shared);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Null for a glyph without ink, or when every area is full this frame.
  const Glyph* Get(engine::ui::FontFace face, int rasterSize, int outline, char32_t codePoint);
  // Call once a frame before drawing: starts over when the areas ran full.
  void BeginFrame();

  size_t rasterisedCount() const { return _rasterised; }

 private:
  struct Shelf {
    Area area;
    bool owned = false;
    int x = 0, y = 0, height = 0;  // the open shelf, relative to the area
  };
  bool Place(int width, int height, size_t& area, glm::ivec2& at);
  void Clear();

  const TtfTextMeasurer& _fonts;
  std::vector<Shelf> _areas;
  std::unordered_map<uint64_t, Glyph> _glyphs;  // an empty size marks a glyph without ink
  bool _full = false;
  size_t _rasterised = 0;
};

}  // namespace app
