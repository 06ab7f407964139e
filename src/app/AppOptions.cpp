/*
 * Turns the command line into one AppOptions value, or into an error text and no value, and
 * supplies the help text and the default folders. Flags are matched by name in the loop of Parse,
 * while options with a value go through a table of setters that write straight into the options
 * being built. Checks that need more than one option or another class run after the loop, so the
 * order of the arguments does not matter to them. The two folder functions share no state with the
 * parser and read only the environment, the file system and the path they are given.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "app/PlayerPolicy.h"
#include "services/ScriptedVideoProvider.h"

namespace app {
namespace {

// Finite only: "inf" and "nan" are numbers to strtod but no run length.
bool ParseDouble(const std::string& text, double& out) {
  // strtod leaves end at the first character it could not use, so "5x" fails the test for the
  // terminator. A number too large for a double, such as "1e999", comes back as infinity and is
  // refused as well.
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// A run longer than this many steps would not finish in any useful time
// (a simulated year at 60 steps a second is 1.9e9).
constexpr double kMostSteps = 4e9;
// Being above zero, this also keeps the division of seconds by dt in Parse defined.
constexpr double kShortestStep = 1e-4;

// from_chars takes neither leading spaces nor a plus sign, reports a value that does not fit T,
// and knows a minus sign only for signed types, so "-1" is refused for the unsigned seed. With
// trailing text, as in "12x", out is already 12 when false is returned.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// "TOP,BOTTOM", both whole pixels of 0 or more.
bool ParseSafeArea(const std::string& text, int& top, int& bottom) {
  // Only the first comma splits the text: "10,20,30" leaves "20,30" as the second part, which
  // ParseInteger refuses, as it does the empty part of "40,".
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  // Locals hold the two numbers until both are known to be good, so the caller's top and bottom
  // never change by halves.
  int t = 0, b = 0;
  if (!ParseInteger(text.substr(0, comma), t) || !ParseInteger(text.substr(comma + 1), b) || t < 0 || b < 0)
    return false;
  top = t;
  bottom = b;
  return true;
}

// What a value must be, for options where that is not plain from the name.
const std::map<std::string, const char*> kValueHints = {
    {"--hours", "hours of play above 0"},
    {"--away", "hours above 0"},
    {"--video", "succeed, fail, fail-late, never-load or load-error"},
    {"--vip-delay", "seconds above 0"},
    {"--login-script", "succeed, cancel or fail"},
};

}  // namespace

// Stops at the first mistake and sets error; on success error is left as it was. An option given
// twice keeps its last value, since each setter simply overwrites the field.
std::optional<AppOptions> AppOptionsParser::Parse(const std::vector<std::string>& arguments, std::string& error) {
  AppOptions options;
  using Setter = std::function<bool(const std::string&)>;
  // The setters capture options by reference and are valid only during this call. Each returns
  // whether the value is acceptable, and many store it before checking, which does no harm because
  // a refusal drops the whole options object.
  const std::map<std::string, Setter> withValue = {
      {"--seconds", [&](const std::string& v) { return ParseDouble(v, options.seconds) && options.seconds >= 0; }},
      {"--dt",
       [&](const std::string& v) {
         return ParseDouble(v, options.dt) && options.dt >= kShortestStep && options.dt <= 1;
       }},
      {"--seed", [&](const std::string& v) { return ParseInteger(v, options.seed); }},
      {"--data-dir",
       [&](const std::string& v) {
         options.dataDir = v;
         return !v.empty();
       }},
      {"--assets",
       [&](const std::string& v) {
         options.assets = v;
         return !v.empty();
       }},
      {"--start-time",
       [&](const std::string& v) {
         long long t;
         // The comma expression assigns only once the number has parsed, and then yields true.
         // Times before 1970 are accepted, as there is no test of the sign.
         return ParseInteger(v, t) && (options.startTime = t, true);
       }},
      {"--buy",
       [&](const std::string& v) {
         options.buyFile = v;
         return !v.empty();
       }},
      {"--lang",
       [&](const std::string& v) {
         options.language = v;
         return !v.empty();
       }},
      {"--frames",
       [&](const std::string& v) {
         long long n;
         // Zero is a valid frame count here, unlike for --bench-frames, which needs at least one
         // frame to time.
         return ParseInteger(v, n) && n >= 0 && (options.frames = n, true);
       }},
      {"--screenshot",
       [&](const std::string& v) {
         options.screenshot = v;
         return !v.empty();
       }},
      {"--input-script",
       [&](const std::string& v) {
         options.inputScript = v;
         return !v.empty();
       }},
      {"--bench-frames",
       [&](const std::string& v) {
         int n;
         return ParseInteger(v, n) && n > 0 && (options.benchFrames = n, true);
       }},
      {"--width", [&](const std::string& v) { return ParseInteger(v, options.width) && options.width > 0; }},
      {"--height", [&](const std::string& v) { return ParseInteger(v, options.height) && options.height > 0; }},
      {"--safe-area", [&](const std::string& v) { return ParseSafeArea(v, options.safeTop, options.safeBottom); }},
      {"--show-amount",
       [&](const std::string& v) {
         // Any text passes, even an empty one. The field is optional, so an empty value still
         // differs from an option that was not given.
         options.showAmount = v;
         return true;
       }},
      {"--simulate",
       [&](const std::string& v) {
         options.simulatePolicy = v;
         return !v.empty();
       }},
      {"--hours",
       [&](const std::string& v) {
         // The upper limit of 1000 hours is included and comes to 3,600,000 simulated seconds.
         return ParseDouble(v, options.hours) && options.hours > 0 && options.hours <= 1000;
       }},
      {"--away",
       [&](const std::string& v) {
         return ParseDouble(v, options.awayHours) && options.awayHours > 0 && options.awayHours <= 1000;
       }},
      {"--csv",
       [&](const std::string& v) {
         options.csvFile = v;
         return !v.empty();
       }},
      {"--video",
       [&](const std::string& v) {
         options.video = v;
         // The mode is parsed only to check it; the text itself is what the options keep.
         return services::ScriptedVideoProvider::ParseMode(v).has_value();
       }},
      {"--vip-delay",
       [&](const std::string& v) {
         // A local takes the number so that vipDelay stays unset unless the value is valid.
         double delay = 0;
         if (!ParseDouble(v, delay) || delay <= 0) return false;
         options.vipDelay = delay;
         return true;
       }},
      {"--summary-file",
       [&](const std::string& v) {
         options.summaryFile = v;
         return !v.empty();
       }},
      {"--open-menu",
       [&](const std::string& v) {
         options.openMenu = v;
         return !v.empty();
       }},
      {"--show-time",
       [&](const std::string& v) {
         options.showTime = v;
         return true;
       }},
      {"--login-script",
       [&](const std::string& v) {
         options.loginScript = v;
         // These words are repeated in kValueHints and in the usage text, so a new one has to be
         // added in all three places.
         return v == "succeed" || v == "cancel" || v == "fail";
       }},
  };
  // An index is used rather than a range loop because an option with a value consumes the
  // following argument too.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      // Parsing goes on after --help, so a mistake later on the line still gives an error instead
      // of the help.
      options.help = true;
      continue;
    }
    if (argument == "--headless") {
      options.headless = true;
      continue;
    }
    if (argument == "--ui-demo") {
      options.uiDemo = true;
      continue;
    }
    if (argument == "--ui-gallery") {
      options.uiGallery = true;
      continue;
    }
    if (argument == "--show-fps") {
      options.showFps = true;
      continue;
    }
    if (argument == "--skip-splash") {
      options.skipSplash = true;
      continue;
    }
    // The whole argument is the key: "--seed=5" is unknown, and the value has to be an argument of
    // its own.
    auto setter = withValue.find(argument);
    if (setter == withValue.end()) {
      error = "unknown option \"" + argument + "\" (see --help)";
      return std::nullopt;
    }
    if (i + 1 >= arguments.size()) {
      error = "option " + argument + " needs a value (see --help)";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it starts with, which is what lets
    // "--start-time -5" work. The increment also makes the loop skip it.
    const std::string& value = arguments[++i];
    if (!setter->second(value)) {
      // Options without an entry in kValueHints get the same message, just without the "it takes"
      // part.
      const auto hint = kValueHints.find(argument);
      error = "option " + argument + " has a bad value \"" + value + "\"" +
              (hint == kValueHints.end() ? "" : std::string(": it takes ") + hint->second) + " (see --help)";
      return std::nullopt;
    }
  }
  // Tested after the loop because either option may come first or keep its default. The defaults
  // give 60 / (1/60) = 3600 steps, while 500000 seconds at a dt of 0.0001 would be 5e9 and is
  // refused.
  if (options.seconds / options.dt > kMostSteps) {
    error = "--seconds " + std::to_string(options.seconds) + " at --dt " + std::to_string(options.dt) +
            " is more steps than a run can finish; run for less time or with a larger --dt";
    return std::nullopt;
  }
  // The policy is made only to learn whether its name is known, and is dropped at once. An empty
  // name means no simulation was asked for.
  if (!options.simulatePolicy.empty() && !PlayerPolicy::Make(options.simulatePolicy)) {
    error = "unknown policy \"" + options.simulatePolicy + "\" for --simulate: use " + PlayerPolicy::NamesText();
    return std::nullopt;
  }
  return options;
}

// The text is written by hand, so an option added to Parse or a default changed in AppOptions has
// to be changed here as well.
std::string AppOptionsParser::Usage() {
  // In a raw string every space and line break is printed as it stands, so the columns are aligned
  // in the source itself. A closing parenthesis directly followed by a double quote would end the
  // text early.
  return R"(Usage: shopfront [options]

Starts the game in a window. Options:
  --headless            run the game loop without a window, as fast as it can,
                        and print a one-line JSON summary at the end
  --seconds N           headless: simulated seconds to run (default 60)
  --dt S                fixed time step in seconds, 0.0001 to 1 (default 1/60)
  --seed K              seed of the random source (default 1)
  --start-time T        headless: the clock starts at T (UTC seconds; default now)
  --data-dir D          folder of the save and settings (default ~/.local/share/shopfront)
  --assets A            assets folder (game data, templates, texts)
  --buy FILE            headless: purchases to try in order at start, one a line:
                        levelup ZONE [COUNT] | hire ZONE | research ZONE |
                        open CHECKOUTn | build | parking
  --simulate POLICY     play a new headless game with a player policy that buys
                        what a player would, and print the timeline as CSV and
                        a one-line JSON summary at the end (docs/balance.md).
                        POLICY is new-player, greedy or returning
  --hours H             simulate: hours of play (default 2; above 0)
  --away H              simulate returning: hours the game stays closed between
                        its 10-minute sessions (default 1; above 0)
  --csv FILE            simulate: write the timeline to FILE instead
  --lang CODE           language of the texts (default: the system's)
  --frames N            window: stop after N frames
  --screenshot FILE     window: save the last frame as a PNG
  --input-script FILE   timed input, one action a line, in pixels from
                        the top left, times in game seconds (docs/window.md):
                          0.5 tap X Y
                          1.0 drag X0 Y0 X1 Y1 SECONDS
                          2.0 pinch X Y DELTA SECONDS   (DELTA < 0: fingers close)
                          2.5 wheel X Y STEPS
                          3.0 key escape|back|space|return|left|right|up|down|plus|minus
                          4.0 tap-ui NAME | press-ui NAME | release-ui NAME
                          4.5 hold-ui NAME SECONDS | drag-ui NAME DX DY
                          0.6 tap X Y HOLD | tap-ui NAME HOLD   (HOLD 0: one frame)
                          0.7 click X Y   (the mouse's button, within one frame)
  --summary-file FILE   write the one-line JSON summary to FILE when the game
                        ends, however it ends (also a run played in real time)
  --bench-frames N      window: time N frames (after 30 warm-up frames) and report
                        the median and 99th percentile of simulation, drawing, total
                        With --frames, --screenshot, --input-script or --bench-frames
                        the window steps the game by --dt, does not wait for the
                        display, ends 1 s after the script without --frames and
                        prints a one-line JSON summary at the end.
  --width W, --height H window size in pixels (default 540 x 960)
  --ui-demo             window: draw a sample screen of UI (bars, a menu sheet,
                        buttons, bars, icons, clipped text) over the market
  --safe-area TOP,BOTTOM  simulate a notch and a gesture bar: the interface keeps
                        TOP pixels at the top and BOTTOM at the bottom free
  --ui-gallery          show the screen with every widget in its states; the
                        summary lists the visible interface objects
  --show-fps            window: show the frame rate in the top right corner
  --open-menu LAYOUT    open the menu laid out in assets/ui/LAYOUT.json once the
                        game has started (menu_sample: the sample menu)
  --video MODE          rewarded videos play a script instead of our own video:
                        succeed, fail (at once), fail-late (after 15 s),
                        never-load or load-error (two load errors, then videos)
  --vip-delay SECONDS   a VIP car comes this many seconds after the start and after
                        each VIP car has left (default: the scene's)
  --skip-splash         window: open on the game, without the splash and sign-in
                        (headless runs, --ui-gallery and --ui-demo always do)
  --login-script succeed|cancel|fail
                        window: the sign-in dialog answers by itself 0.6 s after
                        it opens (Play, Cancel, or a failed sign-in)
  --show-amount VALUE   print how an amount shows in every number form, then exit
  --show-time SECONDS   print how a duration shows in every time form, then exit
  --help                this text
)";
}

// The first variable that is set and not empty wins: XDG_DATA_HOME=/data gives /data/shopfront,
// whatever HOME is.
std::string DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/shopfront";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/shopfront";
  // With neither variable, the folder is relative and so depends on the directory the program is
  // started from.
  return "shopfront-data";
}

// Searches upwards from the executable first, then tries the folder fixed at build time, and last
// falls back to a relative path.
std::string DefaultAssetsFolder(const std::string& executablePath) {
  namespace fs = std::filesystem;
  // Passing an error code makes the file system calls report a missing or unreadable path as a
  // plain "no" instead of throwing.
  std::error_code ec;
  // Installed beside the executable, or the source tree's when run from a build.
  fs::path here = fs::weakly_canonical(fs::path(executablePath), ec).parent_path();
  // Looks in at most five folders, the executable's own first: for /work/build/bin/game these are
  // /work/build/bin, /work/build, /work and then the root. The parent of the root is the root
  // again, so there it is the count that ends the loop.
  for (int up = 0; up < 5 && !here.empty(); ++up) {
    // Testing for the data file rather than for the folder passes over an unrelated directory that
    // happens to be called assets.
    if (fs::is_regular_file(here / "assets" / "GameData.json", ec)) return (here / "assets").string();
    here = here.parent_path();
  }
#ifdef SHOPFRONT_SOURCE_ASSETS_DIR
  // The path was compiled in and may not exist on the machine running the program, hence the test.
  if (fs::is_directory(SHOPFRONT_SOURCE_ASSETS_DIR, ec)) return SHOPFRONT_SOURCE_ASSETS_DIR;
#endif
  // Returned without a check, so a missing folder shows up only when something is loaded from it.
  return "assets";
}

}  // namespace app
