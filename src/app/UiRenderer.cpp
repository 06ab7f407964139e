#include "app/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/ImageFile.h"
#include "app/TtfTextMeasurer.h"
#include "engine/Log.h"
#include "ui/Atlas.h"

namespace app {
namespace {

using engine::ui::FillMethod;
using engine::ui::UiDrawCommand;

// Rows of the first page kept for glyphs, below the sprites.
constexpr int kGlyphRows = 1024;
// The white block every page starts its free rows with (texel centre used).
constexpr int kWhiteBlock = 4;

const char* kUiVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aSoftness;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aRim;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
flat out vec4 vShape;
flat out float vSoftness;
flat out vec4 vColor;
flat out vec4 vRim;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vShape = aShape;
  vSoftness = aSoftness;
  vColor = aColor;
  vRim = aRim;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// A quad is either a texel times a colour (images and glyphs) or a colour
// cut by a rounded box (panels, shadows, plain rectangles), each with a
// program of its own: the software renderer runs every instruction of a
// shader for every pixel, branches or not, and a texture lookup costs it
// more than the whole rounded box, so the large panels never sample and
// the glyphs never cut. The shape and colours are the same at all four
// corners, so they are flat. Colours leave premultiplied (blending is ONE,
// ONE_MINUS_SRC_ALPHA), as the pages are, so filtering makes no dark
// fringes.
const char* kUiTexturedFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a); }
)";

const char* kUiShapeFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vLocal;
flat in vec4 vShape;
flat in float vSoftness;
flat in vec4 vColor;
flat in vec4 vRim;
out vec4 fragColor;
void main() {
  vec2 q = abs(vLocal) - vShape.xy + vShape.z;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  float ramp = max(max(fwidth(d), vSoftness), 1e-3);
  float cover = clamp(0.5 - d / ramp, 0.0, 1.0);
  float inner = clamp(0.5 - (d + vShape.w) / ramp, 0.0, 1.0);
  vec4 c = mix(vRim, vColor, inner);
  fragColor = vec4(c.rgb * c.a, c.a) * cover;
}
)";

// Depth only: the colour is masked off.
const char* kOccluderVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
void main() {
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, -1.0, 1.0);
}
)";
const char* kOccluderFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

// Below this a colour's alpha does not round to a fully opaque byte.
constexpr float kOpaqueAlpha = 1.0f - 0.5f / 255.0f;

void ToBytes(const glm::vec4& color, uint8_t (&bytes)[4]) {
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(color[i], 0.0f, 1.0f) * 255.0f));
  }
}

glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
  color.a *= alpha;
  return color;
}

glm::ivec4 Intersect(const glm::ivec4& a, const glm::ivec4& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// How many screen pixels one local pixel covers (the transform's uniform
// scale; a stretched object takes the mean).
float ScreenScale(const glm::mat3& toScreen) {
  return std::sqrt(std::abs(toScreen[0][0] * toScreen[1][1] - toScreen[0][1] * toScreen[1][0]));
}

// The largest run of whole opaque texels around the sprite's middle, as a
// rectangle of sprite pixels (x, y, w, h), shrunk until every texel in it
// is opaque; empty when there is none.
glm::ivec4 OpaqueInside(const ImageFile::Rgba& image) {
  const auto opaque = [&](int x, int y) {
    return image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3] ==
           255;
  };
  const int midX = image.width / 2, midY = image.height / 2;
  if (image.width <= 0 || image.height <= 0 || !opaque(midX, midY)) return glm::ivec4(0);
  int x0 = midX, x1 = midX + 1, y0 = midY, y1 = midY + 1;
  while (x0 > 0 && opaque(x0 - 1, midY)) --x0;
  while (x1 < image.width && opaque(x1, midY)) ++x1;
  while (y0 > 0 && opaque(midX, y0 - 1)) --y0;
  while (y1 < image.height && opaque(midX, y1)) ++y1;
  const auto allOpaque = [&] {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (!opaque(x, y)) return false;
      }
    }
    return true;
  };
  while (x1 - x0 > 0 && y1 - y0 > 0 && !allOpaque()) {
    x0 = std::min(x0 + 1, midX), x1 = std::max(x1 - 1, midX + 1);
    y0 = std::min(y0 + 1, midY), y1 = std::max(y1 - 1, midY + 1);
    if (x0 == midX && x1 == midX + 1 && y0 == midY && y1 == midY + 1) break;
  }
  return allOpaque() ? glm::ivec4(x0, y0, x1 - x0, y1 - y0) : glm::ivec4(0);
}

// Where a sprite coordinate `u` (of `size`) lands along one axis of an image
// drawn from `from` over `length`: the borders (`low`, `high`, times
// `shrink`) keep their size and the middle stretches, as Image cuts it.
float SlicedCoordinate(float u, float size, float low, float high, float from, float length, float shrink) {
  if (u <= low) return from + u * shrink;
  if (u >= size - high) return from + length - (size - u) * shrink;
  const float a = from + low * shrink, b = from + length - high * shrink;
  return a + (u - low) / std::max(size - low - high, 1e-3f) * (b - a);
}

// Decodes the sprite's file into its place on the page, premultiplied.
bool CopySprite(const ui::Sprite& sprite, int pageWidth, std::vector<uint8_t>& page, glm::ivec4& opaqueInside,
                std::string& error) {
  const std::optional<ImageFile::Rgba> image = ImageFile::Load(sprite.file, error);
  if (!image) return false;
  if (image->width != sprite.rect.z || image->height != sprite.rect.w) {
    error = "\"" + sprite.file + "\" changed size while the game was starting";
    return false;
  }
  const ImageFile::Rgba& pixels = *image;
  opaqueInside = OpaqueInside(pixels);
  for (int y = 0; y < pixels.height; ++y) {
    const uint8_t* from = pixels.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width) * 4;
    uint8_t* to = page.data() + (static_cast<size_t>(sprite.rect.y + y) * static_cast<size_t>(pageWidth) +
                                 static_cast<size_t>(sprite.rect.x)) *
                                    4;
    for (int x = 0; x < pixels.width; ++x, from += 4, to += 4) {
      const unsigned alpha = from[3];
      for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>((from[c] * alpha + 127) / 255);
      to[3] = from[3];
    }
  }
  return true;
}

}  // namespace

UiRenderer::UiRenderer(const ui::Atlas& atlas, const TtfTextMeasurer& fonts) : _atlas(atlas), _fonts(fonts) {
  _texturedProgram = std::make_unique<GlProgram>(kUiVertexShader, kUiTexturedFragmentShader, "UI images");
  _texturedScreen = _texturedProgram->Uniform("uScreen");
  _sampler = _texturedProgram->Uniform("uTexture");
  _shapeProgram = std::make_unique<GlProgram>(kUiVertexShader, kUiShapeFragmentShader, "UI shapes");
  _shapeScreen = _shapeProgram->Uniform("uScreen");
  _occluderProgram = std::make_unique<GlProgram>(kOccluderVertexShader, kOccluderFragmentShader, "UI occluder");
  _occluderScreen = _occluderProgram->Uniform("uScreen");
  glGenVertexArrays(1, &_occluderArray);
  glGenBuffers(1, &_occluderBuffer);
  glBindVertexArray(_occluderArray);
  glBindBuffer(GL_ARRAY_BUFFER, _occluderBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);

  glGenVertexArrays(1, &_array);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  const auto floats = [&](GLuint location, GLint count, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, at(offset));
  };
  floats(0, 2, offsetof(Vertex, position));
  floats(1, 2, offsetof(Vertex, uv));
  floats(2, 2, offsetof(Vertex, local));
  floats(3, 4, offsetof(Vertex, shape));
  floats(4, 1, offsetof(Vertex, softness));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, rim)));
  glBindVertexArray(0);

  UploadPages();
}

UiRenderer::~UiRenderer() {
  _glyphs.reset();
  if (!_pages.empty()) glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteVertexArrays(1, &_array);
  glDeleteBuffers(1, &_occluderBuffer);
  glDeleteVertexArrays(1, &_occluderArray);
}

std::vector<UiRenderer::Occluder> UiRenderer::Occluders(const engine::ui::UiDrawList& list, glm::ivec2 screen,
                                                        const OpaqueInsides& sprites) {
  std::vector<Occluder> rects;
  std::vector<glm::vec4> clips = {{0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)}};
  const auto intersect = [](const glm::vec4& a, const glm::vec4& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return glm::vec4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
  };
  for (size_t index = 0; index < list.commands.size(); ++index) {
    const UiDrawCommand& command = list.commands[index];
    if (command.kind == UiDrawCommand::Kind::PushClip) {
      // Scissors are whole pixels around the clip; inside it is safe.
      clips.push_back(intersect(command.clip, clips.back()));
      continue;
    }
    if (command.kind == UiDrawCommand::Kind::PopClip) {
      if (clips.size() > 1) clips.pop_back();
      continue;
    }
    const glm::mat3& m = command.toScreen;
    // Only unrotated, unmirrored ones: their screen box is their outline.
    if (m[0][1] != 0 || m[1][0] != 0 || m[0][0] <= 0 || m[1][1] <= 0 || command.alpha < kOpaqueAlpha) continue;
    float inset = 0;
    glm::vec4 rect = command.rect;
    const bool sprite = command.kind == UiDrawCommand::Kind::Image && !command.image.sprite.empty();
    if (sprite) {
      if (!SpriteInside(command, sprites, rect)) continue;
    } else if (command.kind == UiDrawCommand::Kind::Panel) {
      const engine::ui::UiPanelCommand& panel = command.panel;
      if (panel.color.a < kOpaqueAlpha) continue;
      // Past the rounded corners, the rim and a pixel of anti-aliasing the
      // panel's own colour covers every pixel.
      inset = panel.cornerRadius + std::max(0.0f, panel.rimWidth) + 2.0f;
    } else if (command.kind == UiDrawCommand::Kind::Image) {
      // A plain rectangle (no fill).
      const engine::ui::UiImageCommand& image = command.image;
      if (image.fill != FillMethod::None || image.tint.a < kOpaqueAlpha) continue;
      inset = 1.0f;
    } else {
      continue;
    }
    const glm::vec2 from = glm::vec2(m * glm::vec3(rect.x, rect.y, 1.0f));
    const glm::vec2 size = glm::vec2(rect.z * m[0][0], rect.w * m[1][1]);
    const glm::vec4 inside(from.x + inset, from.y + inset, size.x - 2 * inset, size.y - 2 * inset);
    if (inside.z <= 0 || inside.w <= 0) continue;
    const glm::vec4 visible = intersect(inside, clips.back());
    // Whole pixels inside, so what is left out around it meets it exactly.
    const float x0 = std::ceil(visible.x), y0 = std::ceil(visible.y);
    const float x1 = std::floor(visible.x + visible.z), y1 = std::floor(visible.y + visible.w);
    if (x1 <= x0 || y1 <= y0) continue;
    // Each cut costs the software renderer the pixel blocks along its
    // edges twice; only a large sprite (a menu's header, not an icon)
    // spares more than that.
    if (sprite && (x1 - x0) * (y1 - y0) < kSpriteOccluderArea) continue;
    rects.push_back({index, {x0, y0, x1 - x0, y1 - y0}});
  }
  return rects;
}

bool UiRenderer::SpriteInside(const UiDrawCommand& command, const OpaqueInsides& sprites, glm::vec4& rect) {
  const engine::ui::UiImageCommand& image = command.image;
  if (image.fill != FillMethod::None || image.preserveAspect || image.tint.a < kOpaqueAlpha) return false;
  const auto found = sprites.find(image.sprite);
  if (found == sprites.end()) return false;
  const glm::vec2 sprite = found->second.size;
  const glm::vec4 inside = found->second.inside;
  if (command.rect.z <= 0 || command.rect.w <= 0) return false;
  // As Image slices it: borders (left, bottom, right, top) shrink together
  // when the rectangle is smaller than they are.
  const glm::vec4 border = glm::max(image.border, glm::vec4(0.0f));
  const bool sliced = (border.x + border.y + border.z + border.w) > 0;
  const glm::vec4 low(border.x, border.w, 0, 0), high(border.z, border.y, 0, 0);
  const float shrink = sliced ? std::min({1.0f, command.rect.z / std::max(border.x + border.z, 1e-3f),
                                          command.rect.w / std::max(border.y + border.w, 1e-3f)})
                              : 1.0f;
  // Half a texel in, where bilinear filtering reads opaque texels only.
  const float u0 = inside.x + 0.5f, u1 = inside.x + inside.z - 0.5f;
  const float v0 = inside.y + 0.5f, v1 = inside.y + inside.w - 0.5f;
  if (u1 <= u0 || v1 <= v0) return false;
  const glm::vec4& r = command.rect;
  const float x0 = SlicedCoordinate(u0, sprite.x, low.x, high.x, r.x, r.z, shrink);
  const float x1 = SlicedCoordinate(u1, sprite.x, low.x, high.x, r.x, r.z, shrink);
  const float y0 = SlicedCoordinate(v0, sprite.y, low.y, high.y, r.y, r.w, shrink);
  const float y1 = SlicedCoordinate(v1, sprite.y, low.y, high.y, r.y, r.w, shrink);
  rect = {x0, y0, x1 - x0, y1 - y0};
  return rect.z > 0 && rect.w > 0;
}

void UiRenderer::DrawOccluders(const engine::ui::UiDrawList& list, glm::ivec2 screen) {
  const std::vector<Occluder> rects = Occluders(list, screen, _opaqueInsides);
  if (rects.empty()) return;
  std::vector<glm::vec2> corners;
  corners.reserve(rects.size() * 6);
  for (const Occluder& occluder : rects) {
    const glm::vec4& r = occluder.rect;
    const glm::vec2 a(r.x, r.y), b(r.x + r.z, r.y), c(r.x + r.z, r.y + r.w), d(r.x, r.y + r.w);
    corners.insert(corners.end(), {a, b, c, a, c, d});
  }
  _occluderProgram->Use();
  glUniform2f(_occluderScreen, static_cast<float>(screen.x), static_cast<float>(screen.y));
  glBindVertexArray(_occluderArray);
  glBindBuffer(GL_ARRAY_BUFFER, _occluderBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)), corners.data(),
               GL_STREAM_DRAW);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glBindVertexArray(0);
}

// Each page holds its sprites; the first one then a white block for the
// solid shapes and, below, the rows kept for glyphs. There is always a
// first page, even without sprites.
void UiRenderer::UploadPages() {
  const int pageCount = std::max(1, _atlas.pageCount());
  const int width = ui::Atlas::kPageSize;
  GlyphCache::Area glyphArea;
  for (int page = 0; page < pageCount; ++page) {
    const int used = page < _atlas.pageCount() ? _atlas.pageHeights()[static_cast<size_t>(page)] : 0;
    int height = used;
    if (page == 0) {
      const int whiteRow = std::min(used, ui::Atlas::kPageSize - kWhiteBlock);
      const int glyphRows = std::min(kGlyphRows, ui::Atlas::kPageSize - whiteRow - kWhiteBlock - 1);
      height = whiteRow + kWhiteBlock + (glyphRows > 0 ? glyphRows + 1 : 0);
      _whiteUv = {kWhiteBlock / 2.0f / static_cast<float>(width),
                  (whiteRow + kWhiteBlock / 2.0f) / static_cast<float>(height)};
      if (glyphRows > 0) glyphArea.rect = {0, whiteRow + kWhiteBlock + 1, width, glyphRows};
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (const ui::Sprite& sprite : _atlas.spritesData) {
      if (sprite.page != page) continue;
      std::string error;
      glm::ivec4 inside(0);
      if (CopySprite(sprite, width, pixels, inside, error)) {
        if (inside.z > 0 && inside.w > 0) {
          _opaqueInsides[sprite.name] = {glm::vec2(sprite.rect.z, sprite.rect.w), glm::vec4(inside)};
        }
      } else {
        engine::Log::Error("#UI# " + error + "; the sprite \"" + sprite.name + "\" draws the placeholder");
        _unreadable.insert(sprite.name);
      }
    }
    if (page == 0) {
      const int whiteRow = std::min(used, ui::Atlas::kPageSize - kWhiteBlock);
      for (int y = whiteRow; y < whiteRow + kWhiteBlock; ++y) {
        std::fill_n(pixels.begin() + static_cast<long>(static_cast<size_t>(y) * static_cast<size_t>(width) * 4),
                    kWhiteBlock * 4, uint8_t{255});
      }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // No mipmaps: glyphs are added to the first page while playing, and a
    // bilinear read is what the software renderer affords.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _pages.push_back(texture);
    _pageSizes.emplace_back(static_cast<float>(width), static_cast<float>(height));
    if (page == 0 && glyphArea.rect.w > 0) {
      glyphArea.texture = texture;
      glyphArea.textureSize = {width, height};
    }
  }
  _glyphs = std::make_unique<GlyphCache>(_fonts, glyphArea);
}

UiRenderer::Batch& UiRenderer::BatchFor(GLuint texture) {
  const bool clipped = !_clips.empty();
  const glm::ivec4 scissor = clipped ? _clips.back() : glm::ivec4(0);
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    const bool sameClip = last.clipped == clipped && (!clipped || last.scissor == scissor);
    if (sameClip && last.texture == texture) return last;
  }
  Batch batch;
  batch.texture = texture;
  batch.clipped = clipped;
  batch.scissor = scissor;
  batch.firstQuad = _vertices.size() / 4;
  _batches.push_back(batch);
  return _batches.back();
}

void UiRenderer::Quad(const glm::mat3& toScreen, const Corner (&corners)[4], const Shape& shape, const glm::vec4& color,
                      const glm::vec4& rim, GLuint texture) {
  if (!_clips.empty() && (_clips.back().z == 0 || _clips.back().w == 0)) return;  // clipped away entirely
  Vertex vertex;
  ToBytes(color, vertex.color);
  ToBytes(rim, vertex.rim);
  vertex.shape = shape.box;
  vertex.softness = shape.softness;
  glm::vec2 at[4];
  for (int i = 0; i < 4; ++i) at[i] = glm::vec2(toScreen * glm::vec3(corners[i].position, 1.0f));
  const std::vector<glm::vec4> pieces = Uncovered(at);
  if (pieces.empty()) {
    ++BatchFor(texture).quadCount;
    for (int i = 0; i < 4; ++i) {
      vertex.position = at[i];
      vertex.uv = corners[i].uv;
      vertex.local = corners[i].local;
      _vertices.push_back(vertex);
    }
    return;
  }
  // An axis-aligned rectangle: its coordinates run linearly along x and y.
  const glm::vec2 size = at[2] - at[0];
  for (const glm::vec4& piece : pieces) {
    ++BatchFor(texture).quadCount;
    const glm::vec2 points[4] = {{piece.x, piece.y},
                                 {piece.x + piece.z, piece.y},
                                 {piece.x + piece.z, piece.y + piece.w},
                                 {piece.x, piece.y + piece.w}};
    for (const glm::vec2& point : points) {
      const glm::vec2 t = (point - at[0]) / size;
      vertex.position = point;
      vertex.uv = corners[0].uv + t.x * (corners[1].uv - corners[0].uv) + t.y * (corners[3].uv - corners[0].uv);
      vertex.local =
          corners[0].local + t.x * (corners[1].local - corners[0].local) + t.y * (corners[3].local - corners[0].local);
      _vertices.push_back(vertex);
    }
  }
}

std::vector<glm::vec4> UiRenderer::Uncovered(const glm::vec2 (&at)[4]) const {
  // Only large axis-aligned rectangles (corners from the top left, clockwise).
  const bool rectangle = at[0].y == at[1].y && at[1].x == at[2].x && at[2].y == at[3].y && at[3].x == at[0].x &&
                         at[1].x > at[0].x && at[3].y > at[0].y;
  if (!rectangle || (at[2].x - at[0].x) * (at[2].y - at[0].y) < kSplitArea) return {};
  constexpr size_t kMostPieces = 64;
  const glm::vec4 whole(at[0], at[2] - at[0]);
  std::vector<glm::vec4> pieces = {whole};
  bool covered = false;
  for (const Occluder& occluder : _occluders) {
    if (occluder.command <= _command) continue;  // drawn before (or as) this one
    const glm::vec4 o = occluder.rect;
    std::vector<glm::vec4> left;
    for (const glm::vec4& p : pieces) {
      const float x0 = std::max(p.x, o.x), y0 = std::max(p.y, o.y);
      const float x1 = std::min(p.x + p.z, o.x + o.z), y1 = std::min(p.y + p.w, o.y + o.w);
      if (x1 <= x0 || y1 <= y0) {
        left.push_back(p);
        continue;
      }
      covered = true;
      // Above, below, then beside the covered part.
      if (y0 > p.y) left.push_back({p.x, p.y, p.z, y0 - p.y});
      if (y1 < p.y + p.w) left.push_back({p.x, y1, p.z, p.y + p.w - y1});
      if (x0 > p.x) left.push_back({p.x, y0, x0 - p.x, y1 - y0});
      if (x1 < p.x + p.z) left.push_back({x1, y0, p.x + p.z - x1, y1 - y0});
    }
    if (left.size() > kMostPieces) break;  // enough: keep what is cut so far
    pieces = std::move(left);
  }
  if (!covered) return {};
  if (pieces.empty()) pieces.push_back({whole.x, whole.y, 0.0f, 0.0f});  // all covered: an empty quad
  return pieces;
}

void UiRenderer::BoxPart(Corner (&corners)[4], const glm::vec4& part, glm::vec2 centre, glm::vec2 whiteUv) {
  const glm::vec2 at(part.x, part.y), size(part.z, part.w);
  const glm::vec2 points[4] = {at, at + glm::vec2(size.x, 0), at + size, at + glm::vec2(0, size.y)};
  for (int i = 0; i < 4; ++i) corners[i] = {points[i], whiteUv, points[i] - centre};
}

void UiRenderer::Shadow(const UiDrawCommand& command, float radius, glm::vec2 offset, float blur, bool opaque) {
  const glm::vec4 rect = command.rect;
  const glm::vec2 half(rect.z / 2, rect.w / 2);
  const glm::vec2 centre = glm::vec2(rect.x, rect.y) + half + offset;
  const float reach = blur + 1;
  const glm::vec4 outer(centre.x - half.x - reach, centre.y - half.y - reach, rect.z + 2 * reach, rect.w + 2 * reach);
  Shape shape;
  shape.box = {half, radius, 0.0f};
  shape.softness = 2 * blur;
  const glm::vec4 color = WithAlpha(command.panel.shadow.color, command.alpha);
  Corner corners[4];
  // Under an opaque panel only a frame of the shadow shows: its middle
  // (the panel inset by its corners) is left out, sparing those pixels.
  const float x0 = std::max(outer.x, rect.x + radius), x1 = std::min(outer.x + outer.z, rect.x + rect.z - radius);
  const float y0 = std::max(outer.y, rect.y + radius), y1 = std::min(outer.y + outer.w, rect.y + rect.w - radius);
  if (!opaque || x1 <= x0 || y1 <= y0) {
    BoxPart(corners, outer, centre, _whiteUv);
    Quad(command.toScreen, corners, shape, color, color, 0);
    return;
  }
  const glm::vec4 parts[4] = {{outer.x, outer.y, outer.z, y0 - outer.y},
                              {outer.x, y1, outer.z, outer.y + outer.w - y1},
                              {outer.x, y0, x0 - outer.x, y1 - y0},
                              {x1, y0, outer.x + outer.z - x1, y1 - y0}};
  for (const glm::vec4& part : parts) {
    if (part.z <= 0 || part.w <= 0) continue;
    BoxPart(corners, part, centre, _whiteUv);
    Quad(command.toScreen, corners, shape, color, color, 0);
  }
}

void UiRenderer::Panel(const UiDrawCommand& command) {
  const engine::ui::UiPanelCommand& panel = command.panel;
  const glm::vec4 rect = command.rect;
  const glm::vec2 half(rect.z / 2, rect.w / 2);
  // Radius, rim and shadow come in screen pixels; the shape is cut in the
  // panel's own pixels.
  const float scale = ScreenScale(command.toScreen);
  if (half.x <= 0 || half.y <= 0 || scale < 1e-4f) return;
  const glm::vec2 centre = glm::vec2(rect.x, rect.y) + half;
  const float radius = std::clamp(panel.cornerRadius / scale, 0.0f, std::min(half.x, half.y));
  const float rimWidth = std::max(0.0f, panel.rimWidth / scale);
  const glm::vec4 color = WithAlpha(panel.color, command.alpha);
  const glm::vec4 rim = rimWidth > 0 ? WithAlpha(panel.rimColor, command.alpha) : color;
  if (panel.shadow.blur > 0 && panel.shadow.color.a > 0) {
    Shadow(command, radius, panel.shadow.offset / scale, panel.shadow.blur / scale,
           color.a >= 1.0f && rim.a >= 1.0f && panel.shadow.offset.y >= 0);
  }
  // One pixel beyond the edge, for the anti-aliased rim of a rotated panel.
  const float pixel = 1.0f / scale;
  Corner corners[4];
  BoxPart(corners, {rect.x - pixel, rect.y - pixel, rect.z + 2 * pixel, rect.w + 2 * pixel}, centre, _whiteUv);
  Shape shape;
  shape.box = {half, radius, rimWidth};
  Quad(command.toScreen, corners, shape, color, rim, 0);
}

void UiRenderer::RadialFill(const UiDrawCommand& command, const glm::vec4& rect, const glm::vec4& uvRect, float amount,
                            const glm::vec4& tint, GLuint texture) {
  // A fan from the centre, clockwise from the top, over the eight halves
  // of the rectangle's sides; the last one ends where the fill does.
  static const glm::vec2 kRim[9] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
  const float end = amount * 2.0f * 3.14159265f;
  const glm::vec2 direction(std::sin(end), -std::cos(end));
  const auto place = [&](glm::vec2 n) {
    const glm::vec2 unit = (n + 1.0f) * 0.5f;
    return Corner{glm::vec2(rect.x, rect.y) + unit * glm::vec2(rect.z, rect.w),
                  glm::vec2(uvRect.x, uvRect.y) + unit * glm::vec2(uvRect.z, uvRect.w)};
  };
  for (int i = 0; i < 8; ++i) {
    const float from = i * 0.125f;
    if (amount <= from) break;
    glm::vec2 last = kRim[i + 1];
    if (amount < from + 0.125f) {
      // Where the fill's ray leaves the square through this half-side.
      if (kRim[i].x == kRim[i + 1].x)
        last = {kRim[i].x, direction.y * kRim[i].x / direction.x};
      else
        last = {direction.x * kRim[i].y / direction.y, kRim[i].y};
    }
    const Corner corners[4] = {place({0, 0}), place(kRim[i]), place(last), place(last)};
    Quad(command.toScreen, corners, Shape{}, tint, tint, texture);
  }
}

void UiRenderer::Image(const UiDrawCommand& command) {
  const engine::ui::UiImageCommand& image = command.image;
  glm::vec4 rect = command.rect;
  if (rect.z <= 0 || rect.w <= 0) return;
  const ui::Sprite* sprite = image.sprite.empty() ? nullptr : _atlas.GetSprite(image.sprite);
  if (!image.sprite.empty() && (!sprite || _unreadable.count(image.sprite))) {
    if (_reportedMissing.insert(image.sprite).second) {
      engine::Log::Warning("#UI# no sprite \"" + image.sprite +
                           "\" in the atlas (assets/Sprites): it draws as a magenta placeholder");
    }
    UiDrawCommand placeholder = command;
    placeholder.panel = {{1.0f, 0.0f, 0.85f, 1.0f}, 2.0f, 2.0f, {0.2f, 0.0f, 0.25f, 1.0f}, {}};
    Panel(placeholder);
    return;
  }
  // An image without a sprite is a plain tinted rectangle.
  const glm::vec2 spriteSize = sprite ? glm::vec2(sprite->rect.z, sprite->rect.w) : glm::vec2(rect.z, rect.w);
  if (image.preserveAspect && sprite) {
    const float scale = std::min(rect.z / spriteSize.x, rect.w / spriteSize.y);
    const glm::vec2 fitted = spriteSize * scale;
    rect = {rect.x + (rect.z - fitted.x) / 2, rect.y + (rect.w - fitted.y) / 2, fitted.x, fitted.y};
  }
  GLuint texture = 0;  // a plain rectangle is a shape
  glm::vec2 pageSize(1.0f), origin(0.0f);
  if (sprite) {
    pageSize = _pageSizes[static_cast<size_t>(sprite->page)];
    origin = {sprite->rect.x, sprite->rect.y};
    texture = _pages[static_cast<size_t>(sprite->page)];
  }
  const glm::vec4 tint = WithAlpha(image.tint, command.alpha);
  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  // Texture coordinates of a texel position in the sprite (the white
  // texel for an image without one).
  const auto uvAt = [&](float u, float v) { return sprite ? (origin + glm::vec2(u, v)) / pageSize : _whiteUv; };
  if (image.fill == FillMethod::Radial360) {
    const glm::vec2 uv0 = uvAt(0, 0), uv1 = uvAt(spriteSize.x, spriteSize.y);
    RadialFill(command, rect, {uv0, uv1 - uv0}, amount, tint, texture);
    return;
  }

  // The 9-slice grid (one cell without borders): columns left to right,
  // rows top to bottom. Borders are (left, bottom, right, top) in sprite
  // pixels, shrunk together when the rectangle is smaller than they are.
  const glm::vec4 border = glm::max(image.border, glm::vec4(0.0f));
  const bool sliced = sprite && (border.x + border.y + border.z + border.w) > 0;
  const float shrink = sliced ? std::min({1.0f, rect.z / std::max(border.x + border.z, 1e-3f),
                                          rect.w / std::max(border.y + border.w, 1e-3f)})
                              : 1.0f;
  std::vector<float> xs = {rect.x, rect.x + rect.z}, ys = {rect.y, rect.y + rect.w};
  std::vector<float> us = {0, spriteSize.x}, vs = {0, spriteSize.y};
  if (sliced) {
    xs = {rect.x, rect.x + border.x * shrink, rect.x + rect.z - border.z * shrink, rect.x + rect.z};
    ys = {rect.y, rect.y + border.w * shrink, rect.y + rect.w - border.y * shrink, rect.y + rect.w};
    us = {0, border.x, spriteSize.x - border.z, spriteSize.x};
    vs = {0, border.w, spriteSize.y - border.y, spriteSize.y};
  }
  const float limit = image.fill == FillMethod::Horizontal ? rect.x + rect.z * amount : rect.x + rect.z;
  for (size_t row = 0; row + 1 < ys.size(); ++row) {
    for (size_t column = 0; column + 1 < xs.size(); ++column) {
      float x0 = xs[column], x1 = xs[column + 1], u0 = us[column], u1 = us[column + 1];
      const float y0 = ys[row], y1 = ys[row + 1], v0 = vs[row], v1 = vs[row + 1];
      if (x1 - x0 <= 0 || y1 - y0 <= 0 || x0 >= limit) continue;
      if (x1 > limit) {  // a horizontal fill cuts the cell and its texture alike
        u1 = u0 + (u1 - u0) * (limit - x0) / (x1 - x0);
        x1 = limit;
      }
      const Corner corners[4] = {
          {{x0, y0}, uvAt(u0, v0)}, {{x1, y0}, uvAt(u1, v0)}, {{x1, y1}, uvAt(u1, v1)}, {{x0, y1}, uvAt(u0, v1)}};
      Quad(command.toScreen, corners, Shape{}, tint, tint, texture);
    }
  }
}

void UiRenderer::TextPass(const UiDrawCommand& command, int raster, int outline, glm::vec2 shift,
                          const glm::vec4& color) {
  const engine::ui::UiTextCommand& text = command.text;
  // Sizes are screen pixels, pens and lines local ones: a raster pixel
  // covers `local` of the object's pixels. Pens advance as the measurer
  // laid the line out, glyph by glyph.
  const float local = text.pixelSize / static_cast<float>(raster) / ScreenScale(command.toScreen);
  for (const engine::ui::UiTextLine& line : text.lines) {
    glm::vec2 pen = line.origin + shift;
    char32_t previous = 0, codePoint = 0;
    for (size_t at = 0; TtfTextMeasurer::NextCodePoint(line.utf8, at, codePoint); previous = codePoint) {
      const float alone = _fonts.RasterAdvance(text.face, raster, 0, codePoint);
      const float kerned = previous ? _fonts.RasterAdvance(text.face, raster, previous, codePoint) : alone;
      pen.x += (kerned - alone) * local;
      if (const GlyphCache::Glyph* glyph = _glyphs->Get(text.face, raster, outline, codePoint)) {
        const glm::vec2 topLeft = pen + glyph->offset * local, size = glyph->size * local;
        const Corner corners[4] = {{topLeft, {glyph->uv.x, glyph->uv.y}},
                                   {topLeft + glm::vec2(size.x, 0), {glyph->uv.z, glyph->uv.y}},
                                   {topLeft + size, {glyph->uv.z, glyph->uv.w}},
                                   {topLeft + glm::vec2(0, size.y), {glyph->uv.x, glyph->uv.w}}};
        Quad(command.toScreen, corners, Shape{}, color, color, glyph->texture);
      }
      pen.x += alone * local;
    }
  }
}

void UiRenderer::Text(const UiDrawCommand& command) {
  const engine::ui::UiTextCommand& text = command.text;
  const float scale = ScreenScale(command.toScreen);
  if (text.pixelSize <= 0 || scale < 1e-4f || text.lines.empty()) return;
  const int raster = TtfTextMeasurer::RasterSize(text.pixelSize);
  const int outline = text.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(text.outlineWidth))) : 0;
  const engine::ui::UiShadow& shadow = text.shadow;
  if (shadow.color.a > 0 && (shadow.blur > 0 || shadow.offset != glm::vec2(0.0f))) {
    TextPass(command, raster, outline, shadow.offset / scale, WithAlpha(shadow.color, command.alpha));
  }
  if (outline > 0 && text.outlineColor.a > 0) {
    TextPass(command, raster, outline, glm::vec2(0.0f), WithAlpha(text.outlineColor, command.alpha));
  }
  TextPass(command, raster, 0, glm::vec2(0.0f), WithAlpha(text.color, command.alpha));
}

void UiRenderer::PushClip(const glm::vec4& clip) {
  glm::ivec4 pixels(static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)), 0, 0);
  pixels.z = std::max(0, static_cast<int>(std::ceil(clip.x + clip.z)) - pixels.x);
  pixels.w = std::max(0, static_cast<int>(std::ceil(clip.y + clip.w)) - pixels.y);
  _clips.push_back(_clips.empty() ? Intersect(pixels, {0, 0, _screenSize.x, _screenSize.y})
                                  : Intersect(pixels, _clips.back()));
}

void UiRenderer::PopClip() {
  // An unmatched pop is the tree's mistake; drawing goes on unclipped.
  if (!_clips.empty()) _clips.pop_back();
}

void UiRenderer::Draw(const engine::ui::UiDrawList& list, glm::ivec2 screen) {
  _screenSize = screen;
  _vertices.clear();
  _batches.clear();
  _clips.clear();
  _drawCalls = 0;
  _glyphs->BeginFrame();
  _occluders = Occluders(list, screen, _opaqueInsides);
  for (_command = 0; _command < list.commands.size(); ++_command) {
    const UiDrawCommand& command = list.commands[_command];
    const bool clip = command.kind == UiDrawCommand::Kind::PushClip || command.kind == UiDrawCommand::Kind::PopClip;
    if (command.alpha <= 0 && !clip) continue;
    switch (command.kind) {
      case UiDrawCommand::Kind::Panel: Panel(command); break;
      case UiDrawCommand::Kind::Image: Image(command); break;
      case UiDrawCommand::Kind::Text: Text(command); break;
      case UiDrawCommand::Kind::PushClip: PushClip(command.clip); break;
      case UiDrawCommand::Kind::PopClip: PopClip(); break;
    }
  }
  if (_vertices.empty()) return;

  const size_t quadCount = _vertices.size() / 4;
  glBindVertexArray(_array);
  if (quadCount > _indexQuads) {
    _indexQuads = std::max(quadCount, _indexQuads * 2);
    std::vector<GLuint> indices;
    indices.reserve(_indexQuads * 6);
    for (GLuint quad = 0; quad < _indexQuads; ++quad) {
      for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
               GL_STREAM_DRAW);

  _shapeProgram->Use();
  glUniform2f(_shapeScreen, static_cast<float>(screen.x), static_cast<float>(screen.y));
  _texturedProgram->Use();
  glUniform2f(_texturedScreen, static_cast<float>(screen.x), static_cast<float>(screen.y));
  glUniform1i(_sampler, 0);
  glActiveTexture(GL_TEXTURE0);
  bool textured = true;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Batch& batch : _batches) {
    if (batch.quadCount == 0) continue;
    if ((batch.texture != 0) != textured) {
      textured = batch.texture != 0;
      (textured ? _texturedProgram : _shapeProgram)->Use();
    }
    if (textured) glBindTexture(GL_TEXTURE_2D, batch.texture);
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // GL counts scissor rows from the bottom.
      glScissor(batch.scissor.x, screen.y - batch.scissor.y - batch.scissor.w, batch.scissor.z, batch.scissor.w);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(GLuint)));
    ++_drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace app
