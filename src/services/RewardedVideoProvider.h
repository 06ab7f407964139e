#pragma once

#include <functional>
#include <string>
#include <utility>

namespace services {

// What the game needs of an ad network's client: load one rewarded video,
// show it full screen, and say how it ended. The game's driver
// (AdNetworkControl) keeps one loaded and decides when to load again; a
// provider only reports what happened, on the game's thread.
//
// A request carries the player id the sign-in gave, or none, and nothing
// else: no location, no list of installed apps, no device id. A client
// whose library wants more is configured so that it collects none of it.
class RewardedVideoProvider {
 public:
  struct Request {
    std::string userId;  // empty: no one is signed in
  };
  enum class Outcome { Completed, Failed };
  struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> loadFailed;
    std::function<void(Outcome outcome)> closed;
  };

  virtual ~RewardedVideoProvider() = default;

  // Called once by the driver before any Load.
  void Bind(Events events) { _events = std::move(events); }

  // Asks for one video; answers with loaded or loadFailed, now or later.
  virtual void Load(const Request& request) = 0;
  // Shows the loaded video; answers with closed once the player is back in
  // the game. Only called after loaded.
  virtual void Show() = 0;
  // The frame's time step, for providers that run on the game's clock.
  virtual void Tick(float /*deltaTime*/) {}

 protected:
  void ReportLoaded() const {
    if (_events.loaded) _events.loaded();
  }
  void ReportLoadFailed(const std::string& reason) const {
    if (_events.loadFailed) _events.loadFailed(reason);
  }
  void ReportClosed(Outcome outcome) const {
    if (_events.closed) _events.closed(outcome);
  }

 private:
  Events _events;
};

}  // namespace services
