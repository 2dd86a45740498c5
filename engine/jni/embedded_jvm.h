#pragma once
// A JVM inside this process, for the desktop program's Java host and for the tests.
#include <jni.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::jni {

struct JvmOptions {
  std::vector<std::string> classPath;     // directories or jars, searched in this order
  bool checkJni = false;                  // -Xcheck:jni: the JVM checks each JNI call we make
  bool echoDiagnostics = true;            // copy the JVM's own messages to stderr as they come
  std::vector<std::string> extraOptions;  // passed as given, e.g. "-Xmx64m"
};

class JvmError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Owns the process's JVM. HotSpot runs at most one JVM per process and cannot start another
// after it was destroyed, so a second EmbeddedJvm in the same process throws JvmError.
//
// The JVM's own diagnostic output (the -Xcheck:jni warnings among it) goes through a hook and is
// kept, so a test can fail on it; it never reaches standard output, where it would mix with the
// program's own lines.
class EmbeddedJvm {
 public:
  explicit EmbeddedJvm(const JvmOptions& options);  // throws JvmError
  ~EmbeddedJvm();
  EmbeddedJvm(const EmbeddedJvm&) = delete;
  EmbeddedJvm& operator=(const EmbeddedJvm&) = delete;

  JavaVM* vm() const { return vm_; }
  // The environment of the thread that created the JVM.
  JNIEnv* env() const { return env_; }

  // Everything the JVM wrote through its diagnostic hook since the start or the last clear.
  std::string diagnostics() const;
  void clearDiagnostics();

  static bool startedInThisProcess();

 private:
  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
};

}  // namespace engine::jni
