#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"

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
  if (options->assets.empty()) options->assets = app::DefaultAssetsFolder(executablePath);
  if (options->dataDir.empty()) options->dataDir = app::DefaultDataFolder();
  if (options->headless) return app::HeadlessRunner(*options).Run(std::cout, std::cerr);
  std::cerr << "shopfront: this build has no window; use --headless (see --help)\n";
  return 2;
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
