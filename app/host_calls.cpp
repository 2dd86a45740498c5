/*
 * Turns each call into a lookup by class, method name and signature on the engine's host object.
 * Only openURL goes to the engine's activity class; the others go to the app's own.
 */
#include "app/host_calls.h"

#include "app/build_settings.h"
#include "engine/core/engine.h"

namespace velmora::host {
namespace {

// Signatures are JNI descriptors and must match the Java method exactly: ()V takes and returns
// nothing, ()Z returns a boolean.
engine::HostMethod appActivity(const char* method, const char* signature) {
  return {build::kAppActivityClass, method, signature};
}

}  // namespace

void showExitDialogue() { engine::host().callVoid(appActivity("showExitDialogue", "()V")); }
void showAddBanner() { engine::host().callVoid(appActivity("showAddBanner", "()V")); }
void hideAddBanner() { engine::host().callVoid(appActivity("hideAddBanner", "()V")); }
void requestNewInterstitial() {
  engine::host().callVoid(appActivity("requestNewInterstitial", "()V"));
}
void showAdmobInterstitial() {
  engine::host().callVoid(appActivity("showAdmobInterstitial", "()V"));
}
std::optional<bool> isInterstialClosed() {
  return engine::host().callBoolean(appActivity("isInterstialClosed", "()Z"));
}
void openURL(const std::string& link) {
  engine::host().callVoidWithString(
      {build::kEngineActivityClass, "openURL", "(Ljava/lang/String;)V"}, link);
}

}  // namespace velmora::host
