#pragma once
// The display widgets of the package's debug panel: the application, package and engine versions, the frame
// rate, the console, the development-build marker and the tab bar.

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace OttaroSDK {

// A widget that writes its own label (the label on its object) when it becomes active.
class LabelWidget : public engine::Component {
protected:
    engine::Label& OwnLabel();
};

// "Version\n" and the application's version.
class AppVersionComponent : public LabelWidget {
protected:
    void OnEnable() override;
};

// "Ottaro SDK\n1.12.19".
class SdkVersionComponent : public LabelWidget {
protected:
    void OnEnable() override;
};

// "Engine Version\n" and the engine's version.
class EngineVersionComponent : public LabelWidget {
protected:
    void OnEnable() override;
};

// The frame rate (1 / the last real frame time, whole), refreshed once per second of real time.
class FpsCounter : public LabelWidget {
public:
    static constexpr float RefreshRate = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _timer = 0.0f;
};

// Shows the facade's console text, again at every new message while active; CleanConsole empties it.
class OttaroConsole : public LabelWidget {
public:
    void CleanConsole();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LogMessage(const std::string& message);
    engine::EventToken _token;
};

// Hides its own object (this build is never a development build).
class DevelopmentBuild : public engine::Component {
protected:
    void OnEnable() override;
    void Start() override;
};

// Makes the grid layout on its object one column of full-width cells, CellHeight tall.
class GridLayoutComponent : public engine::Component {
public:
    static constexpr float CellHeight = 150.0f;

protected:
    void Start() override;
};

// Makes the button on its object the current interface selection when it starts.
class SelectButton : public engine::Component {
protected:
    void Start() override;
};

// A row of buttons of which the last pressed shows the second sprite and the others the first. Its click
// handlers live while it is active.
class ButtonsComponent : public engine::Component {
public:
    ButtonsComponent(std::vector<engine::Handle<engine::Button>> buttons,
                     std::vector<std::shared_ptr<const engine::Sprite>> images)
        : _buttons(std::move(buttons)), _images(std::move(images)) {}

    void OnClick(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Handle<engine::Button>> _buttons;
    std::vector<std::shared_ptr<const engine::Sprite>> _images;
    std::vector<engine::EventToken> _tokens;
};

}  // namespace OttaroSDK
