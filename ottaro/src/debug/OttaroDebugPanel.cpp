/*
 * Backs the debug panel's buttons: they call the Ottaro facade for ads and validation, switch
 * views and wipe the saved preferences. Wire has to run before Start, which connects the
 * availability labels to their ad checks. The auto-update choice is one value for the whole
 * process, so it outlives a panel and applies to the next one opened.
 */
#include "ottaro/debug/OttaroDebugPanel.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "ottaro/Ottaro.h"

namespace OttaroSDK::Module::Debug {

namespace {
bool& AutoUpdate() {
    static bool value = true;
    return value;
}
}  // namespace

bool OttaroDebugPanel::AutoUpdateAdsStatus() noexcept {
    return AutoUpdate();
}

void OttaroDebugPanel::ResetAutoUpdateAdsStatus() noexcept {
    AutoUpdate() = true;
}

void OttaroDebugPanel::Wire(Wiring wiring) {
    _wiring = std::move(wiring);
}

std::string OttaroDebugPanel::Placement() const {
    // The level is read from the preferences on each call and counts as 1 while the key is
    // missing.
    return std::string(PlacementPrefix) + std::to_string(engine::PlayerPrefs::GetInt(_levelPreferenceKey, 1));
}

void OttaroDebugPanel::ShowInterstitial() {
    Ottaro::ShowInterstitialVideo(Placement());
}

void OttaroDebugPanel::ShowRewarded() {
    Ottaro::ShowRewardVideo(Placement());
}

void OttaroDebugPanel::DisplayBanner() {
    Ottaro::DisplayBanner(Placement());
}

void OttaroDebugPanel::HiddeBanner() {
    Ottaro::HideBanner();
}

void OttaroDebugPanel::IronSourceValidation() {
    Ottaro::ValidateIntegration();
}

void OttaroDebugPanel::ToggleAdsStatusAutoUpdate(bool value) {
    if (value == AutoUpdate())
        return;
    AutoUpdate() = value;
    for (const AvailabilityLabelByAdType& entry : _wiring.availabilityLabelsByType) {
        if (AvailabilityLabel* label = entry.Label.Get())
            label->AutoUpdatingEnabled = value;
    }
}

void OttaroDebugPanel::OpenView(int id) {
    for (std::size_t i = 0; i < _wiring.panels.size(); ++i) {
        // An id that matches no index, such as -1, switches off each view that still exists.
        if (engine::GameObject* view = _wiring.panels[i].Get())
            view->SetActive(static_cast<int>(i) == id);
    }
}

void OttaroDebugPanel::ClosePanel() {
    engine::Destroy(gameObject());
}

void OttaroDebugPanel::ResetSaves() {
    _wiring.resetConfirmation->SetActive(true);
}

void OttaroDebugPanel::CancelResetSaves() {
    _wiring.resetConfirmation->SetActive(false);
}

void OttaroDebugPanel::ConfirmResetSaves() {
    _wiring.resetConfirmation->SetActive(false);
    // Clears the whole PlayerPrefs store, including the level and the debug widget's position.
    // Saving before the quit makes the deletion last into the next start.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
}

void OttaroDebugPanel::Start() {
    for (const AvailabilityLabelByAdType& entry : _wiring.availabilityLabelsByType) {
        if (ToggleButton* toggle = _wiring.adsStatusAutoUpdateToggle.Get())
            toggle->IsEnabled(AutoUpdate());
        AvailabilityLabel* label = entry.Label.Get();
        if (label == nullptr)
            continue;
        const Core::Data::Advertising::AdType type = entry.AdType;
        // Placement is evaluated inside the check, so the answer follows the current level. The
        // check captures this panel and must not run after the panel is gone.
        label->Initialize([this, type] { return Ottaro::IsAdAvailable(type, Placement()); }, AutoUpdate());
    }
}

}  // namespace OttaroSDK::Module::Debug
