#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Scene;
class SceneObject;

// A walkable grid on the ground plane (x, z), built by scanning the scene.
//
// Scene convention (template authors mark their objects with props):
//   "walkable": true  the object's footprint is floor.
//   "obstacle": true  the object's footprint is blocked; obstacles win over
//                     floor.
// The footprint is the object's box collider ("collider" center and size,
// in the object's local space) taken to the world with the object's full
// transform and projected on x, z. An object without a collider uses its
// first look of shape box or plane (size, offset and rotation) instead; one
// with neither adds nothing (a warning names it). Only objects active in the
// hierarchy count. The grid covers the union of the floor footprints.
// A cell is floor when its centre lies inside a floor footprint, and blocked
// when an obstacle footprint overlaps the cell at all (widened by
// `clearance` on each side), so agents keep off what they would clip.
class NavigationGrid {
 public:
  struct Cell {
    int x = 0;
    int z = 0;
    bool operator==(const Cell&) const = default;
  };

  struct Settings {
    float cellSize = 0.25f;
    // World units obstacles are grown by on each side.
    float clearance = 0.0f;
  };

  NavigationGrid() = default;
  explicit NavigationGrid(Settings settings) : _settings(settings) {}

  // Rebuilds from the scene's current objects (see the convention above).
  void Build(const Scene& scene);

  const Settings& settings() const { return _settings; }
  void SetSettings(const Settings& settings) { _settings = settings; }

  bool empty() const { return _width == 0 || _depth == 0; }
  int width() const { return _width; }
  int depth() const { return _depth; }
  // The cell size in use; larger than asked when the floor was too large
  // for the cell budget.
  float cellSize() const { return _cellSize; }
  // World x, z of the corner of cell (0, 0).
  glm::vec2 origin() const { return _origin; }
  int walkableCount() const { return _walkableCount; }

  bool InBounds(Cell cell) const { return cell.x >= 0 && cell.z >= 0 && cell.x < _width && cell.z < _depth; }
  bool IsWalkable(Cell cell) const { return InBounds(cell) && _walkable[IndexOf(cell)] != 0; }
  // The cell a world point falls in; may lie outside the bounds.
  Cell CellAt(const glm::vec3& world) const;
  glm::vec3 CellCenter(Cell cell, float y = 0.0f) const;
  // The walkable cell whose centre is nearest to the point (in x, z), or
  // none when the grid has no floor.
  std::optional<Cell> NearestWalkable(const glm::vec3& world) const;
  // Whether a straight line between the two cell centres crosses walkable
  // cells only, squeezing past no blocked corner.
  bool LineOfSight(Cell from, Cell to) const;

  // The cells are stored with a blocked border one cell wide, so searches
  // step to any neighbour of an in-bounds cell without bounds checks.
  int stride() const { return _width + 2; }
  int IndexOf(Cell cell) const { return (cell.z + 1) * stride() + cell.x + 1; }
  Cell CellOf(int index) const { return {index % stride() - 1, index / stride() - 1}; }
  int storedCellCount() const { return static_cast<int>(_walkable.size()); }
  bool IsWalkableIndex(int index) const { return _walkable[index] != 0; }

  // Straight runs, for searches that jump along them: from a walkable cell
  // in direction 0 (+x), 1 (-x), 2 (+z) or 3 (-z), k > 0 says the k-th cell
  // on is the first where a side cell opens that the cell before had
  // blocked; -k says k free cells come before a blocked one.
  int RunLength(int direction, int index) const { return _runs[direction][index]; }
  int DirectionStep(int direction) const {
    constexpr int sign[4] = {1, -1, 1, -1};
    return direction < 2 ? sign[direction] : sign[direction] * stride();
  }

 private:
  Settings _settings;
  float _cellSize = 0.25f;
  glm::vec2 _origin{0.0f};
  int _width = 0;
  int _depth = 0;
  int _walkableCount = 0;
  std::vector<uint8_t> _walkable;
  std::vector<int16_t> _runs[4];

  void MeasureRuns();
};

}  // namespace engine
