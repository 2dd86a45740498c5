#pragma once
// The engine's Java bridge: finds the calling thread's JNIEnv and looks up static methods.
#include <jni.h>

#include <string_view>

namespace engine::jni {

// What a successful lookup yields. classID is a local reference that the caller deletes.
struct StaticMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;
  jmethodID methodID = nullptr;
};

// Clears a pending Java exception, if any. Returns whether one was pending.
bool clearPendingException(JNIEnv* env);

// Java booleans crossing JNI can carry any byte; anything but JNI_FALSE means true.
constexpr bool isTrue(jboolean value) { return value != JNI_FALSE; }

// Deletes a local reference when it goes out of scope, so no return path can leak one.
template <typename T>
class ScopedLocalRef {
 public:
  ScopedLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  ~ScopedLocalRef() {
    if (ref_ != nullptr) env_->DeleteLocalRef(ref_);
  }
  ScopedLocalRef(const ScopedLocalRef&) = delete;
  ScopedLocalRef& operator=(const ScopedLocalRef&) = delete;
  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};

class JniHelper {
 public:
  explicit JniHelper(JavaVM* vm) : vm_(vm) {}
  virtual ~JniHelper() = default;
  JniHelper(const JniHelper&) = delete;
  JniHelper& operator=(const JniHelper&) = delete;

  JavaVM* javaVm() const { return vm_; }

  // The calling thread's environment. A thread the JVM does not know yet is attached here and
  // detached again when it ends. nullptr if the thread cannot be attached.
  JNIEnv* env() const;

  // Looks up a class by its class path ("com/velmora/salon/AppActivity") and a static method
  // on it. Nothing is cached: every call asks the JVM afresh. On failure returns false, holds
  // no reference and leaves no exception pending. Virtual so tests can watch the lookups.
  virtual bool getStaticMethodInfo(StaticMethodInfo& info, std::string_view classPath,
                                   std::string_view methodName, std::string_view signature);

 private:
  JavaVM* vm_;
};

}  // namespace engine::jni
