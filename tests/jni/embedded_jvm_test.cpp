// Starting the process's JVM: options, class path, the diagnostic hook.
#include "engine/jni/embedded_jvm.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/jni/jni_helper.h"
#include "host_classpaths.h"
#include "jvm_test_support.h"

namespace {

using engine::jni::EmbeddedJvm;
using engine::jni::JvmError;
using engine::jni::JvmOptions;
using engine::jni::ScopedLocalRef;

// One JVM per process: a test that already saw one cannot check anything about starting.
#define SKIP_IF_JVM_RAN()                                                   \
  if (EmbeddedJvm::startedInThisProcess()) {                                \
    GTEST_SKIP() << "needs a process of its own (ctest or --gtest_filter)"; \
  }

std::string systemProperty(JNIEnv* env, const char* name) {
  ScopedLocalRef<jclass> system(env, env->FindClass("java/lang/System"));
  jmethodID get =
      env->GetStaticMethodID(system.get(), "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
  ScopedLocalRef<jstring> key(env, env->NewStringUTF(name));
  ScopedLocalRef<jstring> value(
      env, static_cast<jstring>(env->CallStaticObjectMethod(system.get(), get, key.get())));
  // The exception check comes first, because further JNI calls with one still pending would add a
  // warning to the diagnostics that tests expect to be empty.
  if (engine::jni::clearPendingException(env) || !value) return "<none>";
  const char* chars = env->GetStringUTFChars(value.get(), nullptr);
  std::string text = chars;
  // The characters belong to the JVM, so they are copied into text before being handed back.
  env->ReleaseStringUTFChars(value.get(), chars);
  return text;
}

// -Xcheck:jni on, as every test here wants it.
JvmOptions checked(std::vector<std::string> classPath, bool echoDiagnostics = true) {
  JvmOptions options;
  options.classPath = std::move(classPath);
  options.checkJni = true;
  options.echoDiagnostics = echoDiagnostics;
  return options;
}

// Looks the method up through a JniHelper on the same JVM, so the lookup follows that JVM's class
// path.
bool hasStaticMethod(JNIEnv* env, const char* classPath, const char* name, const char* sig) {
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  engine::jni::JniHelper real(vm);
  engine::jni::StaticMethodInfo info;
  if (!real.getStaticMethodInfo(info, classPath, name, sig)) return false;
  // After a successful lookup the class reference is left to the caller to delete; a failed one
  // returns before this.
  env->DeleteLocalRef(info.classID);
  return true;
}

TEST(EmbeddedJvm, OnlyOneJvmPerProcess) {
  SKIP_IF_JVM_RAN();
  EmbeddedJvm first(checked({host_classes::kRecording}));
  EXPECT_TRUE(EmbeddedJvm::startedInThisProcess());
  EXPECT_THROW(EmbeddedJvm(checked({host_classes::kRecording})), JvmError);
  // Run after the refused second start, this shows that the first JVM still answers.
  EXPECT_TRUE(
      hasStaticMethod(first.env(), host_classes::kAppActivityClass, "showAddBanner", "()V"));
  EXPECT_EQ(first.diagnostics(), "");
}

TEST(EmbeddedJvm, OptionsReachTheJvm) {
  SKIP_IF_JVM_RAN();
  JvmOptions options;
  options.classPath = {host_classes::kRecording};
  options.checkJni = true;
  options.extraOptions = {"-Dvelmora.probe=seen", "-Xmx64m"};
  EmbeddedJvm jvm(options);
  // Only the -D option is read back; for -Xmx64m the test shows just that the JVM starts with it.
  EXPECT_EQ(systemProperty(jvm.env(), "velmora.probe"), "seen");
  EXPECT_EQ(systemProperty(jvm.env(), "java.class.path"), host_classes::kRecording);
  EXPECT_EQ(jvm.diagnostics(), "");
}

TEST(EmbeddedJvm, EarlierClassPathEntriesWinAndEmptyOnesAreDropped) {
  // This changes the directory of the whole process, and must come before the JVM starts to have
  // any bearing on its class path.
  SKIP_IF_JVM_RAN();
  // Were the empty entry read as the current directory, the recording host would be found first.
  std::filesystem::current_path(host_classes::kRecording);
  EmbeddedJvm jvm(checked({"", host_classes::kLacking, host_classes::kRecording}));
  EXPECT_EQ(systemProperty(jvm.env(), "java.class.path"),
            std::string(host_classes::kLacking) + ":" + host_classes::kRecording);
  // The class is taken whole from the first entry that has it, so a method missing there is not
  // filled in from the recording host behind it.
  EXPECT_FALSE(
      hasStaticMethod(jvm.env(), host_classes::kAppActivityClass, "showAdmobInterstitial", "()V"));
  // Finding this method proves that the class itself was loaded, so the miss above is about the
  // method alone.
  EXPECT_TRUE(hasStaticMethod(jvm.env(), host_classes::kAppActivityClass, "showAddBanner", "()V"));
  EXPECT_EQ(jvm.diagnostics(), "");
}

TEST(EmbeddedJvm, AFailedStartSaysWhy) {
  SKIP_IF_JVM_RAN();
  JvmOptions options;
  options.extraOptions = {"-XX:+VelmoraNoSuchFlag"};
  // The refusal is expected, so its text is kept out of the test's output and checked through the
  // exception instead.
  options.echoDiagnostics = false;
  try {
    EmbeddedJvm jvm(options);
    FAIL() << "started with an unknown option";
  } catch (const JvmError& error) {
    EXPECT_NE(std::string(error.what()).find("VelmoraNoSuchFlag"), std::string::npos)
        << error.what();
  }
}

// Makes -Xcheck:jni complain once: a JNI call with an exception pending.
void provokeWarning(JNIEnv* env) {
  ScopedLocalRef<jclass> app(env, env->FindClass(host_classes::kAppActivityClass));
  // With the throwing host this call leaves its exception pending, so the FindClass after it is
  // the call that breaks the JNI rule. Clearing comes last, or there would be nothing to complain
  // about.
  env->CallStaticVoidMethod(app.get(), env->GetStaticMethodID(app.get(), "showAddBanner", "()V"));
  ScopedLocalRef<jclass> string(env, env->FindClass("java/lang/String"));
  env->ExceptionClear();
}

struct Printed {
  std::string out, err;
};

// Captures descriptors 1 and 2 only around the provoked warning; whatever the JVM printed while
// starting is not included.
Printed provokeWarningCapturingOutput(EmbeddedJvm& jvm) {
  jvmtest::CapturedFd out(1);
  jvmtest::CapturedFd err(2);
  provokeWarning(jvm.env());
  Printed printed;
  printed.err = err.finish();
  printed.out = out.finish();
  return printed;
}

TEST(EmbeddedJvm, DiagnosticsAreKeptAndPrintedNowhereWithoutEcho) {
  SKIP_IF_JVM_RAN();
  EmbeddedJvm jvm(checked({host_classes::kThrowing}, /*echoDiagnostics=*/false));
  const Printed printed = provokeWarningCapturingOutput(jvm);
  // Checked before the empty outputs, since they prove silence only if a warning was really
  // raised.
  EXPECT_NE(jvm.diagnostics().find("WARNING in native method"), std::string::npos);
  EXPECT_EQ(printed.out, "");
  EXPECT_EQ(printed.err, "");
  jvm.clearDiagnostics();
  EXPECT_EQ(jvm.diagnostics(), "");
}

TEST(EmbeddedJvm, EchoedDiagnosticsGoToStandardErrorOnly) {
  SKIP_IF_JVM_RAN();
  EmbeddedJvm jvm(checked({host_classes::kThrowing}, /*echoDiagnostics=*/true));
  const Printed printed = provokeWarningCapturingOutput(jvm);
  EXPECT_NE(jvm.diagnostics().find("WARNING in native method"), std::string::npos);
  // Exact equality also needs the diagnostics to have been empty before the capture began, as
  // earlier text would be in them but not in the captured output.
  EXPECT_EQ(printed.err, jvm.diagnostics());
  EXPECT_EQ(printed.out, "");
}

}  // namespace
