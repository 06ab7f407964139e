#include "app/PrimitiveMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace app {
namespace {

void AddTriangle(std::vector<MeshVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  // Two corners in one place (the poles of a sphere): no face to draw. The
  // corners decide, not the cross product, which is rounding noise rather
  // than zero where the compiler fuses multiply-adds.
  if (a == b || b == c || c == a) return;
  glm::vec3 normal = glm::cross(b - a, c - a);
  const float length = glm::length(normal);
  if (length <= 0) return;
  normal /= length;
  out.push_back({a, normal});
  out.push_back({b, normal});
  out.push_back({c, normal});
}

void AddQuad(std::vector<MeshVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  AddTriangle(out, a, b, c);
  AddTriangle(out, a, c, d);
}

glm::vec3 Ring(int side, int sides, float y, float radius) {
  const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
  return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

}  // namespace

std::vector<MeshVertex> PrimitiveMesh::Build(engine::Look::Shape shape, int sides) {
  using Shape = engine::Look::Shape;
  switch (shape) {
    case Shape::Box: return Box();
    case Shape::Cylinder: return Cylinder(sides);
    case Shape::Sphere: return Sphere(sides);
    case Shape::Cone: return Cone(sides);
    case Shape::Plane: return Plane();
    case Shape::Text: return {};
  }
  return {};
}

std::vector<MeshVertex> PrimitiveMesh::Box() {
  std::vector<MeshVertex> out;
  const float h = 0.5f;
  // Corners named by the sign of x, y, z.
  const glm::vec3 nnn{-h, -h, -h}, pnn{h, -h, -h}, npn{-h, h, -h}, ppn{h, h, -h};
  const glm::vec3 nnp{-h, -h, h}, pnp{h, -h, h}, npp{-h, h, h}, ppp{h, h, h};
  AddQuad(out, pnn, ppn, ppp, pnp);  // +x
  AddQuad(out, nnn, nnp, npp, npn);  // -x
  AddQuad(out, npn, npp, ppp, ppn);  // +y
  AddQuad(out, nnn, pnn, pnp, nnp);  // -y
  AddQuad(out, nnp, pnp, ppp, npp);  // +z
  AddQuad(out, nnn, npn, ppn, pnn);  // -z
  return out;
}

std::vector<MeshVertex> PrimitiveMesh::Cylinder(int sides) {
  std::vector<MeshVertex> out;
  const glm::vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  for (int i = 0; i < sides; ++i) {
    const glm::vec3 b0 = Ring(i, sides, -0.5f, 0.5f), b1 = Ring(i + 1, sides, -0.5f, 0.5f);
    const glm::vec3 t0 = Ring(i, sides, 0.5f, 0.5f), t1 = Ring(i + 1, sides, 0.5f, 0.5f);
    AddQuad(out, b0, b1, t1, t0);
    AddTriangle(out, top, t0, t1);
    AddTriangle(out, bottom, b1, b0);
  }
  return out;
}

std::vector<MeshVertex> PrimitiveMesh::Cone(int sides) {
  std::vector<MeshVertex> out;
  const glm::vec3 apex{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  for (int i = 0; i < sides; ++i) {
    const glm::vec3 b0 = Ring(i, sides, -0.5f, 0.5f), b1 = Ring(i + 1, sides, -0.5f, 0.5f);
    AddTriangle(out, b0, b1, apex);
    AddTriangle(out, bottom, b1, b0);
  }
  return out;
}

std::vector<MeshVertex> PrimitiveMesh::Sphere(int sides) {
  std::vector<MeshVertex> out;
  const int kBands = sides / 2;
  auto point = [&](int side, int band) {
    // The poles exactly, so their fans' collapsed triangles have two equal
    // corners and are dropped.
    if (band == 0) return glm::vec3(0, 0.5f, 0);
    if (band == kBands) return glm::vec3(0, -0.5f, 0);
    const float polar = glm::pi<float>() * static_cast<float>(band) / static_cast<float>(kBands);  // 0 at the top
    return Ring(side, sides, 0.5f * std::cos(polar), 0.5f * std::sin(polar));
  };
  for (int band = 0; band < kBands; ++band) {
    for (int i = 0; i < sides; ++i) {
      const glm::vec3 a = point(i, band), b = point(i + 1, band);
      const glm::vec3 c = point(i + 1, band + 1), d = point(i, band + 1);
      AddTriangle(out, a, d, c);
      AddTriangle(out, a, c, b);
    }
  }
  return out;
}

std::vector<MeshVertex> PrimitiveMesh::Plane() {
  std::vector<MeshVertex> out;
  const float h = 0.5f;
  const glm::vec3 a{-h, 0, -h}, b{h, 0, -h}, c{h, 0, h}, d{-h, 0, h};
  AddQuad(out, a, d, c, b);  // facing up
  AddQuad(out, a, b, c, d);  // facing down, for views from below
  return out;
}

}  // namespace app
