/*
 * Turns the argument list into Options in one pass, then checks how the options combine. The first
 * problem ends parsing: its message goes into the result's error, beside whatever options were
 * read before it. Values are checked for form and range as they are read, but scene and variable
 * names are not, since that needs the game's catalog; checkAgainst does it as a separate step.
 */
#include "desktop/options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace desktop {
namespace {

// The largest values the options take.
constexpr long long kMaxSide = 16384;  // --size, each side, in pixels
constexpr double kMaxShotAfterSeconds = 86400;
// The largest 32-bit unsigned value, so the cast to uint32_t in parseOptions loses nothing.
constexpr long long kMaxSeed = 0xFFFFFFFFLL;
// The range is symmetric, so the lowest int, -2147483648, is refused although it would fit.
constexpr long long kMaxSetValue = 0x7FFFFFFFLL;  // and its negative

// Accepts the text only if all of it is one decimal number: "12px" stops at the p and fails, as do
// an empty text, a leading space or plus sign, and a number too large for long long.
bool parseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Splits at the first x of either case, so "1080X2340" gives 1080 and 2340. In "10x20x30" the
// second half is "20x30", which parseInt refuses. A missing side is an empty text and fails the
// same way.
std::optional<engine::Size> parseSize(const std::string& text) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  long long w = 0, h = 0;
  if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return std::nullopt;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  // Float holds whole numbers of this size exactly, so the sides are not rounded.
  return engine::Size(float(w), float(h));
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  Options& o = r.options;
  // Returns a copy of r with the message set, so a branch can report and leave parseOptions in one
  // statement.
  auto fail = [&r](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Both "--opt VALUE" and "--opt=VALUE".
    std::string name = a, value;
    bool inlineValue = false;
    // Only the first equals sign splits, and only in an argument that starts with two dashes.
    // "--set=LoadingScene::sceneNum=2" becomes the name "--set" and the value
    // "LoadingScene::sceneNum=2", which the --set branch splits again.
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      inlineValue = true;
    }
    // Must run at most once per option: in the "--opt VALUE" form it moves i on to the value, so
    // that the loop does not read the value as an option of its own.
    auto takeValue = [&]() -> bool {
      if (inlineValue) return true;
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    auto needsValue = [&](const char* what) { return fail(name + " needs " + what); };

    if (name == "--help" || name == "-h") {
      o.help = true;
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--java-host") {
      o.javaHost = true;
    } else if (name == "--size") {
      if (!takeValue()) return needsValue("a size like 1080x2340");
      auto size = parseSize(value);
      if (!size)
        return fail("--size: not a size like 1080x2340 with sides from 1 to " +
                    std::to_string(kMaxSide) + ": '" + value + "'");
      o.size = *size;
      o.sizeGiven = true;
    } else if (name == "--resources") {
      if (!takeValue() || value.empty()) return needsValue("a folder");
      std::error_code ec;
      // The error code overload makes a missing or unreadable path count as "not a folder" instead
      // of throwing.
      if (!std::filesystem::is_directory(value, ec))
        return fail("--resources: not a folder: '" + value + "'");
      o.resourceFolders.push_back(value);
    } else if (name == "--script") {
      if (!takeValue() || value.empty()) return needsValue("a file (or - for standard input)");
      o.script = value;
    } else if (name == "--trace") {
      if (!takeValue() || value.empty()) return needsValue("a file");
      o.trace = value;
    } else if (name == "--record") {
      if (!takeValue() || value.empty()) return needsValue("a file");
      o.record = value;
    } else if (name == "--shot") {
      if (!takeValue() || value.empty()) return needsValue("a PNG file");
      o.shot = value;
    } else if (name == "--shot-after") {
      if (!takeValue()) return needsValue("seconds");
      char* end = nullptr;
      double s = std::strtod(value.c_str(), &end);
      // The end pointer catches text with no number and trailing text such as "5s". Writing !(s >=
      // 0) instead of s < 0 also refuses NaN, which strtod accepts; infinity fails the upper
      // limit.
      if (end == value.c_str() || *end != '\0' || !(s >= 0) || s > kMaxShotAfterSeconds)
        return fail("--shot-after: not a number of seconds from 0 to " +
                    std::to_string(int(kMaxShotAfterSeconds)) + ": '" + value + "'");
      o.shotAfter = s;
    } else if (name == "--seed") {
      long long seed = 0;
      if (!takeValue()) return needsValue("a number");
      // The number is held as long long until it has passed the range check, so 4294967296 is
      // refused instead of wrapping to 0.
      if (!parseInt(value, seed) || seed < 0 || seed > kMaxSeed)
        return fail("--seed: not a number from 0 to " + std::to_string(kMaxSeed) + ": '" + value +
                    "'");
      o.seed = uint32_t(seed);
    } else if (name == "--start") {
      if (!takeValue() || value.empty()) return needsValue("a scene class");
      o.start = value;
    } else if (name == "--set") {
      if (!takeValue()) return needsValue("VARIABLE=VALUE");
      size_t eq = value.find('=');
      long long number = 0;
      // An equals sign at position 0 means the variable name is empty.
      if (eq == std::string::npos || eq == 0 || !parseInt(value.substr(eq + 1), number) ||
          number < -kMaxSetValue || number > kMaxSetValue)
        return fail("--set: not VARIABLE=VALUE with a whole number from " +
                    std::to_string(-kMaxSetValue) + " to " + std::to_string(kMaxSetValue) + ": '" +
                    value + "'");
      o.sets.push_back({value.substr(0, eq), int(number)});
    } else {
      return fail("unknown option '" + a + "' (see --help)");
    }
  }
  // Help skips the combination checks below, but not the errors found in the loop: an unknown
  // option still fails even after --help.
  if (o.help) return r;
  // A script only makes sense without a window.
  if (!o.script.empty()) o.headless = true;
  // From here on, headless is set exactly when script is non-empty, so the checks below need to
  // test only headless. They run after the loop so that the order of the arguments does not
  // matter.
  if (o.headless && o.script.empty()) o.script.assign(1, '-');  // standard input
  if (o.headless && !o.record.empty())
    return fail("--record writes what a player does in the window; it cannot go with --headless");
  if (o.headless && (!o.start.empty() || !o.sets.empty()))
    return fail("--start and --set open the window at a scene; headless scripts use goto and set");
  if (o.headless && !o.shot.empty())
    return fail("--shot saves the window's frame; headless scripts use their shot command");
  return r;
}

// The defaults quoted in this text (640x960, seed 1, 3 seconds) repeat the initial values in
// Options by hand, so the two must be changed together.
std::string usage(const std::string& program) {
  return "Usage: " + program +
         " [options]\n"
         "\n"
         "Plays Velmora in a window: the 640x960 design space stretched over it.\n"
         "The mouse is a finger; Escape or Backspace is the back key.\n"
         "\n"
         "Options:\n"
         "  --size WxH        open the window at this screen shape (default 640x960,\n"
         "                    shrunk to fit the desktop); headless: the emulated screen\n"
         "  --headless        no window, no audio: run a replay script\n"
         "  --script FILE|-   the script to run (implies --headless; - reads standard input)\n"
         "  --trace FILE      write the trace there (headless default: standard output;\n"
         "                    in the window: none unless given)\n"
         "  --record FILE     write this session's input as a replay script\n"
         "  --resources DIR   look for pictures, sounds and particle descriptions in\n"
         "                    DIR before the shipped ones (may be given again)\n"
         "  --java-host       answer the game's host calls from the embedded JVM's\n"
         "                    desktop host classes instead of the built-in host\n"
         "  --seed N          seed of the engine's random integers (default 1)\n"
         "  --shot FILE.png   save the window's frame after --shot-after seconds of\n"
         "                    game time (default 3), then end; F12 saves one any time\n"
         "  --start CLASS     open the window straight at a new scene of this class\n"
         "                    (e.g. HairStyle1Scene) after the title has started\n"
         "  --set VAR=VALUE   set a shared choice variable first, by its full name\n"
         "                    (e.g. LoadingScene::sceneNum=2); may be repeated\n"
         "  --help            this text\n"
         "\n"
         "Replay a recorded session with: " +
         program + " --headless --script FILE\n";
}

// Reports only the first problem, taking the settings in the order given and then the start scene.
// An empty start means that none was asked for, so it is not looked up.
std::string checkAgainst(const Options& options, const engine::GameCatalog& catalog) {
  for (const Options::Setting& s : options.sets)
    if (std::string problem = catalog.valueProblem(s.variable, s.value); !problem.empty())
      return "--set: " + problem;
  if (!options.start.empty())
    if (std::string problem = catalog.sceneProblem(options.start); !problem.empty())
      return "--start: " + problem;
  return {};
}

}  // namespace desktop
