#pragma once
// The package's consent dialog template "OttaroPrivacyPolicy": a full-screen overlay canvas above the game's
// screens with a backdrop that blocks every press below it, a panel with the header, the description, the
// privacy-policy link button and the accept button, and the PrivacyPolicyController wired to them. Its own
// texts are used when the settings give none.

#include "engine/core/GameObject.h"

#include <string_view>

namespace OttaroSDK::Module::PrivacyPolicy {

inline constexpr std::string_view PrivacyPolicyTemplateName = "OttaroPrivacyPolicy";
// Draws above every game canvas.
inline constexpr int PrivacyPolicySortingOrder = 30000;

// The template's builder: a new dialog in the current runtime.
engine::GameObject& BuildPrivacyPolicyDialog();

}  // namespace OttaroSDK::Module::PrivacyPolicy
