#pragma once
// Small controls of the package's debug tools: the on/off ToggleButton, the ad AvailabilityLabel and the
// BoolData indicator of the settings views.

#include <functional>
#include <optional>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace OttaroSDK {

// A button that is on or off: green when on, red when off; a click inverts it.
class ToggleButton : public engine::Component {
public:
    explicit ToggleButton(bool isEnabled = false) : _isEnabled(isEnabled) {}

    // Raised with the new value when IsEnabled changes.
    engine::Event<bool> OnIsEnabledChanged;

    bool IsEnabled() const noexcept { return _isEnabled; }
    // A new value is stored, shown and raised; the same value does nothing.
    void IsEnabled(bool value);

    engine::Button* GetButton() const noexcept { return _button.Get(); }

protected:
    // Takes the button of its own object, shows the state and binds the click.
    void Awake() override;

private:
    void Invert();
    void Paint();

    engine::Handle<engine::Button> _button;
    bool _isEnabled;
};

namespace Module::Debug {

// Whether one kind of ad can be shown now: white "unknown", green "available" or red "not available".
class AvailabilityLabel : public engine::Component {
public:
    using Checker = std::function<bool()>;

    static constexpr engine::Color UnknownColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color AvailableColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color NotAvailableColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Keeps the checker; with `autoUpdate` the status becomes its answer at once and is asked again every
    // frame; without it the status becomes unknown.
    void Initialize(Checker checker, bool autoUpdate);

    // nullopt: unknown.
    std::optional<bool> AvailabilityStatus() const noexcept { return _availabilityStatus; }
    // Redraws only when the status changes.
    void AvailabilityStatus(std::optional<bool> status);

    bool AutoUpdatingEnabled = false;

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Image> image, engine::Handle<engine::Label> text) noexcept {
        _availabilityImage = image;
        _availabilityText = text;
    }
    engine::Label* Text() const noexcept { return _availabilityText.Get(); }
    engine::Image* StatusImage() const noexcept { return _availabilityImage.Get(); }

protected:
    void Update() override;

private:
    std::optional<bool> Ask() const;
    void Redraw();

    engine::Handle<engine::Image> _availabilityImage;
    engine::Handle<engine::Label> _availabilityText;
    Checker _availabilityCheckerAction;
    std::optional<bool> _availabilityStatus;
};

// Shows one of two objects: the active element for on, the inactive one for off.
class BoolData : public engine::Component {
public:
    void Initialize(bool value);

    // ---- template wiring ----
    void Wire(engine::Handle<engine::GameObject> active,
              engine::Handle<engine::GameObject> inactive) noexcept {
        _activeElement = active;
        _inActiveElement = inactive;
    }

private:
    engine::Handle<engine::GameObject> _activeElement;
    engine::Handle<engine::GameObject> _inActiveElement;
};

}  // namespace Module::Debug
}  // namespace OttaroSDK
