#pragma once
// The game's calls into the host app. Each looks its method up afresh and is
// skipped silently when the host lacks it.
#include <optional>
#include <string>

namespace velmora::host {

void showExitDialogue();
void showAddBanner();
void hideAddBanner();
void requestNewInterstitial();
void showAdmobInterstitial();
// The host's answer, or nullopt when the host has no such method.
std::optional<bool> isInterstialClosed();
void openURL(const std::string& link);

}  // namespace velmora::host
