/*
 * Small controls for the debug screens: an on/off button coloured by its state, a label showing an
 * availability status, and a pair of objects that shows a bool. The button and the label keep
 * their state in a field, redraw when it changes and ignore repeated values.
 */
#include "ottaro/debug/DebugControls.h"

#include <string>
#include <utility>

namespace OttaroSDK {

void ToggleButton::Awake() {
    _button = GetComponent<engine::Button>();
    // Paint does nothing until the button is known, so a state set before Awake is stored and
    // first becomes visible here.
    Paint();
    if (engine::Button* button = _button.Get())
        button->onClick.Add(this, &ToggleButton::Invert);
}

void ToggleButton::Invert() {
    IsEnabled(!_isEnabled);
}

void ToggleButton::IsEnabled(bool value) {
    if (value == _isEnabled)
        return;
    // The state and the colour are updated before the event, so listeners that read the button see
    // the new value.
    _isEnabled = value;
    Paint();
    if (OnIsEnabledChanged.HasListeners())
        OnIsEnabledChanged.Raise(value);
}

void ToggleButton::Paint() {
    engine::Button* button = _button.Get();
    if (button == nullptr)
        return;
    if (engine::Graphic* image = button->targetGraphic()) {
        image->color(_isEnabled ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f)
                                : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
}

namespace Module::Debug {

void AvailabilityLabel::Initialize(Checker checker, bool autoUpdate) {
    _availabilityCheckerAction = std::move(checker);
    AutoUpdatingEnabled = autoUpdate;
    if (autoUpdate) {
        AvailabilityStatus(Ask());
    } else {
        // Redraw is called directly because AvailabilityStatus returns early when the status is
        // already empty.
        _availabilityStatus.reset();
        Redraw();
    }
}

void AvailabilityLabel::AvailabilityStatus(std::optional<bool> status) {
    if (status == _availabilityStatus)
        return;
    _availabilityStatus = status;
    Redraw();
}

void AvailabilityLabel::Update() {
    if (AutoUpdatingEnabled)
        AvailabilityStatus(Ask());
}

std::optional<bool> AvailabilityLabel::Ask() const {
    // Without a checker the status is unknown, which is distinct from not available.
    if (!_availabilityCheckerAction)
        return std::nullopt;
    return _availabilityCheckerAction();
}

void AvailabilityLabel::Redraw() {
    engine::Color color = UnknownColor;
    std::string text = "unknown";
    if (_availabilityStatus) {
        color = *_availabilityStatus ? AvailableColor : NotAvailableColor;
        text = *_availabilityStatus ? "available" : "not available";
    }
    _availabilityImage->color(color);
    _availabilityText->text(text);
}

void BoolData::Initialize(bool value) {
    // Exactly one of the two objects is set active.
    _activeElement->SetActive(value);
    _inActiveElement->SetActive(!value);
}

}  // namespace Module::Debug
}  // namespace OttaroSDK
