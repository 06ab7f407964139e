#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace agents {

class PeopleView;

// Customers waiting for room at a checkout lane, in the order they came.
// They stand one behind the other in the building's checkout waiting area,
// and only the first of them may go to a lane, so the lanes serve them
// first come first served. The line only keeps the order; each customer
// finds its own place from it every frame, so the line moves up as soon as
// someone leaves it.
class CheckoutWaitingLine {
 public:
  // Distance between two places, the same as between two places of a lane's queue.
  static constexpr float kPlaceSpacing = 0.75f;

  // Adds the customer at the end; one already in the line keeps its place.
  void Join(PeopleView& people);
  // Takes the customer out; those behind it are one place nearer the front.
  void Leave(const PeopleView& people);
  // 0 for the first of the line; -1 when the customer is not in it.
  int PlaceOf(const PeopleView& people) const;
  bool Contains(const PeopleView& people) const { return PlaceOf(people) >= 0; }
  bool empty() const { return _people.empty(); }
  int size() const { return static_cast<int>(_people.size()); }

  // Where place `place` stands in the waiting area `zone`: rows across the
  // area's width, the first place at its west end of the row nearest the
  // lanes (its south side), each further row behind the last one and walked
  // the other way, so that the line snakes on without a gap. Past the area
  // the rows go on behind it. An area without a box is one column.
  static glm::vec3 PlacePosition(const engine::Transform& zone, int place);

 private:
  std::vector<PeopleView*> _people;
};

}  // namespace agents
