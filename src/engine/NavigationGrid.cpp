/*
 * Turns marked scene objects into a grid of walkable cells and answers position and visibility
 * questions on it. Build collects the footprints, sizes the grid from the floor, paints floor and
 * then obstacles, and last measures the straight runs. The queries read only the stored cells, so
 * they show the scene as it was at the last Build. World and cell positions convert through the
 * origin and cell size that Build sets.
 */
#include "engine/NavigationGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/GroundFootprint.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Beyond this the cell size is doubled until the floor fits (a floor marked
// by mistake on a huge plane must not eat the memory).
constexpr int64_t kMaxCells = 4'000'000;
// Run lengths are stored in 16 bits.
constexpr int kMaxCellsAcross = 30'000;

// Only a boolean true counts. Testing the type first keeps get from throwing on a prop of another
// kind.
bool Marked(const SceneObject& object, const char* key) {
  auto it = object.props.find(key);
  return it != object.props.end() && it->is_boolean() && it->get<bool>();
}

struct Footprints {
  std::vector<GroundFootprint> floor;
  std::vector<GroundFootprint> obstacles;
};

Footprints Collect(const Scene& scene) {
  Footprints result;
  for (const SceneObject* object : scene.AllObjects()) {
    const bool floor = Marked(*object, "walkable");
    // An object marked both ways is collected as an obstacle only, so it does not stretch the
    // floor's bounds.
    const bool obstacle = Marked(*object, "obstacle");
    if ((!floor && !obstacle) || !object->activeInHierarchy()) continue;
    auto footprint = GroundFootprint::Of(*object);
    if (!footprint) {
      Log::Warning("NavigationGrid: object \"" + object->name +
                   "\" is marked walkable or obstacle but has neither a box collider nor a box look; "
                   "it is left out of the walkable grid. Give it a collider.");
      continue;
    }
    (obstacle ? result.obstacles : result.floor).push_back(*footprint);
  }
  return result;
}

}  // namespace

void NavigationGrid::Build(const Scene& scene) {
  const Footprints footprints = Collect(scene);
  // The old grid is cleared before the early return, so a scene without floor gives an empty grid,
  // not the previous one.
  _width = _depth = _walkableCount = 0;
  _walkable.clear();
  for (auto& runs : _runs) runs.clear();
  _cellSize = _settings.cellSize > 0 ? _settings.cellSize : 0.25f;
  if (footprints.floor.empty()) return;

  glm::vec2 lo = footprints.floor[0].min(), hi = footprints.floor[0].max();
  for (const auto& f : footprints.floor) {
    lo = glm::min(lo, f.min());
    hi = glm::max(hi, f.max());
  }
  // The small subtraction absorbs rounding: an extent that divides to 4.00001 cells gives 4, not
  // 5. A flat extent still gets one cell.
  auto cellsAcross = [&](float extent) { return std::max(1, static_cast<int>(std::ceil(extent / _cellSize - 1e-4f))); };
  // The budget includes the border cells. A 1000 by 1000 floor at 0.25 needs 4002 x 4002 cells;
  // 0.5 gives 2002 x 2002 = 4,008,004, still over, so the size ends at 1.0.
  while (static_cast<int64_t>(cellsAcross(hi.x - lo.x) + 2) * (cellsAcross(hi.y - lo.y) + 2) > kMaxCells ||
         std::max(cellsAcross(hi.x - lo.x), cellsAcross(hi.y - lo.y)) > kMaxCellsAcross) {
    _cellSize *= 2;
    Log::Warning("NavigationGrid: the walkable floor is too large for cells of " + std::to_string(_cellSize / 2) +
                 "; using " + std::to_string(_cellSize) + " instead.");
  }
  _origin = lo;
  _width = cellsAcross(hi.x - lo.x);
  _depth = cellsAcross(hi.y - lo.y);
  _walkable.assign(static_cast<size_t>(stride()) * (_depth + 2), 0);

  for (const auto& f : footprints.floor) {
    // The bounds only narrow the cells to test; Contains decides, since a turned footprint does
    // not fill its bounds.
    const Cell first = CellAt({f.min().x, 0, f.min().y}), last = CellAt({f.max().x, 0, f.max().y});
    for (int z = std::max(0, first.z); z <= std::min(_depth - 1, last.z); ++z) {
      for (int x = std::max(0, first.x); x <= std::min(_width - 1, last.x); ++x) {
        const glm::vec3 center = CellCenter({x, z});
        if (f.Contains({center.x, center.z})) _walkable[IndexOf({x, z})] = 1;
      }
    }
  }
  const float grow = std::max(0.0f, _settings.clearance);
  for (const auto& f : footprints.obstacles) {
    const Cell first = CellAt({f.min().x - grow, 0, f.min().y - grow});
    // The range is widened by the same clearance as the overlap test below, or cells near the
    // obstacle's edge would be skipped.
    const Cell last = CellAt({f.max().x + grow, 0, f.max().y + grow});
    for (int z = std::max(0, first.z); z <= std::min(_depth - 1, last.z); ++z) {
      for (int x = std::max(0, first.x); x <= std::min(_width - 1, last.x); ++x) {
        const glm::vec2 cellMin = _origin + glm::vec2(x, z) * _cellSize;
        const glm::vec2 cellMax = cellMin + glm::vec2(_cellSize);
        if (f.Overlaps(cellMin - grow, cellMax + grow)) _walkable[IndexOf({x, z})] = 0;
      }
    }
  }
  // Counted from the finished cells, because floors can overlap and obstacles clear cells again.
  _walkableCount = static_cast<int>(std::count(_walkable.begin(), _walkable.end(), 1));
  MeasureRuns();
}

// Each cell takes its value from the next one along the run. With three free cells before a
// blocked one, the last gets 0, the middle -1 and the first -2. If a side opens at the last cell
// instead, the middle gets 1 and the first 2.
void NavigationGrid::MeasureRuns() {
  const int cells = storedCellCount();
  for (int direction = 0; direction < 4; ++direction) {
    auto& runs = _runs[direction];
    runs.assign(cells, 0);
    const int step = DirectionStep(direction);
    // Runs along x have their side cells one row away, runs along z one index away.
    const int side = direction < 2 ? stride() : 1;
    // Cells further along the run are measured first.
    for (int n = 0; n < cells; ++n) {
      const int at = step > 0 ? cells - 1 - n : n;
      if (!_walkable[at]) continue;
      const int next = at + step;
      if (!_walkable[next]) continue;  // 0: blocked at once
      // Both cells are walkable and so lie inside the blocked border, which keeps the side indices
      // within the stored cells.
      const bool sideOpens =
          (_walkable[next + side] && !_walkable[at + side]) || (_walkable[next - side] && !_walkable[at - side]);
      const int further = runs[next];
      runs[at] = static_cast<int16_t>(sideOpens ? 1 : further > 0 ? further + 1 : further - 1);
    }
  }
}

NavigationGrid::Cell NavigationGrid::CellAt(const glm::vec3& world) const {
  // A plain cast would round -0.5 to 0 and pull points just outside the low edge into the first
  // cell.
  return {static_cast<int>(std::floor((world.x - _origin.x) / _cellSize)),
          static_cast<int>(std::floor((world.z - _origin.y) / _cellSize))};
}

glm::vec3 NavigationGrid::CellCenter(Cell cell, float y) const {
  return {_origin.x + (cell.x + 0.5f) * _cellSize, y, _origin.y + (cell.z + 0.5f) * _cellSize};
}

std::optional<NavigationGrid::Cell> NavigationGrid::NearestWalkable(const glm::vec3& world) const {
  if (_walkableCount == 0) return std::nullopt;
  Cell home = CellAt(world);
  home.x = std::clamp(home.x, 0, _width - 1);
  home.z = std::clamp(home.z, 0, _depth - 1);
  // The second test fails for a point outside the grid, whose cell was clamped; it goes on to the
  // ring search.
  if (IsWalkable(home) && home == CellAt(world)) return home;

  const glm::vec3 homeCenter = CellCenter(home);
  // Every centre of ring r lies at least r cells minus this from the point.
  const float slack = std::max(std::abs(world.x - homeCenter.x), std::abs(world.z - homeCenter.z));
  std::optional<Cell> best;
  float bestDistance = std::numeric_limits<float>::max();
  auto consider = [&](Cell cell) {
    if (!IsWalkable(cell)) return;
    const glm::vec3 c = CellCenter(cell);
    const float d = std::hypot(c.x - world.x, c.z - world.z);
    if (d < bestDistance) {
      bestDistance = d;
      best = cell;
    }
  };
  const int maxRing = std::max(_width, _depth);
  for (int r = 0; r <= maxRing; ++r) {
    // A find does not end the search at once, since a ring's corners lie further out than the
    // sides of the next ring. With cell size 1 and no slack, a corner of ring 3 is 4.24 away: ring
    // 4 is still searched, ring 5 is not.
    if (best && r * _cellSize - slack > bestDistance) break;
    for (int dx = -r; dx <= r; ++dx) {
      consider({home.x + dx, home.z - r});
      if (r > 0) consider({home.x + dx, home.z + r});
    }
    // The rows above already covered the corners, so the columns leave them out.
    for (int dz = -r + 1; dz <= r - 1; ++dz) {
      consider({home.x - r, home.z + dz});
      consider({home.x + r, home.z + dz});
    }
  }
  return best;
}

bool NavigationGrid::LineOfSight(Cell from, Cell to) const {
  if (!IsWalkable(from) || !IsWalkable(to)) return false;
  const int nx = std::abs(to.x - from.x), nz = std::abs(to.z - from.z);
  const int sx = to.x > from.x ? 1 : -1, sz = to.z > from.z ? 1 : -1;
  Cell at = from;
  // Walks border by border in whole numbers, free of rounding. From (0, 0) to (2, 1) the decisions
  // are -1, 1 and -3, so the walk visits (1, 0), (1, 1) and (2, 1).
  for (int ix = 0, iz = 0; ix < nx || iz < nz;) {
    // Which cell border the line crosses next: a tie is a corner.
    const int64_t decision = static_cast<int64_t>(1 + 2 * ix) * nz - static_cast<int64_t>(1 + 2 * iz) * nx;
    if (decision == 0) {
      if (!IsWalkable({at.x + sx, at.z}) || !IsWalkable({at.x, at.z + sz})) return false;
      at.x += sx;
      at.z += sz;
      ++ix;
      ++iz;
    } else if (decision < 0) {
      at.x += sx;
      ++ix;
    } else {
      at.z += sz;
      ++iz;
    }
    if (!IsWalkable(at)) return false;
  }
  return true;
}

}  // namespace engine
