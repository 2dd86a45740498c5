#pragma once
// Writes every picture and sound of the manifests that Resources/ does not
// hold as a real file, skipping outputs that are already up to date.
#include <ostream>
#include <string>
#include <vector>

namespace placeholders {

struct Options {
  std::string pictureManifest;  // required
  std::string soundManifest;    // optional
  std::string resourcesDir;     // real files here win; may be empty
  std::string outDir;           // required
  std::string lame;             // path of lame; needed only when a sound must be encoded
  std::string espeak;           // path of espeak-ng; optional
  int jobs = 0;                 // 0: one per hardware thread
  bool force = false;           // regenerate even what is up to date
  bool quiet = false;
};

struct Report {
  int picturesWritten = 0, picturesUpToDate = 0, picturesReal = 0;
  int soundsWritten = 0, soundsUpToDate = 0, soundsReal = 0;
  int removed = 0;  // stale outputs deleted
  double seconds = 0;
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

// The name of the bookkeeping file kept in the output directory.
constexpr const char* kIndexFileName = ".placeholders-index";

Report generate(const Options& options, std::ostream& log);

}  // namespace placeholders
