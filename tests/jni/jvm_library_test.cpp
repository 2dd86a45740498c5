// Opening libjvm at run time: where it is looked for, and what a failed open says.
#include "engine/jni/jvm_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/jni/embedded_jvm.h"
#include "tests/support/test_support.h"

namespace {

using engine::jni::JvmError;
using engine::jni::jvmLibraryCandidates;
using engine::jni::openJvmLibrary;

TEST(JvmLibrary, JavaHomeIsTriedBeforeTheLibraryFoundAtBuildTime) {
  const std::vector<std::string> buildTime = jvmLibraryCandidates(nullptr);
  ASSERT_EQ(buildTime.size(), 1u);
  EXPECT_EQ(jvmLibraryCandidates(""), buildTime);
  EXPECT_EQ(jvmLibraryCandidates("/opt/some jdk"),
            (std::vector<std::string>{"/opt/some jdk/lib/server/libjvm.so", buildTime[0]}));
}

TEST(JvmLibrary, AFailedOpenNamesEveryPathTriedAndWhyOnOneLine) {
  testsupport::ScratchDir dir("velmora-jvm-library-test");
  const std::string missing = dir.path("no-jdk/lib/server/libjvm.so");
  const std::string empty = dir.path("libjvm.so");
  dir.write("libjvm.so", "");
  struct Case {
    std::vector<std::string> candidates;
    std::vector<std::string> expected;  // in this order in the message
  };
  const std::vector<Case> cases = {
      {{missing}, {missing + " (cannot open shared object file"}},
      {{empty}, {empty + " (", "too short"}},
      {{missing, empty}, {missing + " (cannot open shared object file", "), " + empty + " ("}},
  };
  for (const Case& c : cases) {
    try {
      openJvmLibrary(c.candidates);
      ADD_FAILURE() << "opened " << c.candidates[0];
    } catch (const JvmError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("cannot load the JVM library (libjvm); tried ", 0), 0u) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      std::size_t at = 0;
      for (const std::string& part : c.expected) {
        at = message.find(part, at);
        EXPECT_NE(at, std::string::npos) << "no \"" << part << "\" in order in: " << message;
        if (at == std::string::npos) break;
      }
    }
  }
}

TEST(JvmLibrary, AMissingLibraryFallsThroughToTheNextCandidate) {
  testsupport::ScratchDir dir("velmora-jvm-library-test");
  std::vector<std::string> candidates = jvmLibraryCandidates(dir.path("empty-jdk").c_str());
  const engine::jni::JvmLibrary library = openJvmLibrary(candidates);
  EXPECT_NE(library.createJavaVM, nullptr);
  EXPECT_NE(library.getCreatedJavaVMs, nullptr);
}

}  // namespace
