#pragma once
// engine::FrameRenderer: one whole frame into a render target: the background, the 3D scene (SceneRenderer.h)
// and the UI tree (UiRenderer.h). It keeps the word textures of its text renderer from frame to frame.

#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Color.h"

namespace engine {

class RenderTarget;
class Runtime;

class FrameRenderer {
public:
    explicit FrameRenderer(RenderTarget& target, SceneLooks looks = {});

    SceneLooks& looks() noexcept { return looks_; }
    // The colour behind the scene (and of the bars beside a target of another shape).
    Color background = Color(0.16f, 0.19f, 0.23f, 1.0f);
    Color bars = Color(0.0f, 0.0f, 0.0f, 1.0f);

    // Draws the runtime's current frame (the target is not presented).
    void Draw(Runtime& runtime);

private:
    RenderTarget& target_;
    Painter painter_;
    TextRenderer text_;
    SceneLooks looks_;
};

}  // namespace engine
