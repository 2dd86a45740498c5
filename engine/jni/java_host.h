#pragma once
// The game's host on a JVM of its own: what `velmora --java-host` plays against.
#include "embedded_jvm.h"
#include "jni_helper.h"
#include "jni_host_bridge.h"

namespace engine::jni {

// JVM, helper and bridge in the order they depend on each other. Use it on the thread that
// created it: that thread's environment is already attached.
class JavaHost {
 public:
  explicit JavaHost(const JvmOptions& options)
      : jvm_(options), helper_(jvm_.vm()), bridge_(helper_) {}

  HostBridge& bridge() { return bridge_; }
  JniHelper& helper() { return helper_; }
  EmbeddedJvm& jvm() { return jvm_; }

 private:
  EmbeddedJvm jvm_;
  JniHelper helper_;
  JniHostBridge bridge_;
};

}  // namespace engine::jni
