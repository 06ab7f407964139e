#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "agents/Curve.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/SequenceHandle.h"

namespace agents {

// Moves its object along a polyline at a constant speed, replacing every
// sharp corner by a quadratic Bezier turn, one tween sequence per segment
// (id "Gameplay"), and calls a completion action at the last node.
//
// The speed, the turn distance and the corner angle come from the
// template's props ("_movementSpeed", "_turnStartDistance",
// "_minCurveAngle") or are set directly.
class SplineMovable : public engine::Component {
 public:
  using Action = std::function<void()>;

  void Awake() override;
  void OnDestroy() override;

  // Builds the path from `points` and travels it from its first node.
  // With fewer than two points there is nothing to travel: the object is
  // placed on the point (if any) and `onComplete` is called at once.
  void Move(const std::vector<glm::vec3>& points, Action onComplete = {});
  void RecalculatePath(const std::vector<glm::vec3>& points);

  void Teleport(const glm::vec3& point);
  // Ignored outside 0 .. Path.size()-1. Faces along the segment that
  // arrives at the node (node 0: the first segment, backwards).
  void TeleportToPathNode(int nodeIndex);
  void TeleportToLastPathNode();
  void FinishInstantly(bool executeCallback = true);
  // Kills every tween on the object's transform, without completing them.
  void Stop();
  void Clear();
  void Initialize() {}

  void RegisterPathNode(const glm::vec3& node) { Path.push_back(node); }
  void RegisterCurve(const Curve& curve) { Curves.push_back(curve); }
  bool IsCurve(int indexA, int indexB) const;
  // The zero vector when no curve joins the two nodes.
  glm::vec3 FindCurvePivot(int indexA, int indexB) const;

  // Quadratic Bezier with the pivot as control point; t clamped to 0..1.
  static glm::vec3 CalculateCurvePosition(const glm::vec3& start, const glm::vec3& end, const glm::vec3& pivot,
                                          float t);
  // The curve's tangent (not normalised; t not clamped).
  static glm::vec3 CalculateCurveLookDirection(const glm::vec3& start, const glm::vec3& end, const glm::vec3& pivot,
                                               float t);
  // A quarter of the circle whose radius is the distance from the turn's
  // start to the corner (`end` is not used).
  static float CalculateCurveLength(const glm::vec3& start, const glm::vec3& end, const glm::vec3& pivot);

  // The easing of the straight segment that ends at node `index`.
  engine::Ease SegmentEase(int index) const;
  int CurrentIndex() const { return _currentIndex; }
  bool IsMoving() const { return _currentSequence.IsActive(); }

  float _movementSpeed = 1.0f;
  float _turnStartDistance = 0.5f;
  float _minCurveAngle = 20.0f;
  std::vector<glm::vec3> Path;
  std::vector<Curve> Curves;

 private:
  bool IsCorner(const std::vector<glm::vec3>& points, size_t k) const;
  void TravelTo(int index);
  engine::SequenceHandle BuildStraightSequence(int index);
  engine::SequenceHandle BuildTurnSequence(int indexA, int indexB);
  engine::SequenceHandle NewSegmentSequence();
  void NodeReached();
  void Face(const glm::vec3& direction);

  Action _onComplete;
  engine::SequenceHandle _currentSequence;
  int _currentIndex = 0;
};

}  // namespace agents
