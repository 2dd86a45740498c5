/*
 * Parses the tab-separated manifests into Picture and Sound records. forEachEntry picks the lines
 * that hold entries, splitTabs cuts them into fields, and the two parsers check each field before
 * storing a record. A bad line is reported with its number and left out while parsing goes on, so
 * one run shows the problems of the whole file. Params keeps the key=value options, which are
 * converted to numbers only when asked for.
 */
#include "manifest.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace placeholders {
namespace {

// Tabs are left alone because they separate fields; a line of nothing but tabs is therefore an
// entry and fails the field count.
std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

// The whole string must be a number: "64px", "+64" and an empty string are refused.
bool parseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Calls f(lineNumber, line) for every line that is neither blank nor a comment.
template <class F>
void forEachEntry(std::string_view text, F f) {
  int number = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string t = trim(line);
    if (!t.empty() && t[0] != '#') f(number, line);
    if (nl == text.size()) break;
    pos = nl + 1;
  }
}

}  // namespace

bool Params::has(const std::string& key) const {
  for (const auto& [k, v] : items_) {
    if (k == key) return true;
  }
  return false;
}

// The first match wins when a key is repeated; getAll returns each of them.
std::string Params::get(const std::string& key, const std::string& fallback) const {
  for (const auto& [k, v] : items_) {
    if (k == key) return v;
  }
  return fallback;
}

std::vector<std::string> Params::getAll(const std::string& key) const {
  std::vector<std::string> out;
  for (const auto& [k, v] : items_) {
    if (k == key) out.push_back(v);
  }
  return out;
}

// Text after the number makes the value invalid: "12px" gives the fallback, not 12.
float Params::number(const std::string& key, float fallback) const {
  const std::string v = get(key);
  if (v.empty()) return fallback;
  char* end = nullptr;
  const float f = std::strtof(v.c_str(), &end);
  return end && *end == '\0' ? f : fallback;
}

// Less strict than number(): a part that cannot be read becomes 0 and keeps its place, so "1,x,3"
// gives 1, 0, 3.
std::vector<float> Params::numbers(const std::string& key) const {
  std::vector<float> out;
  std::stringstream ss(get(key));
  std::string part;
  while (std::getline(ss, part, ',')) out.push_back(std::strtof(part.c_str(), nullptr));
  return out;
}

// Looks at the file name alone, without folders or extension: "set3/level12_bg.png" gives 12, and
// a name without digits gives the fallback.
int Picture::number(int fallback) const {
  const size_t slash = path.rfind('/');
  std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const size_t dot = stem.rfind('.');
  if (dot != std::string::npos) stem.resize(dot);
  // The last run of digits in the name.
  int end = static_cast<int>(stem.size()) - 1;
  while (end >= 0 && !std::isdigit(static_cast<unsigned char>(stem[end]))) --end;
  if (end < 0) return fallback;
  int begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(stem[begin - 1]))) --begin;
  return std::atoi(stem.substr(begin, end - begin + 1).c_str());
}

// Empty fields are kept, so the field count is the number of tabs plus one.
std::vector<std::string> splitTabs(std::string_view line) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    const size_t tab = line.find('\t', pos);
    if (tab == std::string_view::npos) {
      out.emplace_back(line.substr(pos));
      break;
    }
    out.emplace_back(line.substr(pos, tab - pos));
    pos = tab + 1;
  }
  return out;
}

bool parseParams(std::string_view words, Params& out, std::string* error) {
  std::stringstream ss{std::string(words)};
  std::string w;
  // Splits at whitespace, so a value cannot contain a space. The first "=" ends the key: "a=b=c"
  // stores "b=c" under "a". Pairs ahead of a faulty word have already been added to out.
  while (ss >> w) {
    const size_t eq = w.find('=');
    if (eq == std::string::npos || eq == 0) {
      if (error) *error = "parameter \"" + w + "\" is not key=value";
      return false;
    }
    out.add(w.substr(0, eq), w.substr(eq + 1));
  }
  return true;
}

// The path is later appended to the output and resources folders. A leading slash would replace
// the folder in that join, and ".." would climb out of it.
bool isSafeRelativePath(const std::string& path) {
  // The trailing slash needs its own test, since getline yields no empty segment after it.
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string::npos) return false;
  if (path.front() == ' ' || path.back() == ' ') return false;
  std::stringstream ss(path);
  std::string seg;
  while (std::getline(ss, seg, '/')) {
    if (seg.empty() || seg == "." || seg == "..") return false;
  }
  return true;
}

std::vector<Picture> parsePictureManifest(std::string_view text,
                                          std::vector<ManifestError>* errors) {
  std::vector<Picture> out;
  std::set<std::string> seen;
  auto fail = [&](int line, std::string msg) {
    if (errors) errors->push_back({line, std::move(msg)});
  };
  forEachEntry(text, [&](int number, std::string_view line) {
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() < 5 || f.size() > 6) {
      fail(number, "expected 5 or 6 tab-separated fields, found " + std::to_string(f.size()));
      return;
    }
    Picture p;
    p.line = number;
    // The unmodified line is kept because generate() hashes it to notice edits.
    p.source = std::string(line);
    p.path = f[0];
    if (!isSafeRelativePath(p.path)) return fail(number, "bad path \"" + p.path + "\"");
    // The length test makes sure something precedes the extension and keeps the subtraction from
    // wrapping.
    if (p.path.size() < 5 || p.path.substr(p.path.size() - 4) != ".png") {
      return fail(number, "\"" + p.path + "\" is not a .png picture");
    }
    if (!parseInt(trim(f[1]), p.width) || !parseInt(trim(f[2]), p.height) || p.width <= 0 ||
        p.height <= 0 || p.width > 4096 || p.height > 4096) {
      return fail(number, "bad size \"" + f[1] + " x " + f[2] + "\"");
    }
    p.style = trim(f[3]);
    if (p.style.empty()) return fail(number, "missing style");
    p.label = trim(f[4]);
    if (f.size() == 6) {
      std::string err;
      if (!parseParams(f[5], p.params, &err)) return fail(number, err);
    }
    // Tested last, so a line refused earlier does not claim its path. Two entries with one path
    // would have two workers writing the same file.
    if (!seen.insert(p.path).second) return fail(number, "\"" + p.path + "\" is listed twice");
    out.push_back(std::move(p));
  });
  return out;
}

std::vector<Sound> parseSoundManifest(std::string_view text, std::vector<ManifestError>* errors) {
  std::vector<Sound> out;
  std::set<std::string> seen;
  auto fail = [&](int line, std::string msg) {
    if (errors) errors->push_back({line, std::move(msg)});
  };
  forEachEntry(text, [&](int number, std::string_view line) {
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() < 3 || f.size() > 4) {
      fail(number, "expected 3 or 4 tab-separated fields, found " + std::to_string(f.size()));
      return;
    }
    Sound s;
    s.line = number;
    s.source = std::string(line);
    s.path = f[0];
    if (!isSafeRelativePath(s.path)) return fail(number, "bad path \"" + s.path + "\"");
    if (s.path.size() < 5 || s.path.substr(s.path.size() - 4) != ".mp3") {
      return fail(number, "\"" + s.path + "\" is not an .mp3 sound");
    }
    const std::string kind = trim(f[1]);
    if (kind == "music") {
      s.kind = Sound::Kind::kMusic;
    } else if (kind == "loop") {
      s.kind = Sound::Kind::kLoop;
    } else if (kind == "effect") {
      s.kind = Sound::Kind::kEffect;
    } else if (kind == "voice") {
      s.kind = Sound::Kind::kVoice;
    } else {
      return fail(number, "unknown kind \"" + kind + "\" (music, loop, effect or voice)");
    }
    const std::string recipe = trim(f[2]);
    // The field holds a name and then optional parameters: "x a=1" becomes recipe "x" with a set
    // to 1. Without a space, sp is npos and substr takes it all.
    const size_t sp = recipe.find(' ');
    s.recipe = recipe.substr(0, sp);
    // Voices need a recipe name here too, though generate() does not look theirs up.
    if (s.recipe.empty()) return fail(number, "missing recipe");
    if (sp != std::string::npos) {
      std::string err;
      if (!parseParams(recipe.substr(sp + 1), s.params, &err)) return fail(number, err);
    }
    if (f.size() == 4) s.text = trim(f[3]);
    if (s.kind == Sound::Kind::kVoice && s.text.empty()) {
      return fail(number, "a voice callout needs its spoken text");
    }
    if (!seen.insert(s.path).second) return fail(number, "\"" + s.path + "\" is listed twice");
    out.push_back(std::move(s));
  });
  return out;
}

// nullopt means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> readTextFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace placeholders
