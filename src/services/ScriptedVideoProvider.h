#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/RewardedVideoProvider.h"

namespace services {

// A provider that plays out a script, for tests and automated runs
// (--video MODE): every video succeeds, fails at once, fails after 15 s,
// never loads, or the first loads fail and later ones succeed. Loading and
// watching take frame time; the late failure waits on the game clock, the
// one the menus' 15-second rule reads. It records the requests it was given.
class ScriptedVideoProvider : public RewardedVideoProvider {
 public:
  enum class Mode { Succeed, FailAtOnce, FailAfter15s, NeverLoad, LoadErrors };
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kWatchSeconds = 1.0f;
  static constexpr int64_t kLateFailureSeconds = 16;
  static constexpr int kLoadErrorsBeforeSuccess = 2;

  // `now`: the game clock in whole seconds.
  ScriptedVideoProvider(Mode mode, std::function<int64_t()> now) : _mode(mode), _now(std::move(now)) {}

  // "succeed", "fail", "fail-late", "never-load", "load-error"; none for
  // another word.
  static std::optional<Mode> ParseMode(const std::string& name);
  static const char* ModeNames() { return "succeed, fail, fail-late, never-load or load-error"; }

  void Load(const Request& request) override;
  void Show() override;
  void Tick(float deltaTime) override;

  const std::vector<Request>& requests() const { return _requests; }
  int shows() const { return _shows; }
  bool showing() const { return _phase == Phase::Showing; }

 private:
  enum class Phase { Idle, Loading, Loaded, Showing };
  void SetPhase(Phase phase, float duration);
  void Finish();

  Mode _mode;
  std::function<int64_t()> _now;
  int64_t _shownAt = 0;
  Phase _phase = Phase::Idle;
  float _timeLeft = 0;
  int _loadErrors = 0;
  int _shows = 0;
  std::vector<Request> _requests;
};

}  // namespace services
