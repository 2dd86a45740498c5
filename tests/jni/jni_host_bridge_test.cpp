// The host bridge on a real JVM, against each Java test host.
#include "engine/jni/jni_host_bridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "jvm_test_support.h"

namespace {

using engine::HostMethod;
using engine::jni::JniHelper;
using engine::jni::JniHostBridge;
using engine::jni::ScopedLocalRef;
using engine::jni::StaticMethodInfo;
using host_classes::kAppActivityClass;
using host_classes::kEngineActivityClass;
using jvmtest::allHostCalls;
using jvmtest::callByShape;
using jvmtest::HostCall;
using jvmtest::recordedCalls;
using jvmtest::recordedUtf8;
using jvmtest::Shape;

const std::vector<std::string> kAllAppCalls = {"showExitDialogue",      "showAddBanner",
                                               "hideAddBanner",         "requestNewInterstitial",
                                               "showAdmobInterstitial", "isInterstialClosed"};

// Passes every lookup on to the real helper and keeps a list of them.
class CountingHelper : public JniHelper {
 public:
  using JniHelper::JniHelper;
  bool getStaticMethodInfo(StaticMethodInfo& info, std::string_view classPath,
                           std::string_view methodName, std::string_view signature) override {
    lookups.push_back(std::string(classPath) + " " + std::string(methodName) +
                      std::string(signature));
    return JniHelper::getStaticMethodInfo(info, classPath, methodName, signature);
  }
  std::vector<std::string> lookups;
};

std::string lookupOf(const HostMethod& m) {
  return std::string(m.classPath) + " " + std::string(m.name) + std::string(m.signature);
}

class RecordingHost : public jvmtest::JvmTest {
 protected:
  std::vector<std::string> classPath() override { return {host_classes::kRecording}; }
};

TEST_F(RecordingHost, EveryCallRunsItsMethodOnce) {
  for (const HostCall& call : allHostCalls()) {
    EXPECT_TRUE(callByShape(bridge(), call)) << call.method.name;
  }
  EXPECT_EQ(recordedCalls(env(), kAppActivityClass), kAllAppCalls);
  EXPECT_EQ(recordedCalls(env(), kEngineActivityClass),
            std::vector<std::string>{"openURL " + std::string(jvmtest::kStoreLink)});
}

TEST_F(RecordingHost, OpenUrlHandsJavaTheSameText) {
  struct Case {
    const char* what;
    std::string link;
    std::string javaReads;  // as Java's own UTF-8 encoder writes the string it got
  };
  const std::vector<Case> cases = {
      {"store link", std::string(jvmtest::kStoreLink), std::string(jvmtest::kStoreLink)},
      {"empty", "", ""},
      {"accents and CJK", "https://exämple.com/salón?q=美容院",
       "https://exämple.com/salón?q=美容院"},
      {"beyond U+FFFF", "https://velmora.example/💇‍♀️/𝄞",
       "https://velmora.example/💇‍♀️/𝄞"},
      {"embedded NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"stray bytes", "x\xFFy\xC3", "x\xEF\xBF\xBDy\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    jvmtest::clearRecorded(env(), kEngineActivityClass);
    EXPECT_TRUE(bridge().callVoidWithString(jvmtest::kOpenUrl, c.link)) << c.what;
    EXPECT_EQ(recordedUtf8(env(), kEngineActivityClass), "openURL " + c.javaReads) << c.what;
  }
}

TEST_F(RecordingHost, InterstitialClosedGivesTheHostsAnswer) {
  for (bool closed : {false, true, true, false}) {
    jvmtest::setInterstitialClosed(env(), closed);
    EXPECT_EQ(bridge().callBoolean(jvmtest::kIsInterstialClosed), std::optional<bool>(closed));
  }
}

TEST(JavaBoolean, AnyNonZeroByteIsTrue) {
  struct Case {
    jboolean value;
    bool expected;
  };
  for (Case c :
       {Case{0, false}, Case{1, true}, Case{2, true}, Case{0x80, true}, Case{0xFF, true}}) {
    EXPECT_EQ(engine::jni::isTrue(c.value), c.expected) << int(c.value);
  }
}

TEST_F(RecordingHost, EveryCallLooksItsMethodUpAgain) {
  CountingHelper counting(jvm().vm());
  JniHostBridge watched(counting);
  std::vector<std::string> expected;
  for (int round = 0; round < 3; ++round) {
    for (const HostCall& call : allHostCalls()) {
      EXPECT_TRUE(callByShape(watched, call));
      expected.push_back(lookupOf(call.method));
    }
  }
  EXPECT_EQ(counting.lookups, expected);
  EXPECT_EQ(recordedCalls(env(), kAppActivityClass).size(), 3 * kAllAppCalls.size());
}

TEST_F(RecordingHost, ASignatureTheCallCannotPassIsSkippedUnlooked) {
  CountingHelper counting(jvm().vm());
  JniHostBridge watched(counting);
  struct Case {
    Shape shape;
    HostMethod method;
  };
  const std::vector<Case> cases = {
      {Shape::Void, {kAppActivityClass, "isInterstialClosed", "()Z"}},
      {Shape::Void, {kAppActivityClass, "showAddBanner", "(I)V"}},
      {Shape::Void, {kEngineActivityClass, "openURL", "(Ljava/lang/String;)V"}},
      {Shape::Boolean, {kAppActivityClass, "showAddBanner", "()V"}},
      {Shape::Boolean, {kAppActivityClass, "isInterstialClosed", "()I"}},
      {Shape::VoidWithString, {kAppActivityClass, "showAddBanner", "()V"}},
      {Shape::VoidWithString, {kEngineActivityClass, "openURL", "(Ljava/lang/CharSequence;)V"}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(callByShape(watched, {c.method, c.shape})) << lookupOf(c.method);
  }
  EXPECT_TRUE(counting.lookups.empty());
  EXPECT_TRUE(recordedCalls(env(), kAppActivityClass).empty());
  EXPECT_TRUE(recordedCalls(env(), kEngineActivityClass).empty());
}

TEST_F(RecordingHost, ClassPathsJniCannotFindAreSkipped) {
  const std::string app = kAppActivityClass;
  std::string dotted = app;
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  const std::vector<std::string> classPaths = {
      "",
      dotted,
      app + "/",
      app + "Missing",
      std::string(app) + '\0' + "x",
      "java/lang/String",  // there, but without the method
  };
  for (const std::string& classPath : classPaths) {
    EXPECT_FALSE(bridge().callVoid({classPath, "showAddBanner", "()V"})) << classPath;
    EXPECT_FALSE(env()->ExceptionCheck()) << classPath;
  }
  EXPECT_FALSE(
      bridge().callVoid({kAppActivityClass, std::string_view("showAddBanner\0x", 15), "()V"}));
  EXPECT_TRUE(recordedCalls(env(), kAppActivityClass).empty());
  EXPECT_TRUE(bridge().callVoid(jvmtest::kShowAddBanner));
}

TEST_F(RecordingHost, ACallFromAnotherThreadAttachesItForTheCall) {
  auto activeThreads = [](JNIEnv* e) {
    ScopedLocalRef<jclass> thread(e, e->FindClass("java/lang/Thread"));
    jint count = e->CallStaticIntMethod(thread.get(),
                                        e->GetStaticMethodID(thread.get(), "activeCount", "()I"));
    EXPECT_FALSE(e->ExceptionCheck());
    return count;
  };
  const jint before = activeThreads(env());
  std::thread engineThread([&] {
    JNIEnv* threadEnv = helper().env();
    ASSERT_NE(threadEnv, nullptr);
    EXPECT_NE(threadEnv, env());
    EXPECT_EQ(helper().env(), threadEnv);  // attached once, then found
    EXPECT_TRUE(bridge().callVoid(jvmtest::kShowAddBanner));
    EXPECT_TRUE(bridge().callVoidWithString(jvmtest::kOpenUrl, "https://x.example/ü"));
    EXPECT_EQ(activeThreads(threadEnv), before + 1);
  });
  engineThread.join();
  // Detached as the thread ended; a thread left attached would also hang DestroyJavaVM.
  EXPECT_EQ(activeThreads(env()), before);
  EXPECT_EQ(recordedCalls(env(), kAppActivityClass), std::vector<std::string>{"showAddBanner"});
  EXPECT_EQ(recordedUtf8(env(), kEngineActivityClass), "openURL https://x.example/ü");
}

// The class path starts empty; the host's classes are copied in while the JVM runs.
class AbsentHost : public jvmtest::JvmTest {
 protected:
  std::vector<std::string> classPath() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("velmora-absent-host-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    return {dir_.string()};
  }
  void TearDown() override {
    JvmTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(AbsentHost, AbsentClassesAreSkippedUntilTheyAppear) {
  for (int round = 0; round < 2; ++round) {
    for (const HostCall& call : allHostCalls()) {
      EXPECT_FALSE(callByShape(bridge(), call)) << call.method.name;
      EXPECT_FALSE(env()->ExceptionCheck());
    }
  }
  std::filesystem::copy(host_classes::kRecording, dir_, std::filesystem::copy_options::recursive);
  for (const HostCall& call : allHostCalls()) {
    EXPECT_TRUE(callByShape(bridge(), call)) << call.method.name;
  }
  EXPECT_EQ(recordedCalls(env(), kAppActivityClass), kAllAppCalls);
  EXPECT_EQ(recordedCalls(env(), kEngineActivityClass).size(), 1u);
}

class LackingHost : public jvmtest::JvmTest {
 protected:
  std::vector<std::string> classPath() override { return {host_classes::kLacking}; }
};

TEST_F(LackingHost, AMissingMethodIsSkippedAndTheNextCallWorks) {
  const std::vector<HostCall> missing = {
      {jvmtest::kShowAdmobInterstitial, Shape::Void},  // not declared
      {jvmtest::kIsInterstialClosed, Shape::Boolean},  // not static
      {jvmtest::kOpenUrl, Shape::VoidWithString},      // other parameters
  };
  for (const HostCall& call : missing) {
    EXPECT_FALSE(callByShape(bridge(), call)) << call.method.name;
    EXPECT_FALSE(env()->ExceptionCheck()) << call.method.name;
    EXPECT_TRUE(bridge().callVoid(jvmtest::kShowAddBanner)) << "after " << call.method.name;
  }
  EXPECT_EQ(bridge().callBoolean(jvmtest::kIsInterstialClosed), std::nullopt);
  EXPECT_EQ(recordedCalls(env(), kAppActivityClass),
            (std::vector<std::string>{"showAddBanner", "showAddBanner", "showAddBanner"}));
  EXPECT_TRUE(recordedCalls(env(), kEngineActivityClass).empty());
}

TEST_F(LackingHost, TheMethodsItHasStillRun) {
  for (const HostMethod& m : {jvmtest::kShowExitDialogue, jvmtest::kShowAddBanner,
                              jvmtest::kHideAddBanner, jvmtest::kRequestNewInterstitial}) {
    EXPECT_TRUE(bridge().callVoid(m)) << m.name;
  }
  EXPECT_EQ(recordedCalls(env(), kAppActivityClass),
            (std::vector<std::string>{"showExitDialogue", "showAddBanner", "hideAddBanner",
                                      "requestNewInterstitial"}));
}

class ThrowingHost : public jvmtest::JvmTest {
 protected:
  std::vector<std::string> classPath() override { return {host_classes::kThrowing}; }
};

TEST_F(ThrowingHost, AnExceptionIsClearedAndTheCallCountsAsSkipped) {
  for (const HostCall& call : allHostCalls()) {
    EXPECT_FALSE(callByShape(bridge(), call)) << call.method.name;
    EXPECT_FALSE(env()->ExceptionCheck()) << call.method.name;
    // The next JNI call works: -Xcheck:jni would report one made with an exception pending.
    ScopedLocalRef<jclass> string(env(), env()->FindClass("java/lang/String"));
    EXPECT_TRUE(string) << call.method.name;
  }
  // The methods did run: these were calls that threw, not failed lookups.
  EXPECT_EQ(recordedCalls(env(), kAppActivityClass), kAllAppCalls);
  EXPECT_EQ(recordedCalls(env(), kEngineActivityClass),
            std::vector<std::string>{"openURL " + std::string(jvmtest::kStoreLink)});
}

// Local references: the bridge runs inside a frame of 16, and -Xcheck:jni warns once more than
// that plus its margin of 32 are alive, so one leaked reference per call would show within a
// few dozen of the 70,000 calls, on whichever path (found, missing, throwing) leaked it.
struct Variant {
  const char* name;
  const char* classDir;
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class LocalReferences : public jvmtest::JvmTest, public ::testing::WithParamInterface<Variant> {
 protected:
  std::vector<std::string> classPath() override { return {GetParam().classDir}; }
};

TEST_P(LocalReferences, NoneOutliveACall) {
  constexpr jint kFrame = 16;
  ASSERT_EQ(env()->PushLocalFrame(kFrame), JNI_OK);
  for (int round = 0; round < 10'000; ++round) {
    for (const HostCall& call : allHostCalls()) callByShape(bridge(), call, "https://x.example/é");
  }
  env()->PopLocalFrame(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hosts, LocalReferences,
                         ::testing::Values(Variant{"recording", host_classes::kRecording},
                                           Variant{"lacking", host_classes::kLacking},
                                           Variant{"throwing", host_classes::kThrowing},
                                           Variant{"absent", "/nonexistent-velmora-classes"}),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return std::string(info.param.name);
                         });

// The checks above mean something only if -Xcheck:jni speaks up through our capture.
class CheckJniControl : public jvmtest::JvmTest {
 protected:
  std::vector<std::string> classPath() override { return {host_classes::kThrowing}; }
  bool echoDiagnostics() override { return false; }
};

TEST_F(CheckJniControl, ALeakedReferenceIsReported) {
  ASSERT_EQ(env()->PushLocalFrame(16), JNI_OK);
  for (int i = 0; i < 100; ++i) env()->NewStringUTF("leak");
  env()->PopLocalFrame(nullptr);
  EXPECT_NE(jvm().diagnostics().find("exceeds capacity"), std::string::npos) << jvm().diagnostics();
  jvm().clearDiagnostics();
}

TEST_F(CheckJniControl, AnUncheckedExceptionIsReported) {
  ScopedLocalRef<jclass> app(env(), env()->FindClass(kAppActivityClass));
  ASSERT_FALSE(env()->ExceptionCheck());
  env()->CallStaticVoidMethod(app.get(),
                              env()->GetStaticMethodID(app.get(), "showAddBanner", "()V"));
  ScopedLocalRef<jclass> string(env(), env()->FindClass("java/lang/String"));
  env()->ExceptionClear();
  EXPECT_NE(jvm().diagnostics().find("JNI call made"), std::string::npos) << jvm().diagnostics();
  jvm().clearDiagnostics();
}

class DesktopHost : public jvmtest::JvmTest {
 protected:
  std::vector<std::string> classPath() override { return {host_classes::kDesktop}; }
};

TEST_F(DesktopHost, PrintsEachCallAndClosesTheInterstitialOnTheThirdQuestion) {
  jvmtest::CapturedFd out(2);  // standard error: the trace owns standard output
  std::vector<std::optional<bool>> answers;
  EXPECT_TRUE(bridge().callVoid(jvmtest::kShowAddBanner));
  EXPECT_TRUE(bridge().callVoid(jvmtest::kRequestNewInterstitial));
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(bridge().callVoid(jvmtest::kShowAdmobInterstitial));
    answers.push_back(bridge().callBoolean(jvmtest::kIsInterstialClosed));
  }
  EXPECT_TRUE(bridge().callVoid(jvmtest::kRequestNewInterstitial));
  answers.push_back(bridge().callBoolean(jvmtest::kIsInterstialClosed));
  EXPECT_TRUE(bridge().callVoid(jvmtest::kHideAddBanner));
  EXPECT_TRUE(bridge().callVoid(jvmtest::kShowExitDialogue));
  EXPECT_TRUE(bridge().callVoidWithString(jvmtest::kOpenUrl, "https://velmora.example/ñ"));
  const std::string printed = out.finish();

  EXPECT_EQ(answers, (std::vector<std::optional<bool>>{false, false, true, true, false}));
  EXPECT_EQ(printed,
            "java-host: showAddBanner\n"
            "java-host: requestNewInterstitial\n"
            "java-host: showAdmobInterstitial\n"
            "java-host: isInterstialClosed false\n"
            "java-host: showAdmobInterstitial\n"
            "java-host: isInterstialClosed false\n"
            "java-host: showAdmobInterstitial\n"
            "java-host: isInterstialClosed true\n"
            "java-host: showAdmobInterstitial\n"
            "java-host: isInterstialClosed true\n"
            "java-host: requestNewInterstitial\n"
            "java-host: isInterstialClosed false\n"
            "java-host: hideAddBanner\n"
            "java-host: showExitDialogue\n"
            "java-host: openURL https://velmora.example/ñ\n");
}

}  // namespace
