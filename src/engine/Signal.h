#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they subscribed. A listener may
// subscribe or unsubscribe anything while it is being called: one removed
// during a call is not called after its removal, one added is called from
// the next Emit on.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = uint64_t;

  Id Subscribe(Listener listener) {
    const Id id = ++_lastId;
    _listeners.push_back({id, std::move(listener)});
    return id;
  }
  // Unknown or already removed ids are ignored.
  void Unsubscribe(Id id) {
    _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(), [id](const Entry& e) { return e.id == id; }),
                     _listeners.end());
  }
  bool IsSubscribed(Id id) const {
    return std::any_of(_listeners.begin(), _listeners.end(), [id](const Entry& e) { return e.id == id; });
  }
  size_t count() const { return _listeners.size(); }

  void Emit(Args... args) const {
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& entry : snapshot) {
      if (IsSubscribed(entry.id)) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  Id _lastId = 0;
};

}  // namespace engine
