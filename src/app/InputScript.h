#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/PointerSink.h"
#include "engine/Input.h"

namespace app {

// Timed input for tests and screenshots (--input-script). One action a line,
// "<seconds> <action> <arguments>", in screen pixels (origin top left);
// blank lines and lines starting with # are ignored:
//   0.5 tap X Y [HOLD]               a finger's press and release, held
//                                    HOLD seconds (0.05 without; 0: both
//                                    in one frame)
//   0.7 click X Y                    the left mouse button pressed and
//                                    released within one frame, sent as the
//                                    mouse sends it
//   1.0 drag X0 Y0 X1 Y1 SECONDS     one finger from (X0,Y0) to (X1,Y1)
//   2.0 pinch X Y DELTA SECONDS      two fingers around (X,Y); their distance
//                                    grows by DELTA pixels (negative: closes)
//   2.5 wheel X Y STEPS              mouse wheel steps (positive: away)
//   3.0 key NAME                     escape (or back), space, return, left,
//                                    right, up, down, plus, minus
// and, on a named UI object (a name or a path such as Gallery/Buy), at the
// centre of its rectangle on the screen when the action starts:
//   4.0 tap-ui NAME [HOLD]           a press and release, held as a tap's
//   4.5 press-ui NAME                a finger goes down and stays ...
//   5.0 release-ui NAME              ... until this lifts it
//   5.5 hold-ui NAME SECONDS         a press held for SECONDS
//   6.0 drag-ui NAME DX DY           a drag from it by (DX, DY) in 0.3 s
// Times are seconds of game time since the first frame.
struct ScriptedAction {
  enum class Kind { Tap, Click, Drag, Pinch, Wheel, Key, TapUi, PressUi, ReleaseUi, HoldUi, DragUi };
  Kind kind = Kind::Tap;
  double time = 0;
  float x = 0, y = 0;    // tap, wheel, pinch centre, drag start
  float x1 = 0, y1 = 0;  // drag end
  float amount = 0;      // pinch distance change, wheel steps
  double duration = 0;   // drag, pinch, hold-ui
  double hold = 0;       // tap, tap-ui: seconds between press and release
  engine::Key key = engine::Key::Escape;
  std::string target;  // the UI object of the *-ui actions
  int line = 0;

  bool OnUiObject() const { return kind >= Kind::TapUi; }
  bool IsTap() const { return kind == Kind::Tap || kind == Kind::TapUi; }
};

class InputScript {
 public:
  // Parses the text; on a mistake returns none with `error` naming
  // `sourceName`, the line and what is wrong.
  static std::optional<InputScript> Parse(const std::string& text, const std::string& sourceName, std::string& error);
  static std::optional<InputScript> Load(const std::string& path, std::string& error);
  static std::optional<engine::Key> KeyNamed(const std::string& name);

  const std::vector<ScriptedAction>& actions() const { return _actions; }
  // Time by which every action has ended.
  double EndTime() const;

 private:
  std::vector<ScriptedAction> _actions;
};

// Plays a script into a pointer sink as game time advances: a drag or pinch
// moves its fingers once per Advance, so the gesture code sees it the way
// it sees a real finger.
class InputScriptPlayer {
 public:
  // A tap without a hold of its own is held this long, so it spans a
  // frame boundary.
  static constexpr double kTapHoldSeconds = 0.05;
  // Distance of a pinch's fingers before they move, beyond what a closing
  // pinch needs.
  static constexpr float kPinchBaseSeparation = 200.0f;
  // How long a drag-ui takes.
  static constexpr double kUiDragSeconds = 0.3;

  // Where a UI object's centre is on the screen now (origin top left), or
  // none when no visible object has that name or path.
  using Locator = std::function<std::optional<glm::vec2>(const std::string& target)>;

  explicit InputScriptPlayer(InputScript script);

  // Sends everything due at `now` (seconds of game time).
  void Advance(double now, PointerSink& sink);
  bool Finished() const;
  // Without a locator, or for a name it does not find, a *-ui action is
  // skipped and listed in `missedTargets`.
  void SetLocator(Locator locator) { _locator = std::move(locator); }
  const std::vector<std::string>& missedTargets() const { return _missedTargets; }

 private:
  enum class Phase { Waiting, Running, Done };
  struct Track {
    ScriptedAction action;
    Phase phase = Phase::Waiting;
    long long fingerA = 0, fingerB = 0;
  };

  void Step(Track& track, double now, PointerSink& sink);
  bool Locate(Track& track);
  void Release(const Track& release, PointerSink& sink);
  static void Begin(Track& track, PointerSink& sink);
  static void Move(const Track& track, double progress, PointerSink& sink);
  static void End(const Track& track, PointerSink& sink);

  std::vector<Track> _tracks;
  Locator _locator;
  std::vector<std::string> _missedTargets;
};

}  // namespace app
