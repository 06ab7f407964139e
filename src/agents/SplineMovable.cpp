/*
 * Moves an object along a list of points and rounds its sharp corners. RecalculatePath turns the
 * points into Path nodes, with a Curve for each pair of nodes that replaces a corner. Move puts
 * the object on the first node, and TravelTo then runs one tween sequence per segment; the end of
 * each calls NodeReached, which starts the next or calls the completion callback. The segments
 * read Path and Curves as they go, so a change to either during a trip alters the rest of it.
 */
#include "agents/SplineMovable.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace agents {
namespace {
constexpr const char* kTweenId = "Gameplay";
constexpr float kTurnRotationSeconds = 0.5f;
// Inputs drawn at exactly the corner angle land a hair either side of it
// in floating point; within this many degrees they count as on it.
constexpr double kAngleToleranceDegrees = 1e-4;

double AngleDegrees(const glm::dvec3& a, const glm::dvec3& b) {
  const double lengths = glm::length(a) * glm::length(b);
  if (lengths <= 0.0) return 0.0;  // a repeated point makes no corner
  // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN; the clamp prevents
  // that.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0, 1.0)));
}

glm::vec3 Direction(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // Two equal points give a zero vector, as a division by zero would put NaN into the path nodes.
  return length > 0.0f ? d / length : glm::vec3(0.0f);
}
}  // namespace

void SplineMovable::Awake() {
  const auto& props = gameObject().props;
  _movementSpeed = props.value("_movementSpeed", _movementSpeed);
  _turnStartDistance = props.value("_turnStartDistance", _turnStartDistance);
  _minCurveAngle = props.value("_minCurveAngle", _minCurveAngle);
}

void SplineMovable::OnDestroy() { _currentSequence.Kill(); }

bool SplineMovable::IsCorner(const std::vector<glm::vec3>& points, size_t k) const {
  // A corner takes the points k, k + 1 and k + 2, so the last two points cannot start one.
  if (k + 2 >= points.size()) return false;
  const glm::dvec3 in = glm::dvec3(points[k + 1]) - glm::dvec3(points[k]);
  const glm::dvec3 out = glm::dvec3(points[k + 2]) - glm::dvec3(points[k + 1]);
  // This is the change of heading, not the angle between the legs: straight on is 0 and a
  // right-angle turn is 90.
  return AngleDegrees(in, out) > static_cast<double>(_minCurveAngle) + kAngleToleranceDegrees;
}

void SplineMovable::RecalculatePath(const std::vector<glm::vec3>& points) {
  Clear();
  // True when the turn before has already replaced `points[k]` with its two nodes; adding the
  // point as well would lead the object into the corner.
  bool cornerJustConsumed = false;
  for (size_t k = 0; k < points.size(); ++k) {
    if (!IsCorner(points, k)) {
      if (!cornerJustConsumed) RegisterPathNode(points[k]);
      cornerJustConsumed = false;
      continue;
    }
    if (!cornerJustConsumed) RegisterPathNode(points[k]);
    const glm::vec3& corner = points[k + 1];
    // With the points (0,0,0), (10,0,0) and (10,0,10), a start distance of 2 and a minimum angle
    // below 90, the path becomes (0,0,0), (8,0,0), (10,0,2), (10,0,10), with a curve from node 1
    // to node 2.
    RegisterPathNode(corner - Direction(points[k], corner) * _turnStartDistance);
    RegisterPathNode(corner + Direction(corner, points[k + 2]) * _turnStartDistance);
    // The two nodes just added; a path that passes the same turn twice
    // must not hand the second turn the first one's nodes.
    const int indexB = static_cast<int>(Path.size()) - 1;
    RegisterCurve(Curve{indexB - 1, indexB, corner});
    cornerJustConsumed = true;
  }
}

void SplineMovable::Move(const std::vector<glm::vec3>& points, Action onComplete) {
  _onComplete = std::move(onComplete);
  RecalculatePath(points);
  // The old tweens must end before the object is placed, or they would pull it away again and
  // advance the index of the new path.
  engine().tweens().KillByTarget(&transform());
  if (!Path.empty()) transform().SetPosition(Path[0]);
  // An empty path or a single node leaves nothing to travel, so the trip counts as complete at
  // once.
  if (Path.size() < 2) {
    _currentIndex = static_cast<int>(Path.size());
    if (_onComplete) {
      Action done = _onComplete;
      done();
    }
    return;
  }
  _currentIndex = 1;
  TravelTo(_currentIndex);
}

engine::Ease SplineMovable::SegmentEase(int index) const {
  // The trip starts gently and ends gently. With two nodes the only segment is both first and
  // last, and this first test wins.
  if (index == 1) return engine::Ease::InSine;
  if (index == static_cast<int>(Path.size()) - 1) return engine::Ease::OutSine;
  return engine::Ease::Linear;
}

void SplineMovable::TravelTo(int index) {
  // `index` is the node to reach, so the segment starts at the node before it.
  _currentSequence = IsCurve(index - 1, index) ? BuildTurnSequence(index - 1, index) : BuildStraightSequence(index);
  _currentSequence.OnComplete([this] { NodeReached(); });
}

engine::SequenceHandle SplineMovable::NewSegmentSequence() {
  engine::SequenceHandle sequence = engine().tweens().Sequence();
  // Targeted at the transform so that Stop and a new Move end it too.
  sequence.SetId(kTweenId).SetTarget(&transform()).SetLink(gameObject());
  return sequence;
}

engine::SequenceHandle SplineMovable::BuildStraightSequence(int index) {
  auto& tweens = engine().tweens();
  const glm::vec3 from = transform().position();
  const glm::vec3 to = Path[index];
  const engine::Ease ease = SegmentEase(index);
  engine::SequenceHandle sequence = NewSegmentSequence();
  // Duration is distance over speed: 10 units at a speed of 5 take 2 seconds. The ease only
  // spreads the movement over that time.
  sequence.Append(tweens.Move(transform(), to, glm::distance(from, to) / _movementSpeed).SetEase(ease));
  // Inserted at the start rather than appended, so the object turns while it moves.
  sequence.Insert(0.0f, tweens.LookAlong(transform(), to - from, kTurnRotationSeconds).SetEase(ease));
  return sequence;
}

engine::SequenceHandle SplineMovable::BuildTurnSequence(int indexA, int indexB) {
  auto& tweens = engine().tweens();
  const glm::vec3 start = Path[indexA];
  const glm::vec3 end = Path[indexB];
  const glm::vec3 pivot = FindCurvePivot(indexA, indexB);
  const float duration = CalculateCurveLength(start, end, pivot) / _movementSpeed;
  engine::SequenceHandle sequence = NewSegmentSequence();
  // A move of no duration puts the object exactly on the start of the curve.
  sequence.Append(tweens.Move(transform(), start, 0.0f));
  sequence.Append(tweens
                      .Value(0.0f, 1.0f, duration,
                             [this, start, end, pivot](float t) {
                               transform().SetPosition(CalculateCurvePosition(start, end, pivot, t));
                               Face(CalculateCurveLookDirection(start, end, pivot, t));
                             })
                      .SetEase(engine::Ease::Linear));
  return sequence;
}

void SplineMovable::NodeReached() {
  // The index is the node just reached. With four nodes it is 1, 2 and 3 during the trip, and 4
  // ends it.
  ++_currentIndex;
  if (_currentIndex < static_cast<int>(Path.size())) {
    TravelTo(_currentIndex);
    return;
  }
  if (_onComplete) {
    Action done = _onComplete;  // it may start a new Move
    done();
  }
}

void SplineMovable::Teleport(const glm::vec3& point) {
  // A segment still running would move the object off the new point.
  _currentSequence.Kill();
  transform().SetPosition(point);
}

void SplineMovable::TeleportToPathNode(int nodeIndex) {
  if (nodeIndex < 0 || nodeIndex >= static_cast<int>(Path.size())) return;
  Teleport(Path[nodeIndex]);
  if (nodeIndex > 0) {
    Face(Path[nodeIndex] - Path[nodeIndex - 1]);
  } else if (Path.size() > 1) {
    Face(Path[0] - Path[1]);
  }
}

void SplineMovable::TeleportToLastPathNode() { TeleportToPathNode(static_cast<int>(Path.size()) - 1); }

void SplineMovable::FinishInstantly(bool executeCallback) {
  _currentSequence.Kill();
  if (!Path.empty()) transform().SetPosition(Path.back());
  // Leaves the object as a finished trip would: on the last node, facing along the last segment.
  if (Path.size() >= 2) Face(Path.back() - Path[Path.size() - 2]);
  if (executeCallback && _onComplete) {
    Action done = _onComplete;
    done();
  }
}

// Path and the callback are kept, but no further segment starts by itself.
void SplineMovable::Stop() { engine().tweens().KillByTarget(&transform()); }

void SplineMovable::Clear() {
  Path.clear();
  Curves.clear();
}

bool SplineMovable::IsCurve(int indexA, int indexB) const {
  return std::any_of(Curves.begin(), Curves.end(), [&](const Curve& c) {
    // The two nodes match in either order, so the direction of travel does not matter.
    return (c.indexA == indexA && c.indexB == indexB) || (c.indexA == indexB && c.indexB == indexA);
  });
}

glm::vec3 SplineMovable::FindCurvePivot(int indexA, int indexB) const {
  for (const Curve& c : Curves) {
    if ((c.indexA == indexA && c.indexB == indexB) || (c.indexA == indexB && c.indexB == indexA)) return c.pivot;
  }
  // TravelTo asks IsCurve first, so a turn does not get this value as its pivot.
  return glm::vec3(0.0f);
}

glm::vec3 SplineMovable::CalculateCurvePosition(const glm::vec3& start, const glm::vec3& end, const glm::vec3& pivot,
                                                float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  // A quadratic Bezier curve: t = 0 gives the start and t = 1 the end. At t = 0.5 the weights are
  // 0.25, 0.5 and 0.25, so the pivot draws the curve without lying on it.
  return u * u * start + 2.0f * t * u * pivot + t * t * end;
}

glm::vec3 SplineMovable::CalculateCurveLookDirection(const glm::vec3& start, const glm::vec3& end,
                                                     const glm::vec3& pivot, float t) {
  // The derivative of the curve, not normalized. It points from start to pivot at t = 0 and from
  // pivot to end at t = 1, in line with the straight segments on both sides.
  return 2.0f * (1.0f - t) * (pivot - start) + 2.0f * t * (end - pivot);
}

float SplineMovable::CalculateCurveLength(const glm::vec3& start, const glm::vec3& end, const glm::vec3& pivot) {
  // Takes the turn as a quarter circle whose radius is the distance from start to pivot: 2 units
  // give about 3.14. RecalculatePath puts both ends equally far from the pivot, so one side is
  // enough.
  return glm::distance(start, pivot) * 2.0f * glm::pi<float>() * 0.25f;
}

void SplineMovable::Face(const glm::vec3& direction) {
  // No direction (a repeated point): keep the heading.
  if (glm::length(direction) < 1e-6f) return;
  transform().SetRotation(engine::Transform::LookRotation(direction));
}

}  // namespace agents
