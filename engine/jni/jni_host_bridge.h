#pragma once
// The host bridge on real JNI: each call is a fresh lookup and one static method call.
#include <optional>
#include <string_view>

#include "engine/core/host_bridge.h"
#include "jni_helper.h"

namespace engine::jni {

// The only signatures the three call shapes can pass arguments for. A method named with any
// other signature is skipped without touching the JVM, since calling it would be undefined.
inline constexpr std::string_view kVoidSignature = "()V";
inline constexpr std::string_view kBooleanSignature = "()Z";
inline constexpr std::string_view kVoidWithStringSignature = "(Ljava/lang/String;)V";

// Runs each host call on the calling thread. A failed lookup or a Java exception thrown by the
// host skips the call (false / nullopt) and leaves no exception pending for the next JNI call.
// Every local reference made by a call is dropped before it returns.
class JniHostBridge final : public HostBridge {
 public:
  explicit JniHostBridge(JniHelper& helper) : helper_(helper) {}

  bool callVoid(const HostMethod& method) override;
  std::optional<bool> callBoolean(const HostMethod& method) override;
  bool callVoidWithString(const HostMethod& method, std::string_view utf8Argument) override;

 private:
  JniHelper& helper_;
};

}  // namespace engine::jni
