#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "app/DrawList.h"
#include "app/GlProgram.h"
#include "app/ViewCamera.h"

namespace app {

// Draws a frame's solids with OpenGL ES 3: one unit mesh per shape, built
// once, drawn instanced with a per-instance matrix and colour, flat shaded
// by one directional light plus the scene's ambient; the highlighted
// building gets a rim (needs a stencil buffer). Needs a current GL context
// for its whole life.
class SceneRenderer {
 public:
  struct Lighting {
    glm::vec3 ambient{0.85f};
    // Towards the light: high, from the back left, so tops are brightest,
    // fronts a little darker and shadows fall towards the viewer.
    glm::vec3 toLight = glm::normalize(glm::vec3(-0.45f, 1.0f, 0.35f));
    glm::vec3 lightColor{0.25f};
    // How dark the shadows on the ground are (0: none).
    float shadowAlpha = 0.2f;
  };

  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws into a frame whose depth and stencil are cleared (0).
  void Draw(const DrawList& list, const ViewCamera& camera, const Lighting& lighting);

  // Shadows lie just above the floor's markings (at most y = 0.02).
  static constexpr float kShadowHeight = 0.03f;

  // The colour the solid shader gives a solid's face that looks along
  // `normal` (in the world), so a plane can be drawn as a clear colour.
  static glm::vec4 LitColor(const glm::vec4& color, const glm::vec3& normal, const Lighting& lighting);
  // Of the ground plane the list draws as its backdrop (the face up).
  static glm::vec4 BackdropColor(const DrawList::Instance& plane, const Lighting& lighting);

  // Squashes the world onto the plane y = `height` along `toLight`.
  static glm::mat4 FlattenOntoGround(const glm::vec3& toLight, float height);

  // Colour of the rim around the highlighted building.
  glm::vec4 outlineColor{1.0f, 0.93f, 0.25f, 1.0f};

 private:
  // Stencil bits: where a shadow already darkened, and the highlighted
  // building's own pixels.
  static constexpr GLuint kShadowBits = 0x7F, kOutlineBit = 0x80;
  enum Pass { kOpaque, kShadow, kTransparent, kHighlighted, kOutline, kPassCount };
  struct Batch {
    GLuint vertexArray = 0;
    GLuint instanceBuffer = 0;
    size_t capacity = 0;  // instances the buffer holds
  };
  struct ShapeMesh {
    GLuint vertexBuffer = 0;
    GLsizei vertexCount = 0;
    std::array<Batch, kPassCount> batches;
  };

  void BuildMesh(int shape);
  void DrawBatches(const DrawList::Batches& batches, Pass pass);
  void DrawShape(int shape, const std::vector<DrawList::Instance>& instances, Pass pass);
  void DrawShadows(const DrawList& list, const Lighting& lighting);
  void DrawOutline(const DrawList& list);

  std::unique_ptr<GlProgram> _program;
  GLint _viewProjection = -1, _ambient = -1, _toLight = -1, _lightColor = -1, _override = -1, _flatten = -1;
  std::array<ShapeMesh, DrawList::kSolidShapes> _meshes;
};

}  // namespace app
