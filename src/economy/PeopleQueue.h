#pragma once

#include <vector>

namespace agents {
class PeopleController;
}

namespace economy {

// One shop queue: the customers in queue order, index 0 served first.
struct PeopleQueue {
  std::vector<agents::PeopleController*> peopleInQueue;
};

}  // namespace economy
