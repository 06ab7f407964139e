#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's log. Lines keep the "#Tag# " prefixes the subsystems put in
// front of their messages; the level only decides where a line goes.
class Log {
 public:
  enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(Level level, std::string_view message);

  // Lines below this level are dropped. Default: Info.
  static void SetMinimumLevel(Level level);
  static Level MinimumLevel();

  // Replaces where lines go (standard error by default); returns the old
  // sink so a test can restore it. An empty sink restores the default.
  static Sink SetSink(Sink sink);

  static std::string_view LevelName(Level level);
};

}  // namespace engine
