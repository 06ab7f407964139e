#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the executable.
struct AppOptions {
  bool help = false;
  bool headless = false;
  double seconds = 60;
  double dt = 1.0 / 60.0;
  unsigned long long seed = 1;
  std::string dataDir;  // empty: the per-user folder
  std::string assets;   // empty: the assets folder found beside the build
  std::optional<long long> startTime;  // UTC seconds the headless clock starts at
  std::string buyFile;
  std::string language;  // --lang

  // Window automation.
  std::optional<long long> frames;
  std::string screenshot;
  std::string inputScript;
  std::optional<int> benchFrames;
  int width = 540;
  int height = 960;

  // Translator and data author checks.
  std::optional<std::string> showAmount;
  std::optional<std::string> showTime;
};

class AppOptionsParser {
 public:
  // Parses argv; on a mistake returns none and sets `error` to a message
  // that names the option.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
  static std::string Usage();
};

// The per-user folder for the save and settings ($XDG_DATA_HOME/shopfront
// or ~/.local/share/shopfront), the same one the window build uses.
std::string DefaultDataFolder();
// assets/ beside the executable's source tree, or the working folder's.
std::string DefaultAssetsFolder(const std::string& executablePath);

}  // namespace app
