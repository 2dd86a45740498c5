/*
 * Turns each host call into one static Java call: compare the signature with the call's shape,
 * look the method up through the helper, call it, then clear whatever Java threw. The calls share
 * no state but the helper, and each works with the environment its own lookup returned, so info
 * may be read only once that lookup has succeeded.
 */
#include "jni_host_bridge.h"

#include <string>

#include "modified_utf8.h"

namespace engine::jni {

bool JniHostBridge::callVoid(const HostMethod& method) {
  StaticMethodInfo info;
  if (method.signature != kVoidSignature ||
      !helper_.getStaticMethodInfo(info, method.classPath, method.name, method.signature)) {
    return false;
  }
  ScopedLocalRef<jclass> classRef(info.env, info.classID);
  info.env->CallStaticVoidMethod(info.classID, info.methodID);
  return !clearPendingException(info.env);
}

std::optional<bool> JniHostBridge::callBoolean(const HostMethod& method) {
  StaticMethodInfo info;
  if (method.signature != kBooleanSignature ||
      !helper_.getStaticMethodInfo(info, method.classPath, method.name, method.signature)) {
    return std::nullopt;
  }
  ScopedLocalRef<jclass> classRef(info.env, info.classID);
  jboolean answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
  // Checked before the answer is read: after a throw the returned value means nothing, and nullopt
  // keeps a failed call distinct from a host that answered false.
  if (clearPendingException(info.env)) return std::nullopt;
  return isTrue(answer);
}

bool JniHostBridge::callVoidWithString(const HostMethod& method, std::string_view utf8Argument) {
  StaticMethodInfo info;
  if (method.signature != kVoidWithStringSignature ||
      !helper_.getStaticMethodInfo(info, method.classPath, method.name, method.signature)) {
    return false;
  }
  ScopedLocalRef<jclass> classRef(info.env, info.classID);
  const std::string modified = toModifiedUtf8(utf8Argument);
  ScopedLocalRef<jstring> text(info.env, info.env->NewStringUTF(modified.c_str()));
  // Out of memory: NewStringUTF has thrown and returned null.
  if (clearPendingException(info.env) || !text) return false;
  info.env->CallStaticVoidMethod(info.classID, info.methodID, text.get());
  return !clearPendingException(info.env);
}

}  // namespace engine::jni
