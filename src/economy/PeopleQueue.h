#pragma once

#include <vector>

namespace economy {

class QueuedCustomer;

// One shop queue: the customers in queue order, index 0 served first.
struct PeopleQueue {
  std::vector<QueuedCustomer*> peopleInQueue;
};

}  // namespace economy
