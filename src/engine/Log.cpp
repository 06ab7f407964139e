/*
 * Filters messages by level and hands the rest to one replaceable sink. The four named calls go
 * through Write, which reads the minimum level and the sink from a single shared state.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToStandardError(Log::Level level, std::string_view message) {
  // A string_view need not end in a zero byte, so both parts are printed with an explicit length.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(Log::LevelName(level).size()), Log::LevelName(level).data(),
               static_cast<int>(message.size()), message.data());
}

// The log is the one process-wide service: every subsystem writes to it, and
// a test swaps the sink to read what was written.
struct LogState {
  Log::Level minimum = Log::Level::Info;
  Log::Sink sink = WriteToStandardError;
};

// The state is built on the first call, so logging also works while other globals are still being
// constructed.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Debug(std::string_view message) { Write(Level::Debug, message); }
void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::Write(Level level, std::string_view message) {
  if (level < State().minimum) return;
  State().sink(level, message);
}

void Log::SetMinimumLevel(Level level) { State().minimum = level; }
Log::Level Log::MinimumLevel() { return State().minimum; }

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(State().sink);
  // Calling an empty std::function throws, so Write relies on a real sink being stored here.
  State().sink = sink ? std::move(sink) : Sink(WriteToStandardError);
  return old;
}

std::string_view Log::LevelName(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace engine
