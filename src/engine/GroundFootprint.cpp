/*
 * Flattens a box onto the ground and tests points and rectangles against the resulting polygon. Of
 * picks the box and its matrix, and OfBox projects the eight corners and keeps their convex hull,
 * whose counter-clockwise order Contains relies on. A vec2 here holds world x in x and world z in
 * y.
 */
#include "engine/GroundFootprint.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/SceneObject.h"

namespace engine {
namespace {

// Touching at an edge or a corner is not overlapping.
constexpr float kOverlapEpsilon = 1e-4f;

// Positive when b lies left of the line from o to a: (0,0), (1,0), (0,1) gives 1. Zero means the
// three are in line.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain; collinear points dropped, counter-clockwise.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(),
            [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<glm::vec2> hull(points.size() * 2);
  size_t k = 0;
  for (const auto& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Runs back over the points for the upper chain; lower keeps it from removing points of the
  // finished lower one.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    const auto& p = points[i];
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The upper chain ends on the first point again, so that last entry is dropped. A box whose
  // projection is a line leaves two corners, for which both tests answer false.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

const Look* FirstFlatLook(const SceneObject& object) {
  for (const auto& look : object.looks) {
    if (look.shape == Look::Shape::Box || look.shape == Look::Shape::Plane) return &look;
  }
  return nullptr;
}

struct Interval {
  float min;
  float max;
};

template <class Points>
Interval Project(const Points& points, const glm::vec2& axis) {
  Interval interval{glm::dot(points[0], axis), glm::dot(points[0], axis)};
  for (const auto& p : points) {
    const float d = glm::dot(p, axis);
    interval.min = std::min(interval.min, d);
    interval.max = std::max(interval.max, d);
  }
  return interval;
}

// Ranges 0 to 1 and 1 to 2 count as separated, since 1 <= 1 + 0.0001.
bool Separated(const Interval& a, const Interval& b) {
  return a.max <= b.min + kOverlapEpsilon || b.max <= a.min + kOverlapEpsilon;
}

}  // namespace

GroundFootprint::GroundFootprint(std::vector<glm::vec2> corners) : _corners(std::move(corners)) {
  if (_corners.empty()) return;
  _min = _max = _corners[0];
  for (const auto& c : _corners) {
    _min = glm::min(_min, c);
    _max = glm::max(_max, c);
  }
}

std::optional<GroundFootprint> GroundFootprint::Of(const SceneObject& object) {
  const glm::mat4& world = object.transform.localToWorldMatrix();
  if (object.collider) return OfBox(world, object.collider->center, object.collider->size);
  const Look* look = FirstFlatLook(object);
  if (!look) return std::nullopt;
  // The look's offset is part of the matrix, so the box itself is centred on zero; its rotation is
  // in degrees.
  const glm::mat4 lookToWorld =
      world * glm::translate(glm::mat4(1.0f), look->offset) * glm::mat4_cast(glm::quat(glm::radians(look->rotation)));
  return OfBox(lookToWorld, glm::vec3(0.0f), look->size);
}

GroundFootprint GroundFootprint::OfBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size) {
  std::vector<glm::vec2> projected;
  projected.reserve(8);
  const glm::vec3 half = size * 0.5f;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the index pick the sides: 5 is binary 101, so +x, -y, +z.
    const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
    const glm::vec4 world = localToWorld * glm::vec4(center + sign * half, 1.0f);
    projected.emplace_back(world.x, world.z);
  }
  return GroundFootprint(ConvexHull(std::move(projected)));
}

bool GroundFootprint::Contains(const glm::vec2& point) const {
  if (_corners.size() < 3) return false;
  for (size_t i = 0; i < _corners.size(); ++i) {
    const glm::vec2& a = _corners[i];
    const glm::vec2& b = _corners[(i + 1) % _corners.size()];
    // A point on an edge gives 0 and counts as inside.
    if (Cross(a, b, point) < 0) return false;
  }
  return true;
}

bool GroundFootprint::Overlaps(const glm::vec2& rectMin, const glm::vec2& rectMax) const {
  if (_corners.size() < 3) return false;
  const glm::vec2 rect[4] = {rectMin, {rectMax.x, rectMin.y}, rectMax, {rectMin.x, rectMax.y}};
  // Two convex polygons are apart exactly when the normal of some edge separates them; the
  // rectangle's own normals are x and z.
  if (Separated(Project(_corners, {1, 0}), Project(rect, {1, 0}))) return false;
  if (Separated(Project(_corners, {0, 1}), Project(rect, {0, 1}))) return false;
  for (size_t i = 0; i < _corners.size(); ++i) {
    const glm::vec2 edge = _corners[(i + 1) % _corners.size()] - _corners[i];
    const float length = glm::length(edge);
    if (length < 1e-6f) continue;
    // Unit length keeps kOverlapEpsilon a distance in world units.
    const glm::vec2 normal(-edge.y / length, edge.x / length);
    if (Separated(Project(_corners, normal), Project(rect, normal))) return false;
  }
  return true;
}

}  // namespace engine
