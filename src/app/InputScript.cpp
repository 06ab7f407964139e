/*
 * Turns a text of timed input actions into pointer and key events. Parse checks each line against
 * the action table, stops at the first mistake and returns the actions sorted by time.
 * InputScriptPlayer gives each action a track that goes from Waiting through Running to Done, and
 * Advance, called once a frame with the current time, moves every track on and sends its events to
 * a PointerSink. Actions on UI objects get their position only when they start, through the
 * locator, which must be set before then.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace app {
namespace {

// Fingers of a script never share ids with the real mouse or touches.
constexpr long long kFirstScriptFinger = 1000;

// One row of the action table, which tells Parse what to read after the action's name and what to
// quote when the line is wrong.
struct Grammar {
  ScriptedAction::Kind kind;
  int numbers;  // arguments after the action name (key: one name instead)
  const char* usage;
  bool named = false;  // a UI object's name comes before the numbers
  bool hold = false;   // a hold in seconds may follow the numbers
};

// Built on the first call and shared afterwards. The list of names in Parse's "unknown action"
// message is written by hand and has to follow this table.
const std::map<std::string, Grammar>& Actions() {
  static const std::map<std::string, Grammar> actions = {
      {"tap", {ScriptedAction::Kind::Tap, 2, "tap X Y [HOLD]", false, true}},
      {"click", {ScriptedAction::Kind::Click, 2, "click X Y"}},
      {"drag", {ScriptedAction::Kind::Drag, 5, "drag X0 Y0 X1 Y1 SECONDS"}},
      {"pinch", {ScriptedAction::Kind::Pinch, 4, "pinch X Y DELTA SECONDS"}},
      {"wheel", {ScriptedAction::Kind::Wheel, 3, "wheel X Y STEPS"}},
      {"key", {ScriptedAction::Kind::Key, 0, "key NAME"}},
      {"tap-ui", {ScriptedAction::Kind::TapUi, 0, "tap-ui NAME [HOLD]", true, true}},
      {"press-ui", {ScriptedAction::Kind::PressUi, 0, "press-ui NAME", true}},
      {"release-ui", {ScriptedAction::Kind::ReleaseUi, 0, "release-ui NAME", true}},
      {"hold-ui", {ScriptedAction::Kind::HoldUi, 1, "hold-ui NAME SECONDS", true}},
      {"drag-ui", {ScriptedAction::Kind::DragUi, 2, "drag-ui NAME DX DY", true}},
  };
  return actions;
}

// Takes a whole word and requires strtod to use all of it, so "12px" is refused instead of being
// read as 12. Infinity and NaN are refused too.
bool ReadNumber(std::istringstream& in, double& out) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// `n` must hold as many values as the action's row in the table says, because the indexes here are
// not checked. For a drag-ui, x1 and y1 hold only the offset until Locate adds the start.
void Fill(ScriptedAction& action, const std::vector<double>& n) {
  using Kind = ScriptedAction::Kind;
  const auto f = [&](size_t i) { return static_cast<float>(n[i]); };
  switch (action.kind) {
    case Kind::Tap:
    case Kind::Click: action.x = f(0), action.y = f(1); break;
    case Kind::Drag:
      action.x = f(0), action.y = f(1), action.x1 = f(2), action.y1 = f(3), action.duration = n[4];
      break;
    case Kind::Pinch: action.x = f(0), action.y = f(1), action.amount = f(2), action.duration = n[3]; break;
    case Kind::Wheel: action.x = f(0), action.y = f(1), action.amount = f(2); break;
    case Kind::HoldUi: action.duration = n[0]; break;
    case Kind::DragUi: action.x1 = f(0), action.y1 = f(1), action.duration = InputScriptPlayer::kUiDragSeconds; break;
    case Kind::Key:
    case Kind::TapUi:
    case Kind::PressUi:
    case Kind::ReleaseUi: break;
  }
}

// The optional hold of a tap: seconds of 0 or more, or nothing (a comment
// may follow either). On a mistake, `error` names what is wrong.
bool ReadHold(std::istringstream& in, ScriptedAction& action, std::string& error) {
  // Set first, so a tap without a written hold keeps the default.
  action.hold = InputScriptPlayer::kTapHoldSeconds;
  in >> std::ws;
  if (in.peek() == std::char_traits<char>::eof() || in.peek() == '#') return true;
  std::string word;
  in >> word;
  char* end = nullptr;
  const double hold = std::strtod(word.c_str(), &end);
  // strtod stops at the first character it cannot use, so anything left in the word makes it a
  // mistake.
  if (!end || *end != '\0' || !std::isfinite(hold) || hold < 0) {
    error = "a tap's hold is seconds of 0 or more, not \"" + word + "\"";
    return false;
  }
  action.hold = hold;
  return true;
}

// Distance between the two fingers. A positive amount starts at the base and widens; a negative
// one starts wider by that much and closes to the base, so the fingers never come nearer than the
// base. An amount of -100 goes from base + 100 to base.
float PinchSeparation(const ScriptedAction& action, double progress) {
  const float start = InputScriptPlayer::kPinchBaseSeparation + std::max(0.0f, -action.amount);
  return start + action.amount * static_cast<float>(progress);
}

// Every release-ui lifts a press-ui of the same object made before it, and
// an object is pressed by one press-ui at a time.
bool CheckPressesAreReleased(const std::vector<ScriptedAction>& actions, const std::string& sourceName,
                             std::string& error) {
  // Lines may stand in any order in the file, so the pairs are checked on a copy sorted by time.
  // The stable sort keeps file order for equal times, just as the player will run them.
  std::vector<ScriptedAction> inTime = actions;
  std::stable_sort(inTime.begin(), inTime.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::map<std::string, int> pressedAt;
  for (const ScriptedAction& action : inTime) {
    const std::string where = sourceName + " line " + std::to_string(action.line) + ": ";
    if (action.kind == ScriptedAction::Kind::PressUi) {
      // Release looks for a running press by name alone, so two open presses of one object could
      // not be told apart.
      if (pressedAt.count(action.target)) {
        error = where + "\"" + action.target + "\" is still pressed from line " +
                std::to_string(pressedAt[action.target]) + "; release-ui it first";
        return false;
      }
      pressedAt[action.target] = action.line;
    } else if (action.kind == ScriptedAction::Kind::ReleaseUi) {
      // erase returns 0 when no press of this object is open.
      if (!pressedAt.erase(action.target)) {
        error = where + "release-ui \"" + action.target + "\" without an earlier press-ui of it";
        return false;
      }
    }
  }
  // A press that is never released is accepted; it then stays down for the rest of the run.
  return true;
}

}  // namespace

// Names must match exactly, in lower case. "back" and "escape" give the same key.
std::optional<engine::Key> InputScript::KeyNamed(const std::string& name) {
  static const std::map<std::string, engine::Key> keys = {
      {"escape", engine::Key::Escape}, {"back", engine::Key::Escape},         {"space", engine::Key::Space},
      {"return", engine::Key::Return}, {"left", engine::Key::Left},           {"right", engine::Key::Right},
      {"up", engine::Key::Up},         {"down", engine::Key::Down},           {"plus", engine::Key::Plus},
      {"minus", engine::Key::Minus},   {"backspace", engine::Key::Backspace},
  };
  auto it = keys.find(name);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& sourceName,
                                              std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines are counted as well, so the numbers in messages match the file.
    ++number;
    const std::string where = sourceName + " line " + std::to_string(number) + ": ";
    std::istringstream in(line);
    std::string first;
    if (!(in >> first) || first[0] == '#') continue;

    ScriptedAction action;
    action.line = number;
    // The first word gets a stream of its own so that ReadNumber can apply its strict check to it.
    std::istringstream timeText(first);
    if (!ReadNumber(timeText, action.time) || action.time < 0) {
      error = where + "the line must start with a time in seconds (0 or more), not \"" + first + "\"";
      return std::nullopt;
    }
    std::string name;
    in >> name;
    // A line with only a time leaves the name empty, which is not in the table and is reported as
    // an unknown action.
    auto grammar = Actions().find(name);
    if (grammar == Actions().end()) {
      error = where + "unknown action \"" + name +
              "\" (expected tap, click, drag, pinch, wheel, key, tap-ui, press-ui, release-ui, hold-ui or drag-ui)";
      return std::nullopt;
    }
    action.kind = grammar->second.kind;
    const std::string usage = std::string(" (expected \"<seconds> ") + grammar->second.usage + "\")";
    if (action.kind == ScriptedAction::Kind::Key) {
      std::string keyName;
      in >> keyName;
      auto key = KeyNamed(keyName);
      if (!key) {
        error = where + "unknown key \"" + keyName + "\"" + usage;
        return std::nullopt;
      }
      action.key = *key;
    } else {
      if (grammar->second.named && !(in >> action.target)) {
        error = where + "\"" + name + "\" needs the name of a UI object" + usage;
        return std::nullopt;
      }
      std::vector<double> numbers(static_cast<size_t>(grammar->second.numbers));
      for (double& value : numbers) {
        if (!ReadNumber(in, value)) {
          error = where + "\"" + name + "\" needs " + std::to_string(numbers.size()) + " numbers" + usage;
          return std::nullopt;
        }
      }
      Fill(action, numbers);
      // Covers the drag, the pinch and hold-ui, whose durations come from the script.
      if (action.duration < 0) {
        error = where + "a duration cannot be negative" + usage;
        return std::nullopt;
      }
      if (grammar->second.hold && !ReadHold(in, action, error)) {
        error = where + error + usage;
        return std::nullopt;
      }
    }
    std::string extra;
    // Words left over are a mistake unless they begin a comment.
    if (in >> extra && extra[0] != '#') {
      error = where + "unexpected \"" + extra + "\" after the action" + usage;
      return std::nullopt;
    }
    script._actions.push_back(action);
  }
  if (!CheckPressesAreReleased(script._actions, sourceName, error)) return std::nullopt;
  // Stable, so that a press-ui and a release-ui at the same second still run in the order they
  // were written.
  std::stable_sort(script._actions.begin(), script._actions.end(),
                   [](const ScriptedAction& a, const ScriptedAction& b) { return a.time < b.time; });
  return script;
}

// The path doubles as the source name in Parse's messages.
std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read the input script \"" + path + "\"; check the path given to --input-script";
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path, error);
}

double InputScript::EndTime() const {
  double end = 0;
  // Looks at every action, because a long early drag can end after a later tap. An empty script
  // ends at 0.
  for (const auto& action : _actions) end = std::max(end, action.time + action.duration + action.hold);
  return end;
}

// Each action gets two finger ids of its own, 1000 and 1001 for the first, 1002 and 1003 for the
// next, so actions that overlap in time never share a finger. Only a pinch uses the second.
InputScriptPlayer::InputScriptPlayer(InputScript script) {
  long long finger = kFirstScriptFinger;
  for (const auto& action : script.actions()) {
    Track track;
    track.action = action;
    track.fingerA = finger++;
    track.fingerB = finger++;
    _tracks.push_back(track);
  }
}

bool InputScriptPlayer::Finished() const {
  return std::all_of(_tracks.begin(), _tracks.end(), [](const Track& t) { return t.phase == Phase::Done; });
}

// Tracks are stepped in time order, so a press due in the same frame as its release is down before
// the release looks for it.
void InputScriptPlayer::Advance(double now, PointerSink& sink) {
  for (Track& track : _tracks) Step(track, now, sink);
}

// An action begins in the first frame at or after its time and normally ends in a later one, so
// the game sees the finger or key down for at least one frame. Wheel, click and a tap without hold
// are finished within the frame they begin.
void InputScriptPlayer::Step(Track& track, double now, PointerSink& sink) {
  const ScriptedAction& action = track.action;
  switch (track.phase) {
    case Phase::Waiting:
      if (now < action.time) return;
      if (action.kind == ScriptedAction::Kind::ReleaseUi) {
        Release(track, sink);
        track.phase = Phase::Done;
        return;
      }
      // Looked up at the moment of use, since the object may have appeared or moved since the
      // script was loaded. An object that is not found ends the action without any event.
      if (action.OnUiObject() && !Locate(track)) {
        track.phase = Phase::Done;
        return;
      }
      Begin(track, sink);
      track.phase = Phase::Running;
      if (action.kind == ScriptedAction::Kind::Wheel || action.kind == ScriptedAction::Kind::Click) {
        track.phase = Phase::Done;
      } else if (action.IsTap() && action.hold <= 0) {
        // Down and up in one frame, as a quick finger on a slow phone.
        End(track, sink);
        track.phase = Phase::Done;
      }
      return;
    case Phase::Running: {
      // A press-ui waits for its release-ui.
      if (action.kind == ScriptedAction::Kind::PressUi) return;
      // Measured from the scripted time, not from the frame that began the action, so a late frame
      // does not make the action longer.
      const double elapsed = now - action.time;
      if (action.IsTap() && elapsed < action.hold) return;
      // An action without a duration counts as complete, which avoids dividing by zero and ends it
      // on the first frame after it began.
      const double progress = action.duration > 0 ? elapsed / action.duration : 1.0;
      if (progress < 1.0) {
        Move(track, progress, sink);
        return;
      }
      // Frames seldom fall exactly on the end, so a last move to 1.0 brings the finger to its
      // target before it is lifted.
      Move(track, 1.0, sink);
      End(track, sink);
      track.phase = Phase::Done;
      return;
    }
    case Phase::Done: return;
  }
}

// Writes the position into the track's own copy of the action. A drag-ui by 0, 50 from an object
// at 100, 200 ends at 100, 250. It may run only once for a track, as a second call would add the
// start again. Without a locator the target counts as missed.
bool InputScriptPlayer::Locate(Track& track) {
  ScriptedAction& a = track.action;
  const std::optional<glm::vec2> centre = _locator ? _locator(a.target) : std::nullopt;
  if (!centre) {
    _missedTargets.push_back(a.target);
    return false;
  }
  a.x = centre->x;
  a.y = centre->y;
  // A drag-ui's end is relative to where it starts.
  if (a.kind == ScriptedAction::Kind::DragUi) a.x1 += a.x, a.y1 += a.y;
  return true;
}

// Ends the running press of the same object. If that press never began because its object was not
// found, nothing is sent.
void InputScriptPlayer::Release(const Track& release, PointerSink& sink) {
  for (Track& press : _tracks) {
    if (press.action.kind != ScriptedAction::Kind::PressUi || press.phase != Phase::Running ||
        press.action.target != release.action.target) {
      continue;
    }
    // Lifted where it was pressed, even if the object has moved since, and with the finger id of
    // the press, not of the release.
    sink.FingerUp(press.fingerA, press.action.x, press.action.y);
    press.phase = Phase::Done;
    return;
  }
}

void InputScriptPlayer::Begin(Track& track, PointerSink& sink) {
  const ScriptedAction& a = track.action;
  switch (a.kind) {
    case ScriptedAction::Kind::Tap:
    case ScriptedAction::Kind::Drag:
    case ScriptedAction::Kind::TapUi:
    case ScriptedAction::Kind::PressUi:
    case ScriptedAction::Kind::HoldUi:
    case ScriptedAction::Kind::DragUi: sink.FingerDown(track.fingerA, a.x, a.y); return;
    case ScriptedAction::Kind::Pinch: {
      // The fingers lie on a level line, each half the separation from the centre.
      const float half = PinchSeparation(a, 0) / 2;
      sink.FingerDown(track.fingerA, a.x - half, a.y);
      sink.FingerDown(track.fingerB, a.x + half, a.y);
      return;
    }
    case ScriptedAction::Kind::Wheel: sink.Wheel(a.x, a.y, a.amount); return;
    case ScriptedAction::Kind::Click: sink.MouseClick(a.x, a.y); return;
    case ScriptedAction::Kind::Key: sink.KeyDown(a.key); return;
    case ScriptedAction::Kind::ReleaseUi: return;
  }
}

// Places the fingers for a share of the way from 0 to 1. A drag from x 100 to x 300 is at 150 when
// a quarter is done.
void InputScriptPlayer::Move(const Track& track, double progress, PointerSink& sink) {
  const ScriptedAction& a = track.action;
  const float p = static_cast<float>(std::clamp(progress, 0.0, 1.0));
  switch (a.kind) {
    case ScriptedAction::Kind::Drag:
    case ScriptedAction::Kind::DragUi:
      sink.FingerMove(track.fingerA, a.x + (a.x1 - a.x) * p, a.y + (a.y1 - a.y) * p);
      return;
    case ScriptedAction::Kind::Pinch: {
      const float half = PinchSeparation(a, p) / 2;
      sink.FingerMove(track.fingerA, a.x - half, a.y);
      sink.FingerMove(track.fingerB, a.x + half, a.y);
      return;
    }
    default: return;  // taps and keys do not move
  }
}

// Lifts the fingers that Begin put down, at the spot where the last Move left them.
void InputScriptPlayer::End(const Track& track, PointerSink& sink) {
  const ScriptedAction& a = track.action;
  switch (a.kind) {
    case ScriptedAction::Kind::Tap:
    case ScriptedAction::Kind::TapUi:
    case ScriptedAction::Kind::HoldUi: sink.FingerUp(track.fingerA, a.x, a.y); return;
    case ScriptedAction::Kind::Drag:
    case ScriptedAction::Kind::DragUi: sink.FingerUp(track.fingerA, a.x1, a.y1); return;
    case ScriptedAction::Kind::Pinch: {
      // Same formula as in Move at full progress, so the fingers do not jump as they lift.
      const float half = PinchSeparation(a, 1) / 2;
      sink.FingerUp(track.fingerA, a.x - half, a.y);
      sink.FingerUp(track.fingerB, a.x + half, a.y);
      return;
    }
    case ScriptedAction::Kind::Key: sink.KeyUp(a.key); return;
    // Wheel and click were complete in Begin, and a press-ui is lifted by Release.
    case ScriptedAction::Kind::Wheel:
    case ScriptedAction::Kind::Click:
    case ScriptedAction::Kind::PressUi:
    case ScriptedAction::Kind::ReleaseUi: return;
  }
}

}  // namespace app
