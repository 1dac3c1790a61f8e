#pragma once
// The package's debug tools as objects: the template of the debug panel (its own overlay canvas, opened by
// the widget) and the debug widget (its own overlay canvas), which the game creates only when it runs with
// its debug flag.
//
// The panel: "Window" with the "Title", the "CloseButton", the tabs "Tabs/Ads", "Tabs/Settings", "Tabs/Info"
// and "Tabs/Console" and the matching views under "Views" (the ads view shown first):
//   Ads: "ShowRewarded", "ShowInterstitial", "DisplayBanner", "HideBanner", "Validate", the "AutoUpdate"
//   toggle
//        button and the availability labels "RewardedVideo", "Interstitial" and "Banner";
//   Settings: the settings view (SettingsDebugInfo) with every settings panel in its "Content";
//   Info: "AppVersion", "SdkVersion", "EngineVersion", "Fps", "DevelopmentBuild" and "ResetSaves", one
//         full-width row each;
//   Console: the console "Text" and "Clean".
// Over it, hidden until reset saves is pressed, the "ResetConfirmation" with its "Confirm" and "Cancel"
// buttons.

#include <string_view>

#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace OttaroSDK {

class DebugWidget;

inline constexpr std::string_view DebugPanelTemplateName = "OttaroDebugPanel";
inline constexpr std::string_view DebugWidgetObjectName = "OttaroDebugWidget";

engine::Template DebugPanelTemplate();

// The widget's canvas with the widget "Widget" under `parent` (a root object when none).
DebugWidget& CreateDebugWidget(engine::Transform* parent = nullptr);

}  // namespace OttaroSDK
