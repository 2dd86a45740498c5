#include "embedded_jvm.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "jvm_library.h"

namespace engine::jni {
namespace {

std::atomic<bool> started{false};

struct Capture {
  std::mutex mutex;
  std::string text;
  bool echo = true;
};

// Never destroyed: the JVM may still write while the process exits.
Capture& capture() {
  static Capture* instance = new Capture;
  return *instance;
}

jint JNICALL captureVfprintf(FILE* /*stream*/, const char* format, va_list args) {
  char small[512];
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0) return length;
  std::string text;
  if (static_cast<std::size_t>(length) < sizeof small) {
    text.assign(small, static_cast<std::size_t>(length));
  } else {
    text.resize(static_cast<std::size_t>(length));
    std::vsnprintf(text.data(), text.size() + 1, format, args);
  }
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  c.text += text;
  if (c.echo) std::fputs(text.c_str(), stderr);
  return length;
}

// A fatal JNI error aborts right after this; show what led to it even when echo was off.
void JNICALL reportBeforeAbort() {
  Capture& c = capture();
  // Another thread may hold the lock forever now; report without it rather than hang.
  std::unique_lock lock(c.mutex, std::try_to_lock);
  if (!c.echo) std::fputs(c.text.c_str(), stderr);
  std::fflush(stderr);
}

std::string joinClassPath(const std::vector<std::string>& entries) {
  std::string joined;
  for (const std::string& entry : entries) {
    // An empty entry would put the current directory on the class path.
    if (entry.empty()) continue;
    if (!joined.empty()) joined += ':';
    joined += entry;
  }
  return joined;
}

}  // namespace

EmbeddedJvm::EmbeddedJvm(const JvmOptions& options) {
  // Before claiming the process's one JVM: without the library none was started.
  const JvmLibrary& library = jvmLibrary();
  if (started.exchange(true)) {
    throw JvmError("a JVM was already started in this process; HotSpot allows only one");
  }
  {
    Capture& c = capture();
    std::lock_guard lock(c.mutex);
    c.text.clear();
    c.echo = options.echoDiagnostics;
  }

  std::vector<std::string> texts;
  texts.push_back("-Djava.class.path=" + joinClassPath(options.classPath));
  if (options.checkJni) texts.push_back("-Xcheck:jni");
  texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());

  // The hooks go first: the JVM reads options in order, and complaints about a later option
  // must already reach them.
  std::vector<JavaVMOption> vmOptions;
  vmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVfprintf)});
  vmOptions.push_back({const_cast<char*>("abort"), reinterpret_cast<void*>(&reportBeforeAbort)});
  for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});

  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;

  void* env = nullptr;
  jint status = library.createJavaVM(&vm_, &env, &args);
  if (status != JNI_OK) {
    vm_ = nullptr;
    throw JvmError("JNI_CreateJavaVM failed with " + std::to_string(status) + ": " + diagnostics());
  }
  env_ = static_cast<JNIEnv*>(env);
}

EmbeddedJvm::~EmbeddedJvm() {
  if (vm_ != nullptr) vm_->DestroyJavaVM();
}

std::string EmbeddedJvm::diagnostics() const {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  return c.text;
}

void EmbeddedJvm::clearDiagnostics() {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  c.text.clear();
}

bool EmbeddedJvm::startedInThisProcess() { return started.load(); }

}  // namespace engine::jni
