#pragma once
// Where the program finds its pictures and sounds: relative to itself, so an
// installed or copied game reads its own files and never the source tree.
//
//   PREFIX/bin/velmora
//   PREFIX/share/velmora/Resources              the studio's files (win over ...)
//   PREFIX/share/velmora/generated-resources    ... the generated placeholders
//   PREFIX/share/velmora/host-classes           the Java host classes (--java-host)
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

// The class directory of the Java host beside `programDir`, once it holds a
// class file for each of `classPaths` (e.g. com/velmora/salon/AppActivity).
struct JavaHostClasses {
  std::string dir;      // the JVM's class path entry
  std::string problem;  // non-empty when a class is not there
};
JavaHostClasses javaHostClasses(const std::string& programDir,
                                const std::vector<std::string>& classPaths);

// The folder holding the running program ("" when it cannot be told).
std::string programDirectory();

}  // namespace desktop
