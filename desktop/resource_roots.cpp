/*
 * Locates the shipped folders under ../share/velmora from the directory passed in, which
 * programDirectory() can supply, and checks on disk what is there. A missing folder or class does
 * not fail the call: the paths are filled in all the same and the result's problem field says what
 * was not found.
 */
#include "desktop/resource_roots.h"

#include <filesystem>

namespace desktop {
namespace fs = std::filesystem;

ResourceRoots resourceRoots(const std::string& programDir,
                            const std::vector<std::string>& extraFolders) {
  ResourceRoots r{extraFolders, {}};
  fs::path share = fs::path(programDir) / ".." / "share" / "velmora";
  bool found = false;
  for (const char* name : {"Resources", "generated-resources"}) {
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(share / name, ec);
    // weakly_canonical returns an empty path on error, so the unresolved one is put back.
    if (ec) dir = share / name;
    // Kept even when absent: the program then shows placeholders rather than
    // reading some other tree.
    r.roots.push_back(dir.lexically_normal().string());
    // One of the two folders is enough; extraFolders do not count here.
    found = found || fs::is_directory(dir, ec);
  }
  if (!found)
    r.problem = "no resources beside the program (looked in " + share.lexically_normal().string() +
                "): every picture and sound will be missing";
  return r;
}

JavaHostClasses javaHostClasses(const std::string& programDir,
                                const std::vector<std::string>& classPaths) {
  fs::path dir = (fs::path(programDir) / ".." / "share" / "velmora" / "host-classes");
  std::error_code ec;
  fs::path found = fs::weakly_canonical(dir, ec);
  JavaHostClasses r{(ec ? dir : found).lexically_normal().string(), {}};
  // The JVM would start without them and every host call would simply be missing.
  for (const std::string& classPath : classPaths) {
    fs::path file = fs::path(r.dir) / (classPath + ".class");
    if (!fs::is_regular_file(file, ec)) {
      r.problem = "no Java host classes beside the program (" + file.string() +
                  " is missing): --java-host cannot run";
      // The first missing class settles it, so problem names one file at most.
      break;
    }
  }
  return r;
}

std::string programDirectory() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self.parent_path().string();
}

}  // namespace desktop
