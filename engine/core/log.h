#pragma once
// Platform log (priority + tag) and the engine's printf-style debug log.
#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

struct LogLine {
  LogPriority priority;
  std::string tag;
  std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

// Replaces the sink (default: stderr). Returns the previous one.
LogSink setLogSink(LogSink sink);

// The platform log, as the Android log would take it.
void platformLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The engine's debug log: the game's own debug lines, tag "debug".
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline constexpr const char* kDebugLogTag = "debug";

}  // namespace engine
