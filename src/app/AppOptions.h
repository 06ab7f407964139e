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
  std::string dataDir;                 // empty: the per-user folder
  std::string assets;                  // empty: the assets folder found beside the build
  std::optional<long long> startTime;  // UTC seconds the headless clock starts at
  std::string buyFile;
  std::string language;  // --lang

  // Balance simulation: a player policy plays the headless game.
  std::string simulatePolicy;  // empty: no simulation
  double hours = 2;            // hours of play
  double awayHours = 1;        // "returning": hours the game stays closed
  std::string csvFile;         // empty: the timeline goes to the output

  // Window automation.
  std::optional<long long> frames;
  std::string screenshot;
  std::string inputScript;
  std::string summaryFile;  // --summary-file FILE: the summary line, however the run ends
  std::optional<int> benchFrames;
  int width = 540;
  int height = 960;
  bool uiDemo = false;  // --ui-demo: a sample screen of UI over the market

  // The interface: a simulated notch and gesture bar (pixels), and the
  // screen that shows every widget.
  int safeTop = 0;
  int safeBottom = 0;
  bool uiGallery = false;
  bool showFps = false;            // --show-fps: the frame rate in the window's corner
  std::string openMenu;            // --open-menu LAYOUT: a menu from assets/ui/ opened after the intro
  std::string video;               // --video MODE: scripted rewarded videos; empty: our own local video
  std::optional<double> vipDelay;  // --vip-delay SECONDS: the VIP car's spawn delay; none: the scene's
  bool skipSplash = false;         // --skip-splash: the window opens on the game, not the splash
  std::string loginScript;         // --login-script succeed|cancel|fail: answers the sign-in dialog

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
