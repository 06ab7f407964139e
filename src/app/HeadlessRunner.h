#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Runs the game loop without a window at a fixed time step, as fast as it
// can, and prints a one-line JSON summary as the last line of its output.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(AppOptions options) : _options(std::move(options)) {}

  // Exit status: 0 on success, 3 when the game data or a purchase file is
  // broken (the error line is on `err`).
  int Run(std::ostream& out, std::ostream& err);

  // The summary of a finished run.
  static nlohmann::ordered_json Summary(engine::Engine& engine, double seconds, unsigned long long frames);
  // Writes the summary line to `path` (--summary-file) whole or not at all,
  // so a test that waits for the file never reads half of it. False, with
  // the reason on `err`, when the file cannot be written.
  static bool WriteSummaryFile(const std::string& path, const nlohmann::ordered_json& summary, std::ostream& err);

 private:
  AppOptions _options;
};

}  // namespace app
