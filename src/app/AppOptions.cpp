#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace app {
namespace {

bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

template <class T>
bool ParseInteger(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::optional<AppOptions> AppOptionsParser::Parse(const std::vector<std::string>& arguments, std::string& error) {
  AppOptions options;
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> withValue = {
      {"--seconds", [&](const std::string& v) { return ParseDouble(v, options.seconds) && options.seconds >= 0; }},
      {"--dt", [&](const std::string& v) { return ParseDouble(v, options.dt) && options.dt > 0 && options.dt <= 1; }},
      {"--seed", [&](const std::string& v) { return ParseInteger(v, options.seed); }},
      {"--data-dir", [&](const std::string& v) { options.dataDir = v; return !v.empty(); }},
      {"--assets", [&](const std::string& v) { options.assets = v; return !v.empty(); }},
      {"--start-time", [&](const std::string& v) { long long t; return ParseInteger(v, t) && (options.startTime = t, true); }},
      {"--buy", [&](const std::string& v) { options.buyFile = v; return !v.empty(); }},
      {"--lang", [&](const std::string& v) { options.language = v; return !v.empty(); }},
      {"--frames", [&](const std::string& v) { long long n; return ParseInteger(v, n) && n >= 0 && (options.frames = n, true); }},
      {"--screenshot", [&](const std::string& v) { options.screenshot = v; return !v.empty(); }},
      {"--input-script", [&](const std::string& v) { options.inputScript = v; return !v.empty(); }},
      {"--bench-frames", [&](const std::string& v) { int n; return ParseInteger(v, n) && n > 0 && (options.benchFrames = n, true); }},
      {"--width", [&](const std::string& v) { return ParseInteger(v, options.width) && options.width > 0; }},
      {"--height", [&](const std::string& v) { return ParseInteger(v, options.height) && options.height > 0; }},
      {"--show-amount", [&](const std::string& v) { options.showAmount = v; return true; }},
      {"--show-time", [&](const std::string& v) { options.showTime = v; return true; }},
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument == "--headless") {
      options.headless = true;
      continue;
    }
    auto setter = withValue.find(argument);
    if (setter == withValue.end()) {
      error = "unknown option \"" + argument + "\" (see --help)";
      return std::nullopt;
    }
    if (i + 1 >= arguments.size()) {
      error = "option " + argument + " needs a value (see --help)";
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    if (!setter->second(value)) {
      error = "option " + argument + " has a bad value \"" + value + "\" (see --help)";
      return std::nullopt;
    }
  }
  return options;
}

std::string AppOptionsParser::Usage() {
  return R"(Usage: shopfront [options]

Starts the game in a window. Options:
  --headless            run the game loop without a window, as fast as it can,
                        and print a one-line JSON summary at the end
  --seconds N           headless: simulated seconds to run (default 60)
  --dt S                fixed time step in seconds (default 1/60)
  --seed K              seed of the random source (default 1)
  --start-time T        headless: the clock starts at T (UTC seconds; default now)
  --data-dir D          folder of the save and settings (default ~/.local/share/shopfront)
  --assets A            assets folder (game data, templates, texts)
  --buy FILE            headless: purchases to try in order at start, one a line:
                        levelup ZONE [COUNT] | hire ZONE | research ZONE |
                        open CHECKOUTn | build | parking
  --lang CODE           language of the texts (default: the system's)
  --frames N            window: stop after N frames
  --screenshot FILE     window: save the last frame as a PNG
  --input-script FILE   window: timed input, one action a line, in pixels from
                        the top left, times in game seconds (docs/window.md):
                          0.5 tap X Y
                          1.0 drag X0 Y0 X1 Y1 SECONDS
                          2.0 pinch X Y DELTA SECONDS   (DELTA < 0: fingers close)
                          2.5 wheel X Y STEPS
                          3.0 key escape|back|space|return|left|right|up|down|plus|minus
  --bench-frames N      window: time N frames (after 30 warm-up frames) and report
                        the median and 99th percentile of simulation, drawing, total
                        With --frames, --screenshot, --input-script or --bench-frames
                        the window steps the game by --dt, does not wait for the
                        display, ends 1 s after the script without --frames and
                        prints a one-line JSON summary at the end.
  --width W, --height H window size in pixels (default 540 x 960)
  --show-amount VALUE   print how an amount shows in every number form, then exit
  --show-time SECONDS   print how a duration shows in every time form, then exit
  --help                this text
)";
}

std::string DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/shopfront";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/shopfront";
  return "shopfront-data";
}

std::string DefaultAssetsFolder(const std::string& executablePath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Installed beside the executable, or the source tree's when run from a build.
  fs::path here = fs::weakly_canonical(fs::path(executablePath), ec).parent_path();
  for (int up = 0; up < 5 && !here.empty(); ++up) {
    if (fs::is_regular_file(here / "assets" / "GameData.json", ec)) return (here / "assets").string();
    here = here.parent_path();
  }
#ifdef SHOPFRONT_SOURCE_ASSETS_DIR
  if (fs::is_directory(SHOPFRONT_SOURCE_ASSETS_DIR, ec)) return SHOPFRONT_SOURCE_ASSETS_DIR;
#endif
  return "assets";
}

}  // namespace app
