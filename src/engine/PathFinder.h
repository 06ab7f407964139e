#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/FrameService.h"
#include "engine/GridPathSearch.h"
#include "engine/NavigationGrid.h"
#include "engine/SceneObject.h"

namespace engine {

class Engine;

struct PathResult {
  bool found = false;
  // World points from the start to the end, both as asked; empty when not
  // found. The points between are the corners of the smoothed route, at a
  // height blended from the start's to the end's along the way.
  std::vector<glm::vec3> points;
};

// The path-finding service on the walkable floor of the scene (see
// NavigationGrid for how the scene marks floor and obstacles). Requests are
// answered with their completion action on a later frame: the engine ticks
// this service after the components, and a tick answers every request made
// before that frame began, in the order asked. Points off the floor are
// taken to the nearest floor cell first, so a start or end just beside the
// floor still works.
class PathFinder : public FrameService {
 public:
  using RequestId = uint64_t;
  using Completion = std::function<void(const PathResult&)>;

  explicit PathFinder(Engine& engine, NavigationGrid::Settings settings = {});

  // Rebuilds the grid from the scene as it is now; call after the floor or
  // its obstacles change. The first search scans by itself if this was
  // never called.
  void Rescan();
  // New cell size or clearance; takes effect at once (rescans).
  void Configure(const NavigationGrid::Settings& settings);

  // Queues a request. When `owner` is given and is destroyed before the
  // answer, the request is dropped without a call.
  RequestId RequestPath(const glm::vec3& start, const glm::vec3& end, Completion done,
                        const SceneObject* owner = nullptr);
  // Drops a queued request; false when it was already answered or unknown.
  bool Cancel(RequestId id);
  size_t pendingCount() const { return _pending.size(); }

  // The same search, answered at once.
  PathResult FindPath(const glm::vec3& start, const glm::vec3& end);
  // Reuses `points` (cleared first); for callers that keep a buffer.
  bool FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& points);

  const NavigationGrid& grid() const { return _grid; }

  void Tick(float deltaTime) override;

 private:
  struct Request {
    RequestId id;
    uint64_t frame;
    glm::vec3 start;
    glm::vec3 end;
    Completion done;
    bool hasOwner;
    ObjectRef owner;
  };
  void EnsureScanned();
  void AppendWorldPoints(const glm::vec3& start, const glm::vec3& end, bool startOffFloor, bool endOffFloor,
                         std::vector<glm::vec3>& points) const;

  Engine* _engine;
  NavigationGrid _grid;
  GridPathSearch _search;
  std::vector<NavigationGrid::Cell> _cells;
  std::deque<Request> _pending;
  RequestId _nextId = 1;
  bool _scanned = false;
};

}  // namespace engine
