#include "jvm_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace jvmtest {

using engine::jni::ScopedLocalRef;

const std::vector<HostCall>& allHostCalls() {
  static const std::vector<HostCall> calls = {
      {kShowExitDialogue, Shape::Void},      {kShowAddBanner, Shape::Void},
      {kHideAddBanner, Shape::Void},         {kRequestNewInterstitial, Shape::Void},
      {kShowAdmobInterstitial, Shape::Void}, {kIsInterstialClosed, Shape::Boolean},
      {kOpenUrl, Shape::VoidWithString},
  };
  return calls;
}

bool callByShape(engine::HostBridge& bridge, const HostCall& call, std::string_view argument) {
  switch (call.shape) {
    case Shape::Void:
      return bridge.callVoid(call.method);
    case Shape::Boolean:
      return bridge.callBoolean(call.method).has_value();
    case Shape::VoidWithString:
      return bridge.callVoidWithString(call.method, argument);
  }
  return false;
}

namespace {

jmethodID staticMethod(JNIEnv* env, jclass cls, const char* name, const char* signature) {
  jmethodID id = env->GetStaticMethodID(cls, name, signature);
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "test host lacks " << name << signature;
    return nullptr;
  }
  return id;
}

}  // namespace

std::string recordedUtf8(JNIEnv* env, const char* classPath) {
  ScopedLocalRef<jclass> cls(env, env->FindClass(classPath));
  if (env->ExceptionCheck() || !cls) {
    env->ExceptionClear();
    ADD_FAILURE() << "test host class " << classPath << " not found";
    return {};
  }
  jmethodID callsUtf8 = staticMethod(env, cls.get(), "callsUtf8", "()[B");
  if (callsUtf8 == nullptr) return {};
  ScopedLocalRef<jobject> bytesObject(env, env->CallStaticObjectMethod(cls.get(), callsUtf8));
  if (env->ExceptionCheck() || !bytesObject) {
    env->ExceptionClear();
    ADD_FAILURE() << "callsUtf8 failed";
    return {};
  }
  auto bytes = static_cast<jbyteArray>(bytesObject.get());
  std::string text(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                          reinterpret_cast<jbyte*>(text.data()));
  return text;
}

std::vector<std::string> recordedCalls(JNIEnv* env, const char* classPath) {
  std::vector<std::string> calls;
  std::istringstream lines(recordedUtf8(env, classPath));
  for (std::string line; std::getline(lines, line);) calls.push_back(line);
  return calls;
}

namespace {

void callStaticVoid(JNIEnv* env, const char* classPath, const char* name, const char* signature,
                    jboolean argument, bool withArgument) {
  ScopedLocalRef<jclass> cls(env, env->FindClass(classPath));
  if (env->ExceptionCheck() || !cls) {
    env->ExceptionClear();
    ADD_FAILURE() << "test host class " << classPath << " not found";
    return;
  }
  jmethodID method = staticMethod(env, cls.get(), name, signature);
  if (method == nullptr) return;
  if (withArgument) {
    env->CallStaticVoidMethod(cls.get(), method, argument);
  } else {
    env->CallStaticVoidMethod(cls.get(), method);
  }
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    ADD_FAILURE() << name << " threw";
  }
}

}  // namespace

void clearRecorded(JNIEnv* env, const char* classPath) {
  callStaticVoid(env, classPath, "clearCalls", "()V", JNI_FALSE, false);
}

void setInterstitialClosed(JNIEnv* env, bool closed) {
  callStaticVoid(env, host_classes::kAppActivityClass, "setInterstitialClosed", "(Z)V",
                 closed ? JNI_TRUE : JNI_FALSE, true);
}

void JvmTest::SetUp() {
  if (engine::jni::EmbeddedJvm::startedInThisProcess()) {
    GTEST_SKIP() << "this process already ran its JVM; run each JVM test in a process of its own "
                    "(ctest does, or pass --gtest_filter)";
  }
  engine::jni::JvmOptions options;
  options.classPath = classPath();
  options.checkJni = true;
  options.echoDiagnostics = echoDiagnostics();
  host_ = std::make_unique<engine::jni::JavaHost>(options);
}

void JvmTest::TearDown() {
  if (!host_) return;
  EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
  EXPECT_EQ(jvm().diagnostics(), "") << "the JVM reported problems with our JNI use";
}

CapturedFd::CapturedFd(int fd) : fd_(fd) {
  std::fflush(nullptr);
  file_ = std::tmpfile();
  saved_ = dup(fd_);
  dup2(fileno(file_), fd_);
}

CapturedFd::~CapturedFd() { finish(); }

std::string CapturedFd::finish() {
  if (saved_ < 0) return {};
  std::fflush(nullptr);
  dup2(saved_, fd_);
  close(saved_);
  saved_ = -1;
  std::string text;
  std::rewind(file_);
  for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
  std::fclose(file_);
  file_ = nullptr;
  return text;
}

}  // namespace jvmtest
