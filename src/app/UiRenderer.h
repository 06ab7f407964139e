#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/GlProgram.h"
#include "app/GlyphCache.h"
#include "engine/ui/UiDrawList.h"

namespace ui {
class Atlas;
struct Sprite;
}  // namespace ui

namespace app {

class TtfTextMeasurer;

// Draws the UI's draw list over the world in a few draw calls: every
// command becomes quads in one vertex stream, and a new draw starts only
// where the scissor, the texture or the program changes. Panels (rounded
// corners, rim, soft shadow) and plain rectangles are a signed distance in
// one program; images from the atlas pages (tint, 9-slice, horizontal and
// radial fills, cut as geometry) and text from the glyph cache are texels
// in the other. Each program is one short path: the software renderer pays
// for every instruction of every pixel, so a panel's pixels never sample a
// texture. Each command's transform is applied to its corners, so rotated
// and scaled objects draw where they are hit.
// Needs a current GL context and SDL_ttf initialised.
class UiRenderer {
 public:
  // Uploads the atlas's pages (decoding the sprite files); a file that
  // cannot be read is logged and its sprite draws the placeholder. Throws
  // std::runtime_error when the shaders do not build. Both references
  // must outlive the renderer.
  UiRenderer(const ui::Atlas& atlas, const TtfTextMeasurer& fonts);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Draws `list` in painter's order over whatever is in the frame buffer,
  // on a screen of `screen` drawable pixels. Leaves depth, stencil, cull
  // and blending off, the scissor off.
  void Draw(const engine::ui::UiDrawList& list, glm::ivec2 screen);

  // Before the world is drawn: writes the nearest depth where `list` will
  // cover the screen with opaque colour (the insides of opaque panels and
  // plain rectangles, within their clips), so the world's fragments there,
  // which the interface paints over anyway, fail the depth test and cost
  // the software renderer nothing. Draws no colour; leaves the depth test
  // on and blending, culling and the scissor off.
  void DrawOccluders(const engine::ui::UiDrawList& list, glm::ivec2 screen);
  // A screen rectangle (x, y, w, h, whole pixels) that the command at
  // `command` in the list paints with opaque colour.
  struct Occluder {
    size_t command = 0;
    glm::vec4 rect{0.0f};
  };
  // Of a sprite whose middle is opaque: its size and the rectangle of
  // opaque texels around its middle (x, y, w, h), in sprite pixels.
  struct OpaqueSprite {
    glm::vec2 size{0.0f};
    glm::vec4 inside{0.0f};
  };
  using OpaqueInsides = std::unordered_map<std::string, OpaqueSprite>;
  // Images of these sprites (unfilled, stretched or 9-sliced) cover where
  // their opaque texels land.
  static std::vector<Occluder> Occluders(const engine::ui::UiDrawList& list, glm::ivec2 screen,
                                         const OpaqueInsides& sprites = {});
  // The atlas's sprites with an opaque middle, found while uploading.
  const OpaqueInsides& opaqueInsides() const { return _opaqueInsides; }
  // Quads at least this large (screen pixels) leave out the parts that a
  // later command covers with opaque colour (the menus' dimmed backdrop
  // under their cards): those pixels are painted over anyway.
  static constexpr float kSplitArea = 4096.0f;
  // A sprite's opaque texels cover only where they span at least this
  // many screen pixels.
  static constexpr float kSpriteOccluderArea = 32768.0f;

  // Of the last Draw: the draw calls it made and the quads it drew.
  int drawCalls() const { return _drawCalls; }
  size_t quads() const { return _vertices.size() / 4; }
  const GlyphCache& glyphs() const { return *_glyphs; }

 private:
  struct Vertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;        // texture coordinates
    glm::vec2 local;     // local pixels from the rounded box's centre
    glm::vec4 shape;     // the rounded box: half size, corner radius, rim width
    float softness;      // the edge's ramp in pixels: 0 crisp, twice the blur for a shadow
    uint8_t color[4];
    uint8_t rim[4];
  };
  struct Corner {
    glm::vec2 position;  // local pixels, before the command's transform
    glm::vec2 uv;
    glm::vec2 local{0.0f};
  };
  // The rounded box a quad's pixels are cut by; the default cuts nothing.
  struct Shape {
    glm::vec4 box{1e4f, 1e4f, 0.0f, 0.0f};
    float softness = 0.0f;
  };
  struct Batch {
    GLuint texture = 0;
    bool clipped = false;
    glm::ivec4 scissor{0};
    size_t firstQuad = 0, quadCount = 0;
  };

  void UploadPages();
  // The screen rectangle (before `toScreen`) of an image command's opaque
  // texels; false when it has none that surely cover.
  static bool SpriteInside(const engine::ui::UiDrawCommand& command, const OpaqueInsides& sprites, glm::vec4& rect);
  // Corners of a rectangle of a rounded box, local coordinates from its
  // centre, reading the white texel.
  static void BoxPart(Corner (&corners)[4], const glm::vec4& part, glm::vec2 centre, glm::vec2 whiteUv);
  void Panel(const engine::ui::UiDrawCommand& command);
  void Shadow(const engine::ui::UiDrawCommand& command, float radius, glm::vec2 offset, float blur, bool opaque);
  void Image(const engine::ui::UiDrawCommand& command);
  void RadialFill(const engine::ui::UiDrawCommand& command, const glm::vec4& rect, const glm::vec4& uvRect,
                  float amount, const glm::vec4& tint, GLuint texture);
  void Text(const engine::ui::UiDrawCommand& command);
  void TextPass(const engine::ui::UiDrawCommand& command, int raster, int outline, glm::vec2 shift,
                const glm::vec4& color);
  void PushClip(const glm::vec4& clip);
  void PopClip();
  // Adds a quad (corners top-left, top-right, bottom-right, bottom-left)
  // drawn with `texture` bound, or cut by `shape` for texture 0.
  void Quad(const glm::mat3& toScreen, const Corner (&corners)[4], const Shape& shape, const glm::vec4& color,
            const glm::vec4& rim, GLuint texture);
  Batch& BatchFor(GLuint texture);
  // The parts of a screen rectangle that no later opaque command covers;
  // none (draw it whole) when nothing covers it or it is no large
  // axis-aligned rectangle.
  std::vector<glm::vec4> Uncovered(const glm::vec2 (&at)[4]) const;

  const ui::Atlas& _atlas;
  const TtfTextMeasurer& _fonts;
  std::unique_ptr<GlyphCache> _glyphs;  // after the pages, whose free rows it fills
  std::unique_ptr<GlProgram> _texturedProgram, _shapeProgram;
  GLint _texturedScreen = -1, _sampler = -1, _shapeScreen = -1;
  std::unique_ptr<GlProgram> _occluderProgram;
  GLint _occluderScreen = -1;
  GLuint _occluderArray = 0, _occluderBuffer = 0;
  GLuint _array = 0, _vertexBuffer = 0, _indexBuffer = 0;
  size_t _indexQuads = 0;
  std::vector<GLuint> _pages;
  std::vector<glm::vec2> _pageSizes;
  glm::vec2 _whiteUv{0.0f};                     // a white texel of the first page, for the solid shapes
  std::unordered_set<std::string> _unreadable;  // sprites whose file could not be decoded
  OpaqueInsides _opaqueInsides;
  std::unordered_set<std::string> _reportedMissing;
  std::vector<glm::ivec4> _clips;    // screen rectangles, x y w h, intersected
  std::vector<Occluder> _occluders;  // of the list being drawn
  size_t _command = 0;               // the command being turned into quads
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  glm::ivec2 _screenSize{0};
  int _drawCalls = 0;
};

}  // namespace app
