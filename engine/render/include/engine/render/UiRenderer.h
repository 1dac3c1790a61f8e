#pragma once
// engine::UiRenderer: draws a runtime's UI tree (engine/ui) after the scene: the root canvases in their draw
// order (world canvases through their camera, then camera and overlay canvases), each depth first in sibling
// order. Images draw their sprite's swatch (or a plain rectangle) tinted by their display colour, filled
// images only the part their fill method and amount give; labels draw their rich-text runs in the run colours
// with word wrap and the label's alignment; line renderers a strip between their points; playing UI particles
// a small burst. A RectMask2D clips everything below it; canvas-group alpha and control tints come with each
// graphic's display colour.

namespace engine {

class Painter;
class Runtime;
class TextRenderer;

class UiRenderer {
public:
    UiRenderer(Painter& painter, TextRenderer& text) : painter_(painter), text_(text) {}

    void Draw(Runtime& runtime);

private:
    Painter& painter_;
    TextRenderer& text_;
};

}  // namespace engine
