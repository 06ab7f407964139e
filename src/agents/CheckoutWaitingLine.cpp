/*
 * Keeps the waiting customers as a list of plain pointers in order of arrival, and separately
 * turns a place number into a point on the floor. PlacePosition is static and does not look at the
 * list, so a caller combines it with PlaceOf.
 */
#include "agents/CheckoutWaitingLine.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace agents {

void CheckoutWaitingLine::Join(PeopleView& people) {
  if (!Contains(people)) _people.push_back(&people);
}

void CheckoutWaitingLine::Leave(const PeopleView& people) { std::erase(_people, &people); }

int CheckoutWaitingLine::PlaceOf(const PeopleView& people) const {
  const auto found = std::find(_people.begin(), _people.end(), &people);
  return found == _people.end() ? -1 : static_cast<int>(found - _people.begin());
}

glm::vec3 CheckoutWaitingLine::PlacePosition(const engine::Transform& zone, int place) {
  const engine::SceneObject& object = zone.gameObject();
  const glm::vec3 size = object.collider ? object.collider->size : glm::vec3(0.0f);
  const glm::vec3 centre = zone.TransformPoint(object.collider ? object.collider->center : glm::vec3(0.0f));
  // At least 1, because an area narrower than one spacing would otherwise cause a division by zero
  // below.
  const int perRow = std::max(1, static_cast<int>(std::floor(size.x / kPlaceSpacing)));
  const int row = place / perRow;
  // With 4 places to a row, place 3 ends row 0 at along 3 and place 4 starts row 1 at along 3,
  // directly behind it.
  const int along = row % 2 == 0 ? place % perRow : perRow - 1 - place % perRow;
  const float x =
      centre.x - kPlaceSpacing * static_cast<float>(perRow - 1) / 2.0f + kPlaceSpacing * static_cast<float>(along);
  const float z = centre.z - size.z / 2.0f + kPlaceSpacing / 2.0f + kPlaceSpacing * static_cast<float>(row);
  return {x, 0.0f, z};
}

}  // namespace agents
