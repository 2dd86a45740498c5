#pragma once
// Shared by the JVM tests: the seven host calls, readers for what the Java test hosts kept,
// and a fixture that starts this process's JVM under -Xcheck:jni.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/host_bridge.h"
#include "engine/jni/java_host.h"
#include "host_classpaths.h"

namespace jvmtest {

enum class Shape { Void, Boolean, VoidWithString };

struct HostCall {
  engine::HostMethod method;
  Shape shape;
};

inline constexpr engine::HostMethod kShowExitDialogue{host_classes::kAppActivityClass,
                                                      "showExitDialogue", "()V"};
inline constexpr engine::HostMethod kShowAddBanner{host_classes::kAppActivityClass, "showAddBanner",
                                                   "()V"};
inline constexpr engine::HostMethod kHideAddBanner{host_classes::kAppActivityClass, "hideAddBanner",
                                                   "()V"};
inline constexpr engine::HostMethod kRequestNewInterstitial{host_classes::kAppActivityClass,
                                                            "requestNewInterstitial", "()V"};
inline constexpr engine::HostMethod kShowAdmobInterstitial{host_classes::kAppActivityClass,
                                                           "showAdmobInterstitial", "()V"};
inline constexpr engine::HostMethod kIsInterstialClosed{host_classes::kAppActivityClass,
                                                        "isInterstialClosed", "()Z"};
inline constexpr engine::HostMethod kOpenUrl{host_classes::kEngineActivityClass, "openURL",
                                             "(Ljava/lang/String;)V"};

// All seven, in the order the tables below use.
const std::vector<HostCall>& allHostCalls();

inline constexpr std::string_view kStoreLink =
    "https://play.google.com/store/apps/details?id=com.velmora.salon";

// Makes the call its shape says; returns whether the host method ran (false / nullopt = skipped).
bool callByShape(engine::HostBridge& bridge, const HostCall& call,
                 std::string_view argument = kStoreLink);

// What a Java test host kept, through its static calls() / callsUtf8() / clearCalls().
std::string recordedUtf8(JNIEnv* env, const char* classPath);
std::vector<std::string> recordedCalls(JNIEnv* env, const char* classPath);
void clearRecorded(JNIEnv* env, const char* classPath);
void setInterstitialClosed(JNIEnv* env, bool closed);

// Starts the process's JVM before each test with -Xcheck:jni and the class path that
// classPath() gives, and fails the test if the JVM reported anything about our JNI use.
// One JVM per process: a second JVM test in the same process is skipped (ctest runs each test
// in its own process).
class JvmTest : public ::testing::Test {
 protected:
  virtual std::vector<std::string> classPath() = 0;
  virtual bool echoDiagnostics() { return true; }

  void SetUp() override;
  void TearDown() override;

  JNIEnv* env() { return host_->jvm().env(); }
  engine::jni::EmbeddedJvm& jvm() { return host_->jvm(); }
  engine::jni::JniHelper& helper() { return host_->helper(); }
  engine::HostBridge& bridge() { return host_->bridge(); }

 private:
  std::unique_ptr<engine::jni::JavaHost> host_;
};

// Swaps a standard stream's file descriptor for a temporary file while it lives, so a test can
// read what Java (which writes to the descriptor directly) printed.
class CapturedFd {
 public:
  explicit CapturedFd(int fd);
  ~CapturedFd();
  CapturedFd(const CapturedFd&) = delete;
  CapturedFd& operator=(const CapturedFd&) = delete;
  // Restores the descriptor and returns all that was written to it.
  std::string finish();

 private:
  int fd_;
  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

}  // namespace jvmtest
