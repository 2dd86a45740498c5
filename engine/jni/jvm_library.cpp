#include "jvm_library.h"

#include <dlfcn.h>

#include <cstdlib>

#include "embedded_jvm.h"

#ifndef VELMORA_JVM_LIBRARY
#error "VELMORA_JVM_LIBRARY must name the libjvm found at build time"
#endif

namespace engine::jni {
namespace {

constexpr const char* kBuildTimeJvmLibrary = VELMORA_JVM_LIBRARY;
constexpr const char* kJvmLibraryInJavaHome = "/lib/server/libjvm.so";

// The loader's last complaint, without the path it usually starts with (the caller names it).
std::string loaderError(const std::string& path) {
  const char* error = dlerror();
  std::string text = error != nullptr ? error : "unknown error";
  std::string prefix = path + ": ";
  if (text.compare(0, prefix.size(), prefix) == 0) text.erase(0, prefix.size());
  return text;
}

template <typename Function>
bool resolve(void* handle, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(handle, name));
  return out != nullptr;
}

}  // namespace

std::vector<std::string> jvmLibraryCandidates(const char* javaHome) {
  std::vector<std::string> candidates;
  // JAVA_HOME first: it is how a player names the JDK to use now, so a JDK moved or upgraded
  // since the build still serves without rebuilding.
  if (javaHome != nullptr && *javaHome != '\0')
    candidates.push_back(std::string(javaHome) + kJvmLibraryInJavaHome);
  candidates.push_back(kBuildTimeJvmLibrary);
  return candidates;
}

JvmLibrary openJvmLibrary(const std::vector<std::string>& candidates) {
  std::string tried;
  for (const std::string& path : candidates) {
    std::string problem;
    // As the java launcher opens it: its own libraries (libjava) resolve against it.
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL); handle == nullptr) {
      problem = loaderError(path);
    } else {
      JvmLibrary library;
      if (resolve(handle, "JNI_CreateJavaVM", library.createJavaVM) &&
          resolve(handle, "JNI_GetCreatedJavaVMs", library.getCreatedJavaVMs))
        return library;
      problem = loaderError(path);
      dlclose(handle);
    }
    tried += (tried.empty() ? "" : ", ") + path + " (" + problem + ")";
  }
  throw JvmError("cannot load the JVM library (libjvm); tried " +
                 (tried.empty() ? std::string("nothing") : tried));
}

const JvmLibrary& jvmLibrary() {
  // A failed open throws out of the initialisation, so a later call tries again.
  static const JvmLibrary library = openJvmLibrary(jvmLibraryCandidates(std::getenv("JAVA_HOME")));
  return library;
}

}  // namespace engine::jni
