#include "jni_helper.h"

#include <string>

#include "jvm_library.h"

namespace engine::jni {
namespace {

// JNI wants NUL-terminated names; a view with a NUL inside would silently name something else.
bool toCString(std::string_view view, std::string& out) {
  if (view.empty() || view.find('\0') != std::string_view::npos) return false;
  out.assign(view);
  return true;
}

// Detaches a thread that env() attached, when that thread ends.
class ThreadAttachment {
 public:
  void attached(JavaVM* vm) { vm_ = vm; }
  ~ThreadAttachment() {
    if (vm_ == nullptr) return;
    // The JVM may be gone already (its owner destroyed it first); detaching then would crash.
    // Its library is open: attaching needed a JVM, and starting one needed the library.
    JavaVM* created = nullptr;
    jsize count = 0;
    if (jvmLibrary().getCreatedJavaVMs(&created, 1, &count) == JNI_OK && count == 1 &&
        created == vm_) {
      vm_->DetachCurrentThread();
    }
  }

 private:
  JavaVM* vm_ = nullptr;
};

thread_local ThreadAttachment threadAttachment;

}  // namespace

bool clearPendingException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

JNIEnv* JniHelper::env() const {
  if (vm_ == nullptr) return nullptr;
  void* env = nullptr;
  jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
  if (status == JNI_OK) return static_cast<JNIEnv*>(env);
  if (status != JNI_EDETACHED) return nullptr;
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("velmora-engine"), nullptr};
  if (vm_->AttachCurrentThread(&env, &args) != JNI_OK) return nullptr;
  threadAttachment.attached(vm_);
  return static_cast<JNIEnv*>(env);
}

bool JniHelper::getStaticMethodInfo(StaticMethodInfo& info, std::string_view classPath,
                                    std::string_view methodName, std::string_view signature) {
  info = {};
  std::string classText, methodText, signatureText;
  if (!toCString(classPath, classText) || !toCString(methodName, methodText) ||
      !toCString(signature, signatureText)) {
    return false;
  }
  JNIEnv* e = env();
  if (e == nullptr) return false;

  jclass classID = e->FindClass(classText.c_str());
  if (clearPendingException(e) || classID == nullptr) {
    if (classID != nullptr) e->DeleteLocalRef(classID);
    return false;
  }
  jmethodID methodID = e->GetStaticMethodID(classID, methodText.c_str(), signatureText.c_str());
  if (clearPendingException(e) || methodID == nullptr) {
    e->DeleteLocalRef(classID);
    return false;
  }
  info = {e, classID, methodID};
  return true;
}

}  // namespace engine::jni
