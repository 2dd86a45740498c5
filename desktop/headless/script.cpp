/*
 * Turns one line of text into a Command or an error message, keeping nothing between lines. The
 * first word selects a kind and a usage text from a table, and a Reader then checks the number,
 * form and range of the remaining words. A failed check throws Bad, which parseScriptLine catches
 * and turns into the error string. Each case must call expectCount before it reads required words,
 * because a missing one would otherwise raise an exception from at() that the handler does not
 * catch.
 */
#include "desktop/headless/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/event.h"

namespace headless {
namespace {

using Kind = Command::Kind;

struct Syntax {
  Kind kind;
  const char* usage;
};

// Built on the first call and kept for good. The keys are views of string literals, so they stay
// valid. "host" has one entry for two kinds; parseScriptLine changes the kind to HostRemove when
// the next word asks for it.
const std::map<std::string_view, Syntax>& commands() {
  static const std::map<std::string_view, Syntax> table = {
      {"screen", {Kind::Screen, "screen W H"}},
      {"seed", {Kind::Seed, "seed N"}},
      {"frames", {Kind::Frames, "frames N"}},
      {"wait", {Kind::Wait, "wait SECONDS"}},
      {"down", {Kind::Down, "down X Y [FINGER]"}},
      {"move", {Kind::Move, "move X Y [FINGER]"}},
      {"up", {Kind::Up, "up X Y [FINGER]"}},
      {"cancel", {Kind::Cancel, "cancel X Y [FINGER]"}},
      {"tap", {Kind::Tap, "tap X Y [FINGER]"}},
      {"drag", {Kind::Drag, "drag X1 Y1 X2 Y2 N [FINGER]"}},
      {"key", {Kind::Key, "key back | key CODE"}},
      {"background", {Kind::Background, "background"}},
      {"foreground", {Kind::Foreground, "foreground"}},
      {"host",
       {Kind::HostAnswer, "host answer isInterstialClosed true|false | host remove METHOD"}},
      {"goto", {Kind::Goto, "goto CLASS"}},
      {"set", {Kind::Set, "set VARIABLE VALUE"}},
      {"get", {Kind::Get, "get VARIABLE"}},
      {"dump", {Kind::Dump, "dump"}},
      {"shot", {Kind::Shot, "shot FILE.png"}},
      {"quit", {Kind::Quit, "quit"}},
  };
  return table;
}

// The words are views into s, so its text must outlive them. A carriage return separates words
// like a blank, so lines ending in CR LF read the same as others.
std::vector<std::string_view> splitWords(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') ++i;
    // Trailing blanks leave i equal to start, and no empty word is added.
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// The number must take up the whole word and fit T: "12x", "+5" and, for an integer, "5.0" all
// give nullopt.
template <class T>
std::optional<T> parseWhole(std::string_view w) {
  T value{};
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  if (ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also accepts "inf" and "nan" for floating types, which no command can use.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Thrown inside the parser only; becomes the line's error message.
struct Bad {
  std::string message;
};

// Index 0 is the first word after the command's name. Holds views and a plain pointer, so the line
// and the usage text must outlive it.
class Reader {
 public:
  Reader(std::string_view name, std::vector<std::string_view> args, const char* usage)
      : name_(name), args_(std::move(args)), usage_(usage) {}

  void expectCount(size_t n) const { expectCount(n, n); }
  // Both bounds are included. The wording with "or" suits a high that is one above low: "takes 2
  // or 3 arguments, got 1".
  void expectCount(size_t low, size_t high) const {
    if (args_.size() >= low && args_.size() <= high) return;
    std::string wanted = high == 0 ? "no arguments"
                         : low == high
                             ? std::to_string(low) + " argument" + (low == 1 ? "" : "s")
                             : std::to_string(low) + " or " + std::to_string(high) + " arguments";
    fail("takes " + wanted + ", got " + std::to_string(args_.size()));
  }
  size_t count() const { return args_.size(); }
  // The optional finger number at index i (0 when absent).
  int finger(size_t i) const {
    // Only an absent finger becomes 0; one that is present but bad still fails the line.
    return i < args_.size() ? static_cast<int>(integer(i, 0, kMaxFinger, "the finger")) : 0;
  }
  std::string_view word(size_t i) const { return args_.at(i); }
  // Design coordinates, read as the float the engine will use.
  float coordinate(size_t i) const {
    auto v = parseWhole<float>(args_.at(i));
    // Beyond a float's range from_chars refuses what is still a number.
    if (!v && !parseWhole<double>(args_.at(i)))
      fail("\"" + std::string(args_.at(i)) + "\" is not a number");
    // "1e39" is too big for a float but reads as a double, so it gets this message, while "abc"
    // was already refused as no number. The limits themselves are allowed.
    if (!v || std::fabs(*v) > kMaxCoordinate)
      fail("a coordinate must be from " + std::to_string(-kMaxCoordinate) + " to " +
           std::to_string(kMaxCoordinate) + ", not \"" + std::string(args_.at(i)) + "\"");
    return *v;
  }
  // Both limits are allowed. A word too long for a long long gets the same message as one that is
  // no number.
  long long integer(size_t i, long long low, long long high, const char* what) const {
    auto v = parseWhole<long long>(args_.at(i));
    if (!v || *v < low || *v > high)
      fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not \"" + std::string(args_.at(i)) + "\"");
    return *v;
  }
  double seconds(size_t i) const {
    auto v = parseWhole<double>(args_.at(i));
    if (!v || *v < 0) fail("\"" + std::string(args_.at(i)) + "\" is not a number of seconds");
    if (*v > kMaxWaitSeconds)
      fail("the number of seconds must be from 0 to " + std::to_string(kMaxWaitSeconds) +
           ", not \"" + std::string(args_.at(i)) + "\"");
    return *v;
  }
  // Never returns, so the readers above can dereference their optional after the check. The result
  // looks like "seed: takes 1 argument, got 0 (usage: seed N)".
  [[noreturn]] void fail(const std::string& problem) const {
    throw Bad{std::string(name_) + ": " + problem + " (usage: " + usage_ + ")"};
  }

 private:
  std::string_view name_;
  std::vector<std::string_view> args_;
  const char* usage_;
};

}  // namespace

ParsedLine parseScriptLine(std::string_view line, int lineNumber) {
  ParsedLine out;
  // The cut is made even inside a word, so no name can contain '#': "shot a#b.png" becomes "shot
  // a" and fails the check on the file ending.
  if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> words = splitWords(line);
  // Neither command nor error is set, which the run takes as a line to skip.
  if (words.empty()) return out;

  auto it = commands().find(words.front());
  if (it == commands().end()) {
    out.error = "unknown command \"" + std::string(words.front()) + "\"";
    return out;
  }
  Command c;
  c.kind = it->second.kind;
  c.line = lineNumber;
  Reader r(words.front(), {words.begin() + 1, words.end()}, it->second.usage);
  try {
    switch (c.kind) {
      case Kind::Screen:
        r.expectCount(2);
        c.count = static_cast<int>(r.integer(0, 1, kMaxScreenSide, "the width"));
        c.height = static_cast<int>(r.integer(1, 1, kMaxScreenSide, "the height"));
        break;
      case Kind::Seed:
        r.expectCount(1);
        // Read as a long long, so every 32-bit seed up to 4294967295 passes the range check before
        // the cast.
        c.seed = static_cast<uint32_t>(r.integer(0, 0, kMaxSeed, "the seed"));
        break;
      case Kind::Frames:
        r.expectCount(1);
        c.count = static_cast<int>(r.integer(0, 0, kMaxFrames, "the number of frames"));
        break;
      case Kind::Wait:
        r.expectCount(1);
        c.seconds = r.seconds(0);
        break;
      case Kind::Down:
      case Kind::Move:
      case Kind::Up:
      case Kind::Cancel:
      case Kind::Tap:
        r.expectCount(2, 3);
        // Braces evaluate left to right, so with two bad coordinates X is the one reported.
        c.point = {r.coordinate(0), r.coordinate(1)};
        c.finger = r.finger(2);
        break;
      case Kind::Drag:
        r.expectCount(5, 6);
        c.point = {r.coordinate(0), r.coordinate(1)};
        c.to = {r.coordinate(2), r.coordinate(3)};
        c.count = static_cast<int>(r.integer(4, 1, kMaxDragMoves, "the number of moves"));
        c.finger = r.finger(5);
        break;
      case Kind::Goto:
      case Kind::Get:
        r.expectCount(1);
        c.text = std::string(r.word(0));
        break;
      case Kind::Set:
        r.expectCount(2);
        c.text = std::string(r.word(0));
        // The range is symmetric, so the lowest int, -2147483648, is refused.
        c.count = static_cast<int>(r.integer(1, -kMaxSetValue, kMaxSetValue, "the value"));
        break;
      case Kind::Key:
        r.expectCount(1);
        c.count = r.word(0) == "back" ? engine::kKeyBack
                                      : static_cast<int>(r.integer(0, 0, kMaxKeyCode, "the key"));
        break;
      case Kind::HostAnswer:
        // The second word decides how many arguments are right, so it is looked at before any
        // count check. words still includes "host", so words[1] is r.word(0), and in "host remove
        // METHOD" the method is r.word(1).
        if (words.size() >= 2 && words[1] == "remove") {
          r.expectCount(2);
          c.kind = Kind::HostRemove;
          c.text = std::string(r.word(1));
        } else if (words.size() >= 2 && words[1] == "answer") {
          r.expectCount(3);
          if (r.word(1) != "isInterstialClosed")
            r.fail("only isInterstialClosed has an answer to set, not \"" + std::string(r.word(1)) +
                   "\"");
          if (r.word(2) != "true" && r.word(2) != "false")
            r.fail("the answer is true or false, not \"" + std::string(r.word(2)) + "\"");
          c.text = std::string(r.word(1));
          c.answer = r.word(2) == "true";
        } else {
          r.fail("expected \"answer\" or \"remove\"");
        }
        break;
      case Kind::Shot:
        r.expectCount(1);
        c.text = std::string(r.word(0));
        // The size test refuses a bare ".png". The comparison is case-sensitive, so "a.PNG" is
        // refused too.
        if (c.text.size() <= 4 || c.text.substr(c.text.size() - 4) != ".png")
          r.fail("the file name must end in .png");
        break;
      case Kind::Background:
      case Kind::Foreground:
      case Kind::Dump:
      case Kind::Quit:
        r.expectCount(0);
        break;
      case Kind::HostRemove:
        break;  // only reached through "host"
    }
  } catch (const Bad& bad) {
    // The command is left unset, even if c was partly filled, so a result never carries both a
    // command and an error.
    out.error = bad.message;
    return out;
  }
  out.command = std::move(c);
  return out;
}

}  // namespace headless
