#include "app/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/PrimitiveMesh.h"

namespace app {
namespace {

const char* kSolidVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uAmbient;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec4 uOverride;  // a colour that replaces the lit one when its alpha is > 0
uniform mat4 uFlatten;   // identity, or the squash onto the ground for shadows
flat out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec3 a = model[0].xyz, b = model[1].xyz, c = model[2].xyz;
  // The cofactor matrix turns normals right under any scale; the sign
  // keeps mirrored objects lit from the outside.
  // A solid flattened to no thickness (a floor plane of height 0) has no
  // such matrix: it takes the ambient light alone, on every driver.
  float handedness = dot(a, cross(b, c));
  mat3 normalMatrix = mat3(cross(b, c), cross(c, a), cross(a, b)) * sign(handedness);
  vec3 n = handedness == 0.0 ? vec3(0.0) : normalize(normalMatrix * aNormal);
  float sun = max(dot(n, uToLight), 0.0);
  // Faces turned away from the light darken a little, so walls read apart.
  float shade = 0.25 * max(-dot(n, uToLight), 0.0);
  vec3 lit = aColor.rgb * (uAmbient + uLightColor * sun - vec3(shade));
  vColor = uOverride.a > 0.0 ? uOverride : vec4(lit, aColor.a);
  gl_Position = uViewProjection * uFlatten * model * vec4(aPosition, 1.0);
}
)";

const char* kSolidFragmentShader = R"(#version 300 es
precision mediump float;
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr GLsizei kInstanceStride = sizeof(DrawList::Instance);

}  // namespace

SceneRenderer::SceneRenderer() {
  _program = std::make_unique<GlProgram>(kSolidVertexShader, kSolidFragmentShader, "solid");
  _viewProjection = _program->Uniform("uViewProjection");
  _ambient = _program->Uniform("uAmbient");
  _toLight = _program->Uniform("uToLight");
  _lightColor = _program->Uniform("uLightColor");
  _override = _program->Uniform("uOverride");
  _flatten = _program->Uniform("uFlatten");
  for (int shape = 0; shape < DrawList::kSolidShapes; ++shape) BuildMesh(shape);
}

SceneRenderer::~SceneRenderer() {
  for (auto& mesh : _meshes) {
    for (auto& batch : mesh.batches) {
      glDeleteBuffers(1, &batch.instanceBuffer);
      glDeleteVertexArrays(1, &batch.vertexArray);
    }
    glDeleteBuffers(1, &mesh.vertexBuffer);
  }
}

void SceneRenderer::BuildMesh(int shape) {
  ShapeMesh& mesh = _meshes[static_cast<size_t>(shape)];
  const auto vertices =
      PrimitiveMesh::Build(DrawList::MeshShape(shape),
                           DrawList::IsCoarse(shape) ? PrimitiveMesh::kSmallRoundSides : PrimitiveMesh::kRoundSides);
  mesh.vertexCount = static_cast<GLsizei>(vertices.size());
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);

  // One vertex array per pass, so each pass streams its own instances.
  for (auto& batch : mesh.batches) {
    glGenVertexArrays(1, &batch.vertexArray);
    glGenBuffers(1, &batch.instanceBuffer);
    glBindVertexArray(batch.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ARRAY_BUFFER, batch.instanceBuffer);
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(2 + column);
      glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                            reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
      glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<const void*>(offsetof(DrawList::Instance, color)));
    glVertexAttribDivisor(6, 1);
  }
  glBindVertexArray(0);
}

void SceneRenderer::Draw(const DrawList& list, const ViewCamera& camera, const Lighting& lighting) {
  const glm::mat4 viewProjection = camera.ViewProjection();
  _program->Use();
  glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(_ambient, 1, glm::value_ptr(lighting.ambient));
  glUniform3fv(_toLight, 1, glm::value_ptr(lighting.toLight));
  glUniform3fv(_lightColor, 1, glm::value_ptr(lighting.lightColor));
  const glm::mat4 identity(1.0f);
  glUniformMatrix4fv(_flatten, 1, GL_FALSE, glm::value_ptr(identity));

  // Which way round a front face winds on screen depends on whether the
  // camera's matrices mirror the world.
  const bool mirrors = glm::determinant(glm::mat3(viewProjection)) > 0;
  glFrontFace(mirrors ? GL_CW : GL_CCW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  glUniform4f(_override, 0, 0, 0, 0);
  glCullFace(GL_BACK);
  DrawBatches(list.opaque(), kOpaque);
  DrawShadows(list, lighting);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawBatches(list.transparent(), kTransparent);
  glDisable(GL_BLEND);
  DrawOutline(list);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

glm::vec4 SceneRenderer::LitColor(const glm::vec4& color, const glm::vec3& normal, const Lighting& lighting) {
  // As the vertex shader lights a face; no normal, no sun nor shade.
  const glm::vec3 n = normal == glm::vec3(0.0f) ? normal : glm::normalize(normal);
  const float sun = std::max(glm::dot(n, lighting.toLight), 0.0f);
  const float shade = 0.25f * std::max(-glm::dot(n, lighting.toLight), 0.0f);
  return {glm::vec3(color) * (lighting.ambient + lighting.lightColor * sun - glm::vec3(shade)), color.a};
}

glm::vec4 SceneRenderer::BackdropColor(const DrawList::Instance& plane, const Lighting& lighting) {
  const glm::vec3 a(plane.model[0]), b(plane.model[1]), c(plane.model[2]);
  const float handedness = glm::dot(a, glm::cross(b, c));
  return LitColor(plane.color, handedness == 0 ? glm::vec3(0.0f) : glm::cross(c, a) * glm::sign(handedness), lighting);
}

glm::mat4 SceneRenderer::FlattenOntoGround(const glm::vec3& toLight, float height) {
  // Each point slides along the light's direction down to y = height.
  const float dx = toLight.x / toLight.y, dz = toLight.z / toLight.y;
  glm::mat4 flatten(1.0f);
  flatten[1] = glm::vec4(-dx, 0, -dz, 0);
  flatten[3] = glm::vec4(dx * height, height, dz * height, 1);
  return flatten;
}

void SceneRenderer::DrawShadows(const DrawList& list, const Lighting& lighting) {
  if (lighting.shadowAlpha <= 0 || lighting.toLight.y <= 0.1f) return;
  // Every caster squashed onto the ground just above the floor markings,
  // darkening each pixel once however many shadows overlap there; what
  // stands on the ground hides the shadows behind it. The solids are
  // closed and convex, so the faces of one winding alone cover a caster's
  // whole shadow (every light ray into it enters through a face towards
  // the light, and leaves through one turned away): culling the others
  // halves the fragments and changes no pixel.
  const glm::mat4 flatten = FlattenOntoGround(lighting.toLight, kShadowHeight);
  glUniformMatrix4fv(_flatten, 1, GL_FALSE, glm::value_ptr(flatten));
  glUniform4f(_override, 0.10f, 0.12f, 0.22f, lighting.shadowAlpha);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The low bits of the stencil, which the frame starts cleared: clearing
  // part of a depth-stencil buffer costs the software renderer a pass over
  // every pixel.
  glEnable(GL_STENCIL_TEST);
  glStencilMask(kShadowBits);
  glStencilFunc(GL_EQUAL, 0, kShadowBits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  DrawBatches(list.shadowCasters(), kShadow);
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glUniform4f(_override, 0, 0, 0, 0);
  const glm::mat4 identity(1.0f);
  glUniformMatrix4fv(_flatten, 1, GL_FALSE, glm::value_ptr(identity));
}

void SceneRenderer::DrawOutline(const DrawList& list) {
  bool any = false;
  for (const auto& instances : list.outline()) any = any || !instances.empty();
  if (!any) return;
  // The building's own shape marks the stencil; its grown copy is then
  // drawn only outside that mark, a rim around the whole silhouette that
  // stays visible whatever stands in front.
  // Its own stencil bit, apart from the shadows' ones, so no clear is needed.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(kOutlineBit);
  glStencilFunc(GL_ALWAYS, kOutlineBit, kOutlineBit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  DrawBatches(list.highlighted(), kHighlighted);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_NOTEQUAL, kOutlineBit, kOutlineBit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glUniform4fv(_override, 1, glm::value_ptr(outlineColor));
  DrawBatches(list.outline(), kOutline);
  glUniform4f(_override, 0, 0, 0, 0);
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::DrawBatches(const DrawList::Batches& batches, Pass pass) {
  // Opaque floors go last: most of their pixels lie under what stands on
  // them, and the depth test then skips those. Blended solids keep their
  // order.
  const bool planesLast = pass == kOpaque;
  for (int shape = 0; shape < DrawList::kSolidShapes; ++shape) {
    if (!planesLast || shape != DrawList::kPlane) DrawShape(shape, batches[static_cast<size_t>(shape)], pass);
  }
  if (planesLast) DrawShape(DrawList::kPlane, batches[DrawList::kPlane], pass);
}

void SceneRenderer::DrawShape(int shape, const std::vector<DrawList::Instance>& instances, Pass pass) {
  if (instances.empty()) return;
  ShapeMesh& mesh = _meshes[static_cast<size_t>(shape)];
  Batch& batch = mesh.batches[pass];
  glBindBuffer(GL_ARRAY_BUFFER, batch.instanceBuffer);
  const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(DrawList::Instance));
  if (instances.size() > batch.capacity) {
    // Grow with room to spare, so a growing market rarely reallocates.
    batch.capacity = instances.size() * 3 / 2 + 64;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.capacity * sizeof(DrawList::Instance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
  glBindVertexArray(batch.vertexArray);
  glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, static_cast<GLsizei>(instances.size()));
}

}  // namespace app
