#pragma once
// The package's debug panel: a copy of its template is opened by the debug widget. Its buttons show and hide
// ads through the facade, its availability labels show whether each kind of ad can be shown now (asked once
// per frame while auto-update is on; the choice lasts for the process), and it switches between its
// sub-views.
//
// Reset saves asks first: the first press opens the confirmation, whose confirm button deletes every
// preference of the application, writes the store and quits; its cancel button closes the confirmation.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ottaro/core/data/AdType.h"
#include "ottaro/debug/DebugControls.h"

namespace OttaroSDK::Module::Debug {

struct AvailabilityLabelByAdType {
    Core::Data::Advertising::AdType AdType = Core::Data::Advertising::AdType::None;
    engine::Handle<AvailabilityLabel> Label;
};

class OttaroDebugPanel : public engine::Component {
public:
    static constexpr std::string_view LevelPreferenceKey = "Ottaro.Level";
    static constexpr std::string_view PlacementPrefix = "debug_panel_";

    // "debug_panel_" followed by the integer stored under "Ottaro.Level" (default 1).
    std::string Placement() const;

    void ShowInterstitial();
    void ShowRewarded();
    void DisplayBanner();
    void HiddeBanner();
    // Validates every available ad service.
    void IronSourceValidation();

    // A new value is kept for the process and handed to every label.
    void ToggleAdsStatusAutoUpdate(bool value);
    // The sub-view at `id` shown, every other hidden (all hidden for an index outside the list).
    void OpenView(int id);
    void ClosePanel();
    // Opens the confirmation; ConfirmResetSaves does the reset, CancelResetSaves closes it.
    void ResetSaves();
    void ConfirmResetSaves();
    void CancelResetSaves();

    // Shared by every copy of the panel for the process.
    static bool AutoUpdateAdsStatus() noexcept;
    // Back to the first-use value (tests).
    static void ResetAutoUpdateAdsStatus() noexcept;

    // ---- template wiring ----
    struct Wiring {
        std::vector<engine::Handle<engine::GameObject>> panels;
        std::vector<AvailabilityLabelByAdType> availabilityLabelsByType;
        engine::Handle<ToggleButton> adsStatusAutoUpdateToggle;
        engine::Handle<engine::GameObject> resetConfirmation;
    };
    void Wire(Wiring wiring);
    const Wiring& GetWiring() const noexcept { return _wiring; }

protected:
    // Sets the auto-update toggle and initialises every label with its ad type's checker.
    void Start() override;

private:
    Wiring _wiring;
    std::string _levelPreferenceKey{LevelPreferenceKey};
};

}  // namespace OttaroSDK::Module::Debug
