/*
 * Finds walking routes over the navigation grid, at once or through a queue. Both ways end in the
 * same FindPath: it scans the scene if needed, snaps the two ends to walkable cells, searches,
 * smooths the cells and turns them into world points. Tick answers queued requests from the front.
 * The cell buffer is shared by all searches and holds only the latest route.
 */
#include "engine/PathFinder.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {

// Height is ignored here, as points between the ends get theirs later from BlendHeights.
void AppendDistinct(std::vector<glm::vec3>& points, const glm::vec3& point) {
  if (!points.empty() && points.back().x == point.x && points.back().z == point.z) return;
  points.push_back(point);
}

// Heights between the ends follow the distance walked.
void BlendHeights(std::vector<glm::vec3>& points, float startY, float endY) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i)
    total += glm::distance(glm::vec2(points[i - 1].x, points[i - 1].z), glm::vec2(points[i].x, points[i].z));
  float walked = 0;
  // Both ends keep their own height. Climbing from 0 to 2 over 4 units, a corner 3 units along
  // gets 1.5.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    walked += glm::distance(glm::vec2(points[i - 1].x, points[i - 1].z), glm::vec2(points[i].x, points[i].z));
    points[i].y = total > 0 ? startY + (endY - startY) * (walked / total) : startY;
  }
}

}  // namespace

PathFinder::PathFinder(Engine& engine, NavigationGrid::Settings settings) : _engine(&engine), _grid(settings) {}

void PathFinder::Rescan() {
  _grid.Build(_engine->scene());
  _scanned = true;
}

void PathFinder::Configure(const NavigationGrid::Settings& settings) {
  _grid.SetSettings(settings);
  Rescan();
}

void PathFinder::EnsureScanned() {
  if (!_scanned) Rescan();
}

PathFinder::RequestId PathFinder::RequestPath(const glm::vec3& start, const glm::vec3& end, Completion done,
                                              const SceneObject* owner) {
  const RequestId id = _nextId++;
  // The separate flag tells a request made without an owner from one whose owner is gone, as both
  // have an empty reference.
  _pending.push_back({id, _engine->frameCount(), start, end, std::move(done), owner != nullptr, ObjectRef(owner)});
  return id;
}

bool PathFinder::Cancel(RequestId id) {
  auto it = std::find_if(_pending.begin(), _pending.end(), [id](const Request& r) { return r.id == id; });
  if (it == _pending.end()) return false;
  _pending.erase(it);
  return true;
}

void PathFinder::Tick(float) {
  // Requests are queued in frame order; those of this frame wait for the next.
  const uint64_t frame = _engine->frameCount();
  while (!_pending.empty() && _pending.front().frame < frame) {
    // The request leaves the queue before its completion runs, so the completion can queue or
    // cancel others. A request it adds carries the current frame, which ends the loop there.
    Request request = std::move(_pending.front());
    _pending.pop_front();
    if (request.hasOwner && !request.owner) continue;
    PathResult result;
    result.found = FindPath(request.start, request.end, result.points);
    if (request.done) request.done(result);
  }
}

PathResult PathFinder::FindPath(const glm::vec3& start, const glm::vec3& end) {
  PathResult result;
  result.found = FindPath(start, end, result.points);
  return result;
}

bool PathFinder::FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& points) {
  points.clear();
  EnsureScanned();
  const auto from = _grid.NearestWalkable(start);
  const auto to = _grid.NearestWalkable(end);
  // On failure the points stay empty, as they were cleared above.
  if (!from || !to || !_search.FindCells(_grid, *from, *to, _cells)) return false;
  GridPathSearch::Smooth(_grid, _cells);
  AppendWorldPoints(start, end, _grid.CellAt(start) != *from, _grid.CellAt(end) != *to, points);
  return true;
}

void PathFinder::AppendWorldPoints(const glm::vec3& start, const glm::vec3& end, bool startOffFloor, bool endOffFloor,
                                   std::vector<glm::vec3>& points) const {
  // A point off the floor walks to or from its nearest floor cell.
  points.push_back(start);
  if (startOffFloor) AppendDistinct(points, _grid.CellCenter(_cells.front()));
  // The first and last cells are skipped because the exact start and end stand in for them.
  for (size_t i = 1; i + 1 < _cells.size(); ++i) AppendDistinct(points, _grid.CellCenter(_cells[i]));
  if (endOffFloor) AppendDistinct(points, _grid.CellCenter(_cells.back()));
  AppendDistinct(points, end);
  // A found path has at least two points, so callers can rely on a first and a last one.
  if (points.size() == 1) points.push_back(end);  // start and end on one spot
  BlendHeights(points, start.y, end.y);
}

}  // namespace engine
