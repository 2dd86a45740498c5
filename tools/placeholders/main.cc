// velmora_placeholders: generates the placeholder pictures and sounds that
// Resources/ does not ship, into a build-tree folder searched after it.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "generator.h"

namespace {

// The stream is a parameter because --help prints to standard output while usage errors go to
// standard error.
void usage(std::ostream& os) {
  os << "usage: velmora_placeholders --manifest FILE --out DIR [--sounds FILE]\n"
        "         [--resources DIR] [--lame PATH] [--espeak PATH] [--jobs N] [--force] [--quiet]\n"
        "  --manifest   picture manifest (tab-separated: path, width, height, style, label[, "
        "params])\n"
        "  --sounds     sound manifest (tab-separated: path, kind, recipe[, spoken text])\n"
        "  --resources  folder of real files; a listed file found there is not generated\n"
        "  --out        where the placeholders go, under the same relative paths\n"
        "  --lame       the MP3 encoder (Debian package 'lame'), needed for sounds\n"
        "  --espeak     espeak-ng for the voice callouts; without it they are tones\n"
        "  --force      regenerate everything, even outputs that are up to date\n";
}

}  // namespace

// Fills Options from the arguments, hands them to generate() and prints the errors it reports. The
// exit status is 0 on success, 1 when the report holds errors and 2 for wrong usage.
int main(int argc, char** argv) {
  placeholders::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as it is, even one that starts with dashes, and moves i past it so
    // the loop does not read it as an option.
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) {
        std::cerr << "velmora_placeholders: " << a << " needs a value\n";
        std::exit(2);
      }
      target = argv[++i];
    };
    if (a == "--manifest") {
      value(o.pictureManifest);
    } else if (a == "--sounds") {
      value(o.soundManifest);
    } else if (a == "--resources") {
      value(o.resourcesDir);
    } else if (a == "--out") {
      value(o.outDir);
    } else if (a == "--lame") {
      value(o.lame);
    } else if (a == "--espeak") {
      value(o.espeak);
    } else if (a == "--jobs") {
      std::string n;
      value(n);
      // atoi gives 0 for text that is not a number, which generate() takes as one worker per
      // hardware thread.
      o.jobs = std::atoi(n.c_str());
    } else if (a == "--force") {
      o.force = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--help" || a == "-h") {
      usage(std::cout);
      return 0;
    } else {
      std::cerr << "velmora_placeholders: unknown argument " << a << "\n";
      usage(std::cerr);
      return 2;
    }
  }
  // CMake passes a not-found program as "...-NOTFOUND"; treat it as absent.
  for (std::string* tool : {&o.lame, &o.espeak}) {
    // The length test must come first: for a shorter string size() - 8 would wrap around and
    // compare() would throw. An empty path then reads as "no such tool" in findProgram.
    if (tool->size() >= 8 && tool->compare(tool->size() - 8, 8, "NOTFOUND") == 0) tool->clear();
  }
  if (o.pictureManifest.empty() || o.outDir.empty()) {
    usage(std::cerr);
    return 2;
  }
  const placeholders::Report r = placeholders::generate(o, std::cout);
  // --quiet silences the summary, not these messages.
  for (const std::string& e : r.errors) std::cerr << "velmora_placeholders: error: " << e << "\n";
  return r.ok() ? 0 : 1;
}
