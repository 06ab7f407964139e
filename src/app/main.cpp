/*
 * Turns the command line into one run of the program: the arguments are parsed once, then the
 * first matching mode takes over and its result becomes the exit status. The order of the checks
 * therefore decides when several modes are asked for. Standard exceptions that escape a mode end
 * in main() as a message and status 1.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BalanceSimulator.h"
#include "app/FormatCommands.h"
#include "app/HeadlessRunner.h"
#ifdef SHOPFRONT_HAS_WINDOW
#include "app/WindowedRunner.h"
#endif

namespace {

int RunGame(const std::vector<std::string>& arguments, const std::string& executablePath) {
  std::string error;
  auto options = app::AppOptionsParser::Parse(arguments, error);
  if (!options) {
    std::cerr << "shopfront: " << error << "\n";
    return 2;
  }
  if (options->help) {
    std::cout << app::AppOptionsParser::Usage();
    return 0;
  }
  // Must come before the modes below, because each of them is handed these options or the folder
  // itself.
  if (options->assets.empty()) options->assets = app::DefaultAssetsFolder(executablePath);
  // Checks for translators and data authors: no window, no save.
  if (options->showAmount) {
    return app::RunShowAmount(*options->showAmount, options->language, options->assets, std::cout, std::cerr);
  }
  if (options->showTime) {
    return app::RunShowTime(*options->showTime, options->language, options->assets, std::cout, std::cerr);
  }
  // Tested ahead of headless, so options that set both run the simulation.
  if (!options->simulatePolicy.empty()) {
    return app::BalanceSimulator(*options, app::PlayerPolicy::Make(options->simulatePolicy)).Run(std::cout, std::cerr);
  }
  if (options->headless) {
    // Filled in for this mode alone; the windowed run receives an empty folder as it is.
    if (options->dataDir.empty()) options->dataDir = app::DefaultDataFolder();
    return app::HeadlessRunner(*options).Run(std::cout, std::cerr);
  }
#ifdef SHOPFRONT_HAS_WINDOW
  // The window asks SDL for the per-user folder unless --data-dir was given.
  return app::RunWindowed(*options);
#else
  std::cerr << "shopfront: this build has no window; use --headless (see --help)\n";
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    return RunGame(arguments, argc > 0 ? argv[0] : "shopfront");
  } catch (const std::exception& e) {
    std::cerr << "shopfront: unexpected error: " << e.what() << "\n";
    return 1;
  }
}
