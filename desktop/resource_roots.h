#pragma once
// Where the program finds its pictures and sounds: relative to itself, so an
// installed or copied game reads its own files and never the source tree.
//
//   PREFIX/bin/velmora
//   PREFIX/share/velmora/Resources              the studio's files (win over ...)
//   PREFIX/share/velmora/generated-resources    ... the generated placeholders
//
// The build tree has the same shape (build/bin, build/share/velmora).
#include <string>
#include <vector>

namespace desktop {

struct ResourceRoots {
  std::vector<std::string> roots;  // searched in this order
  std::string problem;             // non-empty when no shipped folder was found
};

// `extraFolders` (from --resources) come first, in the order given, then the
// shipped folders beside `programDir` (the folder holding the program).
ResourceRoots resourceRoots(const std::string& programDir,
                            const std::vector<std::string>& extraFolders);

// The folder holding the running program ("" when it cannot be told).
std::string programDirectory();

}  // namespace desktop
