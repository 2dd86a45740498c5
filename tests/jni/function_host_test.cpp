// The in-process host of C++ functions.
#include "engine/core/function_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FunctionHost;
using engine::HostCallRecord;
using engine::HostMethod;
using engine::ObservedHostBridge;

constexpr const char* kApp = "com/velmora/salon/AppActivity";
constexpr const char* kEngine = "com/velmora/engine/EngineActivity";
constexpr HostMethod kBanner{kApp, "showAddBanner", "()V"};
constexpr HostMethod kClosed{kApp, "isInterstialClosed", "()Z"};
constexpr HostMethod kOpenUrl{kEngine, "openURL", "(Ljava/lang/String;)V"};

// A host with the three shapes registered, counting what ran.
struct Fixture {
  Fixture() {
    host.defineVoid(kBanner, [this] { calls.push_back("showAddBanner"); });
    host.defineBoolean(kClosed, [this] {
      calls.push_back("isInterstialClosed");
      return closed;
    });
    host.defineVoidWithString(kOpenUrl, [this](std::string_view link) {
      calls.push_back("openURL " + std::string(link));
    });
  }
  FunctionHost host;
  bool closed = false;
  std::vector<std::string> calls;
};

TEST(FunctionHost, RegisteredMethodsRunWithTheirArgument) {
  Fixture f;
  EXPECT_TRUE(f.host.callVoid(kBanner));
  EXPECT_EQ(f.host.callBoolean(kClosed), false);
  f.closed = true;
  EXPECT_EQ(f.host.callBoolean(kClosed), true);
  EXPECT_TRUE(f.host.callVoidWithString(kOpenUrl, "https://exämple.com/💇"));
  EXPECT_EQ(f.calls,
            (std::vector<std::string>{"showAddBanner", "isInterstialClosed", "isInterstialClosed",
                                      "openURL https://exämple.com/💇"}));
}

TEST(FunctionHost, AnEmptyHostHasNoMethods) {
  FunctionHost host;
  EXPECT_FALSE(host.callVoid(kBanner));
  EXPECT_EQ(host.callBoolean(kClosed), std::nullopt);
  EXPECT_FALSE(host.callVoidWithString(kOpenUrl, "x"));
  EXPECT_FALSE(host.has(kBanner));
}

TEST(FunctionHost, AMethodIsFoundOnlyByClassPathNameAndSignatureTogether) {
  Fixture f;
  const std::vector<HostMethod> others = {
      {kEngine, "showAddBanner", "()V"},  // other class
      {kApp, "showAddbanner", "()V"},     // other name (case)
      {kApp, "showAddBanner", "(I)V"},    // other signature
      {"com/velmora/salon/AppActivity2", "showAddBanner", "()V"},
  };
  for (const HostMethod& m : others) {
    EXPECT_FALSE(f.host.has(m)) << m.classPath << " " << m.name << m.signature;
    EXPECT_FALSE(f.host.callVoid(m)) << m.classPath << " " << m.name << m.signature;
  }
  EXPECT_TRUE(f.calls.empty());
}

TEST(FunctionHost, AMethodIsMissingForTheOtherCallShapes) {
  Fixture f;
  // Same key, other shape: registered as void, as boolean, as void-with-string.
  EXPECT_EQ(f.host.callBoolean(kBanner), std::nullopt);
  EXPECT_FALSE(f.host.callVoidWithString(kBanner, "x"));
  EXPECT_FALSE(f.host.callVoid(kClosed));
  EXPECT_FALSE(f.host.callVoidWithString(kClosed, "x"));
  EXPECT_FALSE(f.host.callVoid(kOpenUrl));
  EXPECT_EQ(f.host.callBoolean(kOpenUrl), std::nullopt);
  EXPECT_TRUE(f.calls.empty());
}

TEST(FunctionHost, AnEmptyFunctionCountsAsMissing) {
  FunctionHost host;
  host.defineVoid(kBanner, {});
  host.defineBoolean(kClosed, {});
  host.defineVoidWithString(kOpenUrl, {});
  EXPECT_FALSE(host.callVoid(kBanner));
  EXPECT_EQ(host.callBoolean(kClosed), std::nullopt);
  EXPECT_FALSE(host.callVoidWithString(kOpenUrl, "x"));
}

TEST(FunctionHost, RemovedMethodsGoMissingAndOthersStay) {
  Fixture f;
  EXPECT_TRUE(f.host.remove(kClosed));
  EXPECT_FALSE(f.host.remove(kClosed));
  EXPECT_EQ(f.host.callBoolean(kClosed), std::nullopt);
  EXPECT_TRUE(f.host.callVoid(kBanner));
  EXPECT_TRUE(f.host.callVoidWithString(kOpenUrl, "a"));
  EXPECT_EQ(f.calls, (std::vector<std::string>{"showAddBanner", "openURL a"}));
}

TEST(FunctionHost, RemovingByNameTakesEveryClassAndSignature) {
  FunctionHost host;
  const std::vector<HostMethod> named = {
      {kApp, "openURL", "(Ljava/lang/String;)V"}, kOpenUrl, {kEngine, "openURL", "()V"}};
  for (const HostMethod& m : named) host.defineVoid(m, [] {});
  host.defineVoid(kBanner, [] {});
  struct Step {
    const char* name;
    std::size_t removed;
  };
  for (Step step : {Step{"openURL", 3}, Step{"openURL", 0}, Step{"OpenURL", 0}, Step{"", 0},
                    Step{"showAddBanner", 1}}) {
    EXPECT_EQ(host.removeNamed(step.name), step.removed) << step.name;
  }
  for (const HostMethod& m : named) EXPECT_FALSE(host.has(m));
  EXPECT_FALSE(host.has(kBanner));
}

TEST(FunctionHost, DefiningAgainReplacesAndRestoresARemovedMethod) {
  FunctionHost host;
  host.setBooleanAnswer(kClosed, false);
  EXPECT_EQ(host.callBoolean(kClosed), false);
  host.setBooleanAnswer(kClosed, true);
  EXPECT_EQ(host.callBoolean(kClosed), true);
  host.removeNamed("isInterstialClosed");
  EXPECT_EQ(host.callBoolean(kClosed), std::nullopt);
  host.setBooleanAnswer(kClosed, false);
  EXPECT_EQ(host.callBoolean(kClosed), false);
}

TEST(FunctionHost, AFunctionMayRemoveOrRedefineItselfWhileItRuns) {
  FunctionHost host;
  int runs = 0;
  host.defineVoid(kBanner, [&] {
    ++runs;
    host.remove(kBanner);
  });
  host.defineBoolean(kClosed, [&] {
    host.setBooleanAnswer(kClosed, true);
    return false;
  });
  EXPECT_TRUE(host.callVoid(kBanner));
  EXPECT_FALSE(host.callVoid(kBanner));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(host.callBoolean(kClosed), false);
  EXPECT_EQ(host.callBoolean(kClosed), true);
}

TEST(FunctionHost, AnObserverSeesFoundAndMissingCalls) {
  Fixture f;
  f.host.remove(kBanner);
  std::vector<HostCallRecord> seen;
  ObservedHostBridge observed(f.host, [&](const HostCallRecord& r) { seen.push_back(r); });
  observed.callVoid(kBanner);
  observed.callBoolean(kClosed);
  observed.callVoidWithString(kOpenUrl, "https://x.example");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].method, "showAddBanner");
  EXPECT_FALSE(seen[0].found);
  EXPECT_EQ(seen[1].method, "isInterstialClosed");
  EXPECT_TRUE(seen[1].found);
  EXPECT_EQ(seen[2].argument, "https://x.example");
  EXPECT_TRUE(seen[2].found);
}

}  // namespace
