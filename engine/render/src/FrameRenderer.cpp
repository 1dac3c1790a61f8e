/*
 * Paints one frame in fixed layers: the bar colour over the whole target, then the background
 * quad, the scene and the UI inside a clip fitted to the picture. All layers share one painter, so
 * their triangles land in call order and later layers cover earlier ones.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

FrameRenderer::FrameRenderer(RenderTarget& target, SceneLooks looks)
    : target_(target), painter_(target), looks_(std::move(looks)) {}

void FrameRenderer::Draw(Runtime& runtime) {
    const ScreenMapping mapping = target_.mapping();
    painter_.Clear(bars);
    // Reference y runs upwards and pixel y downwards, so the picture's top-left pixel comes from
    // the reference point at full height.
    const glm::vec2 topLeft = mapping.ToPixels(glm::vec2(0.0f, Canvas::kReferenceHeight));
    const glm::vec2 bottomRight = mapping.ToPixels(glm::vec2(Canvas::kReferenceWidth, 0.0f));
    // The picture itself: the bars stay outside it.
    const PixelRect picture{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                            static_cast<int>(bottomRight.x - topLeft.x + 0.5f),
                            static_cast<int>(bottomRight.y - topLeft.y + 0.5f)};
    painter_.PushClip(picture);
    painter_.Quad(topLeft, glm::vec2(bottomRight.x, topLeft.y), bottomRight,
                  glm::vec2(topLeft.x, bottomRight.y), background);
    SceneRenderer(painter_, looks_).Draw(runtime);
    UiRenderer(painter_, text_).Draw(runtime);
    painter_.PopClip();
    painter_.Flush();
    text_.EndFrame();
}

}  // namespace engine
