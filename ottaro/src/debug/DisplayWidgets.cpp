/*
 * Small components for debug screens: labels with versions, frame rate or console text, and
 * helpers that size a grid, preselect a button or swap button sprites. The label widgets write
 * through OwnLabel, which throws when the object has no label. Event subscriptions are taken in
 * OnEnable and given up in OnDisable, so a disabled widget gets no callbacks.
 */
#include "ottaro/debug/DisplayWidgets.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "ottaro/Ottaro.h"

namespace OttaroSDK {

engine::Label& LabelWidget::OwnLabel() {
    engine::Label* label = GetComponent<engine::Label>();
    if (label == nullptr)
        throw std::logic_error("the widget \"" + name() + "\" has no label");
    return *label;
}

void AppVersionComponent::OnEnable() {
    OwnLabel().text("Version\n" + engine::Application::version());
}

void SdkVersionComponent::OnEnable() {
    OwnLabel().text("Ottaro SDK\n" + std::string(Ottaro::SDK_VERSION));
}

void EngineVersionComponent::OnEnable() {
    OwnLabel().text("Engine Version\n" + engine::Application::engineVersion());
}

void FpsCounter::OnEnable() {
    // Called just for its check: a missing label throws on enabling, not at the first refresh.
    OwnLabel();
}

void FpsCounter::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now <= _timer)
        return;
    const float frame = engine::Time::unscaledDeltaTime();
    // A zero frame time cannot be divided by, so the old text then stays until the next refresh. A
    // frame of 0.03 s gives 33.3, shown as 33.
    if (frame > 0.0f)
        OwnLabel().text(std::to_string(static_cast<long long>(std::floor(1.0f / frame))));
    _timer = now + RefreshRate;
}

void OttaroConsole::OnEnable() {
    _token = Ottaro::OnLogMessage.Add(this, &OttaroConsole::LogMessage);
    // Picks up what was logged before enabling; the event only brings later messages.
    OwnLabel().text(Ottaro::LOG());
}

void OttaroConsole::OnDisable() {
    Ottaro::OnLogMessage.Remove(_token);
    _token = {};
}

void OttaroConsole::LogMessage(const std::string&) {
    // Rereads the whole text instead of appending the message, since logging may also have trimmed
    // the front.
    OwnLabel().text(Ottaro::LOG());
}

void OttaroConsole::CleanConsole() {
    Ottaro::CleanLog();
    // CleanLog raises no event, so the label has to be refreshed here.
    OwnLabel().text(Ottaro::LOG());
}

void DevelopmentBuild::OnEnable() {
    gameObject().SetActive(false);
}

void DevelopmentBuild::Start() {
    gameObject().SetActive(false);
}

void GridLayoutComponent::Start() {
    const float width = GetComponent<engine::RectTransform>()->rect().width;
    engine::GridLayoutGroup* grid = GetComponent<engine::GridLayoutGroup>();
    if (grid == nullptr)
        throw std::logic_error("GridLayoutComponent \"" + name() + "\" has no grid layout");
    grid->cellSize = {width, CellHeight};
}

void SelectButton::Start() {
    if (GetComponent<engine::Button>() == nullptr)
        throw std::logic_error("SelectButton \"" + name() + "\" has no button");
    engine::EventSystem::Current().SetSelectedGameObject(&gameObject());
}

void ButtonsComponent::OnEnable() {
    // One token per button at the same index; a null button keeps a default token, so OnDisable
    // can pair the lists by index.
    _tokens.assign(_buttons.size(), engine::EventToken{});
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (engine::Button* button = _buttons[i].Get()) {
            const int index = static_cast<int>(i);
            _tokens[i] = button->onClick.Add(Lifetime(), [this, index] { OnClick(index); });
        }
    }
}

void ButtonsComponent::OnDisable() {
    for (std::size_t i = 0; i < _buttons.size() && i < _tokens.size(); ++i) {
        if (engine::Button* button = _buttons[i].Get())
            button->onClick.Remove(_tokens[i]);
    }
    _tokens.clear();
}

void ButtonsComponent::OnClick(int index) {
    if (_images.size() < 2)
        throw std::logic_error("ButtonsComponent \"" + name() + "\" needs two sprites");
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        engine::Button* button = _buttons[i].Get();
        if (button == nullptr)
            continue;
        if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) {
            // With three buttons and index 1, the sprites become _images[0], _images[1],
            // _images[0].
            image->sprite(static_cast<int>(i) == index ? _images[1] : _images[0]);
        }
    }
}

}  // namespace OttaroSDK
