/*
 * Formats printf-style messages into a LogLine and hands it to one replaceable sink, which writes
 * to stderr by default. Both log functions format first and then call whatever sink() holds at
 * that moment.
 */
#include "log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

const char* priorityLetter(LogPriority p) {
  switch (p) {
    case LogPriority::Verbose:
      return "V";
    case LogPriority::Debug:
      return "D";
    case LogPriority::Info:
      return "I";
    case LogPriority::Warn:
      return "W";
    case LogPriority::Error:
      return "E";
  }
  return "?";
}

void stderrSink(const LogLine& line) {
  std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(line.priority), line.tag.c_str(),
               line.text.c_str());
}

// A function-local static is built on first use, so logging works even from another file's static
// initialisers.
LogSink& sink() {
  static LogSink s = stderrSink;
  return s;
}

std::string format(const char* fmt, va_list args) {
  // vsnprintf uses up its va_list, so the measuring pass takes a copy and leaves args for the
  // second.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n < 0) return fmt;
  // One extra byte for the terminating null: "abc" measures 3, needs 4 and returns a string of 3.
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, args);
  return std::string(buf.data(), static_cast<size_t>(n));
}

}  // namespace

LogSink setLogSink(LogSink s) {
  LogSink old = std::move(sink());
  // An empty function falls back to stderr, so the stored sink can be called without a check.
  sink() = s ? std::move(s) : LogSink(stderrSink);
  return old;
}

void platformLog(LogPriority priority, const char* tag, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = format(fmt, args);
  va_end(args);
  sink()({priority, tag ? tag : "", std::move(text)});
}

void debugLog(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = format(fmt, args);
  va_end(args);
  sink()({LogPriority::Debug, kDebugLogTag, std::move(text)});
}

}  // namespace engine
