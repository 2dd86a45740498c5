#pragma once
// The two resource manifests. Both are tab-separated text, one entry a line,
// so that paths may contain spaces; '#' starts a comment line.
//
//   pictures:  path <TAB> width <TAB> height <TAB> style <TAB> label [<TAB> params]
//   sounds:    path <TAB> kind <TAB> recipe [<TAB> spoken text]
//
// params (and the words after a recipe's name) are space-separated key=value
// pairs; a key may repeat (e.g. two "lid=" entries).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace placeholders {

class Params {
 public:
  void add(std::string key, std::string value) {
    items_.emplace_back(std::move(key), std::move(value));
  }
  bool has(const std::string& key) const;
  // The first value of key, or fallback.
  std::string get(const std::string& key, const std::string& fallback = "") const;
  std::vector<std::string> getAll(const std::string& key) const;
  float number(const std::string& key, float fallback) const;
  // Comma-separated numbers ("12,40.5"); empty when the key is missing.
  std::vector<float> numbers(const std::string& key) const;
  const std::vector<std::pair<std::string, std::string>>& items() const { return items_; }

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

struct Picture {
  std::string path;
  int width = 0, height = 0;
  std::string style;
  std::string label;
  Params params;
  int line = 0;
  std::string source;  // the line as written, for change detection

  // The number at the end of the file name ("12r.png" -> 12, "a3.png" -> 3),
  // or fallback when there is none.
  int number(int fallback = 0) const;
};

struct Sound {
  enum class Kind { kMusic, kLoop, kEffect, kVoice };
  std::string path;
  Kind kind = Kind::kEffect;
  std::string recipe;
  Params params;
  std::string text;
  int line = 0;
  std::string source;
};

struct ManifestError {
  int line = 0;
  std::string message;
};

std::vector<Picture> parsePictureManifest(std::string_view text,
                                          std::vector<ManifestError>* errors);
std::vector<Sound> parseSoundManifest(std::string_view text, std::vector<ManifestError>* errors);

// Splits on tabs, keeping empty fields.
std::vector<std::string> splitTabs(std::string_view line);
// Parses space-separated key=value words; a word without '=' is an error.
bool parseParams(std::string_view words, Params& out, std::string* error);
// A path the game may name: relative, no "..", no empty segment, no backslash.
bool isSafeRelativePath(const std::string& path);

std::optional<std::string> readTextFile(const std::string& path);

}  // namespace placeholders
