/*
 * Plays out rewarded videos on timers, with no ad network behind them. Load and Show only set a
 * phase and its duration; Tick counts that down and Finish reports the result the mode calls for,
 * so no event fires inside Load or Show.
 */
#include "services/ScriptedVideoProvider.h"

namespace services {

std::optional<ScriptedVideoProvider::Mode> ScriptedVideoProvider::ParseMode(const std::string& name) {
  if (name == "succeed") return Mode::Succeed;
  if (name == "fail") return Mode::FailAtOnce;
  if (name == "fail-late") return Mode::FailAfter15s;
  if (name == "never-load") return Mode::NeverLoad;
  if (name == "load-error") return Mode::LoadErrors;
  return std::nullopt;
}

void ScriptedVideoProvider::SetPhase(Phase phase, float duration) {
  _phase = phase;
  _timeLeft = duration;
}

void ScriptedVideoProvider::Load(const Request& request) {
  _requests.push_back(request);
  SetPhase(Phase::Loading, kLoadSeconds);
}

void ScriptedVideoProvider::Show() {
  if (_phase != Phase::Loaded) return;
  ++_shows;
  _shownAt = _now();
  // A zero duration still closes on the next Tick, after Show has returned.
  SetPhase(Phase::Showing, _mode == Mode::FailAtOnce ? 0 : kWatchSeconds);
}

void ScriptedVideoProvider::Tick(float deltaTime) {
  if (_phase != Phase::Loading && _phase != Phase::Showing) return;
  _timeLeft -= deltaTime;
  if (_timeLeft > 0) return;
  // Both clocks must run out: a video shown at second 100 closes no earlier than second 116.
  if (_phase == Phase::Showing && _mode == Mode::FailAfter15s && _now() - _shownAt < kLateFailureSeconds) return;
  Finish();
}

void ScriptedVideoProvider::Finish() {
  if (_phase == Phase::Showing) {
    // Set before reporting, because the driver calls Load from inside the close event and a later
    // change would wipe out the Loading phase.
    SetPhase(Phase::Idle, 0);
    const bool failed = _mode == Mode::FailAtOnce || _mode == Mode::FailAfter15s;
    ReportClosed(failed ? Outcome::Failed : Outcome::Completed);
    return;
  }
  // Loading.
  if (_mode == Mode::NeverLoad) return;
  if (_mode == Mode::LoadErrors && _loadErrors < kLoadErrorsBeforeSuccess) {
    ++_loadErrors;
    SetPhase(Phase::Idle, 0);
    ReportLoadFailed("no fill (scripted)");
    return;
  }
  SetPhase(Phase::Loaded, 0);
  ReportLoaded();
}

}  // namespace services
