/*
 * Draws a runtime's UI by walking the object tree of each canvas and sending coloured shapes and
 * text to the painter. UiRenderer::Draw updates the canvases, then hands them in draw order to one
 * TreePainter, whose DrawCanvas sets view_ before the walk; the drawing methods rely on that view
 * to turn world points into pixels. A node's own graphics come before its children, so children
 * land on top, and a mask's clip stays pushed until its subtree is done. Label text is split into
 * lines by Layout before it is drawn.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Projection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticle.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

namespace {

using render_detail::Project;

constexpr float kPi = 3.14159265f;

// The way one canvas's world points reach the target.
struct CanvasView {
    ScreenMapping mapping;
    const Camera* camera = nullptr;  // world canvases only

    // Without a camera, x and y map straight to the target and z is dropped; with one, the result
    // is empty when Project yields nothing, and callers must then skip the shape.
    std::optional<glm::vec2> ToPixels(const glm::vec3& world) const {
        if (camera == nullptr)
            return mapping.ToPixels(glm::vec2(world.x, world.y));
        const auto projected = Project(*camera, mapping, world);
        if (!projected)
            return std::nullopt;
        return projected->pixel;
    }
};

// A node's rect on the target: its corners (bottom-left, top-left, top-right, bottom-right) in pixels.
struct PixelQuad {
    std::array<glm::vec2, 4> corners;

    // The point at (u, v) of the rect (0..1, v up).
    glm::vec2 At(float u, float v) const {
        // Blends along the bottom and top edges first and then between them, so the point also
        // fits a turned or slanted quad; At(0.5, 0.5) is the mean of the four corners.
        const glm::vec2 bottom = corners[0] + (corners[3] - corners[0]) * u;
        const glm::vec2 top = corners[1] + (corners[2] - corners[1]) * u;
        return bottom + (top - bottom) * v;
    }
    PixelRect Bounds() const {
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const glm::vec2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        // Rounds outwards so the box covers partly touched pixels: x from 10.2 to 20.5 gives left
        // 10 and width 11.
        const int left = static_cast<int>(std::floor(minX));
        const int top = static_cast<int>(std::floor(minY));
        return PixelRect{left, top, static_cast<int>(std::ceil(maxX)) - left,
                         static_cast<int>(std::ceil(maxY)) - top};
    }
    // Both lengths follow the rect's own edges rather than Bounds, so turning a rect on the screen
    // does not change them.
    float width() const { return glm::length(corners[3] - corners[0]); }
    float height() const { return glm::length(corners[1] - corners[0]); }
};

std::optional<PixelQuad> QuadOf(const RectTransform& rect, const CanvasView& view) {
    const std::array<glm::vec3, 4> world = rect.GetWorldCorners();
    PixelQuad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto p = view.ToPixels(world[i]);
        // One corner without a pixel rejects the whole quad, since the other three cannot describe
        // the shape.
        if (!p)
            return std::nullopt;
        quad.corners[i] = *p;
    }
    return quad;
}

// The unit square cut by a ray from `center` at `angle` (radians): the point where the ray leaves it.
glm::vec2 SquareExit(const glm::vec2& center, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Starts beyond reach and shrinks to the nearest wall the ray heads for. From the centre (0.5,
    // 0.5) at angle 0 only the right wall counts: t is 0.5 and the exit is (1, 0.5).
    float t = 1e9f;
    // Directions within 1e-6 of zero count as parallel to the wall. In floats cos(pi/2) is a tiny
    // negative number, and from the corner (0, 0) it would otherwise give t = 0 and an exit at the
    // corner itself instead of (0, 1).
    if (d.x > 1e-6f)
        t = std::min(t, (1.0f - center.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, -center.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1.0f - center.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, -center.y / d.y);
    return center + d * t;
}

// The filled part of an image as convex polygons in the rect's unit square.
std::vector<std::vector<glm::vec2>> FilledShape(const Image& image) {
    const float amount = image.fillAmount();
    const int origin = image.fillOrigin();
    std::vector<std::vector<glm::vec2>> parts;
    if (amount <= 0.0f)
        return parts;
    switch (image.fillMethod()) {
        case FillMethod::Horizontal: {
            // Origin 1 fills from the right edge, other values from the left: amount 0.25 covers
            // 0.75 to 1 or 0 to 0.25.
            const float from = origin == 1 ? 1.0f - amount : 0.0f;
            const float to = origin == 1 ? 1.0f : amount;
            parts.push_back({{from, 0.0f}, {from, 1.0f}, {to, 1.0f}, {to, 0.0f}});
            return parts;
        }
        case FillMethod::Vertical: {
            // Origin 1 fills down from the top edge, other values up from the bottom, as v grows
            // upwards.
            const float from = origin == 1 ? 1.0f - amount : 0.0f;
            const float to = origin == 1 ? 1.0f : amount;
            parts.push_back({{0.0f, from}, {0.0f, to}, {1.0f, to}, {1.0f, from}});
            return parts;
        }
        default:
            break;
    }
    glm::vec2 center(0.5f, 0.5f);
    float start = 0.0f;
    float total = 2.0f * kPi;
    // The second modulo brings negative origins into 0..3 as well: -1 becomes 3.
    const int k = ((origin % 4) + 4) % 4;
    const float quarter = kPi * 0.5f;
    if (image.fillMethod() == FillMethod::Radial90) {
        // The pivots run clockwise from the bottom-left corner, and the start angle below falls by
        // a quarter turn with each, so the two must stay in step.
        static constexpr std::array<glm::vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        center = corners[static_cast<std::size_t>(k)];
        total = quarter;
        // The clockwise start lies along one edge at the pivot: origin 0 starts upwards and sweeps
        // to the right, origin 1 starts to the right and sweeps down.
        start = quarter - quarter * static_cast<float>(k);
        // A counter-clockwise fill begins at the other end of the same quarter, so the sweep stays
        // inside the square.
        if (!image.fillClockwise())
            start -= quarter;
    } else if (image.fillMethod() == FillMethod::Radial180) {
        // Pivots are the middles of the bottom, left, top and right edges, again clockwise.
        static constexpr std::array<glm::vec2, 4> edges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        center = edges[static_cast<std::size_t>(k)];
        total = kPi;
        // Origin 0 starts to the left of the bottom pivot and sweeps over the top to the right;
        // the counter-clockwise case below starts half a turn earlier, at the right.
        start = kPi - quarter * static_cast<float>(k);
        if (!image.fillClockwise())
            start -= kPi;
    } else {
        // A full circle turns about the middle of the rect; origins 0 to 3 start at the bottom,
        // right, top and left.
        start = -quarter + quarter * static_cast<float>(k);
    }
    // Clockwise sweeps turn towards smaller angles (y up).
    const float sweep = total * amount * (image.fillClockwise() ? -1.0f : 1.0f);
    // Slices span at most about 5 degrees, so half a turn takes about 36; small sweeps still get
    // two.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 36.0f))));
    // Fans of small slices, each convex.
    glm::vec2 previous = SquareExit(center, start);
    for (int i = 1; i <= steps; ++i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec2 next = SquareExit(center, angle);
        parts.push_back({center, previous, next});
        previous = next;
    }
    return parts;
}

class TreePainter {
public:
    TreePainter(Painter& painter, TextRenderer& text) : painter_(painter), text_(text) {}

    void DrawCanvas(Canvas& canvas) {
        // The view is rebuilt for each canvas, so no camera carries over from the one drawn
        // before.
        view_.mapping = painter_.target().mapping();
        view_.camera = nullptr;
        if (!canvas.isScreenSpace()) {
            // A world canvas without its own camera falls back to the main one; with neither,
            // nothing of it is drawn.
            view_.camera = canvas.worldCamera() != nullptr ? canvas.worldCamera() : Camera::main();
            if (view_.camera == nullptr)
                return;
        }
        DrawNode(canvas.gameObject());
    }

private:
    void DrawNode(GameObject& node) {
        // An inactive node ends the walk here, so its whole subtree stays hidden.
        if (!node.activeInHierarchy())
            return;
        const RectTransform* rect = node.GetComponent<RectTransform>();
        bool clipped = false;
        if (rect != nullptr) {
            if (const RectMask2D* mask = node.GetComponent<RectMask2D>();
                mask != nullptr && mask->enabled()) {
                // The clip is the upright bounding box of the mask's quad, so a turned mask clips
                // to more than its own outline. With no quad nothing is pushed, and clipped stays
                // false to match.
                if (const auto quad = QuadOf(*rect, view_)) {
                    painter_.PushClip(quad->Bounds());
                    clipped = true;
                }
            }
            // Skips only this node's graphics; the walk still goes on to its children.
            if (!painter_.IsClippedAway())
                DrawGraphics(node, *rect);
        }
        // Lines need no RectTransform, so this stands outside the rect check.
        if (const LineRenderer* line = node.GetComponent<LineRenderer>(); line != nullptr && line->enabled())
            DrawLine(node, *line);
        Transform& transform = node.transform();
        for (int i = 0; i < transform.childCount(); ++i)
            DrawNode(transform.GetChild(i).gameObject());
        // Popped only after the children so the clip covers them; a return added between push and
        // pop would leave it on for later nodes.
        if (clipped)
            painter_.PopClip();
    }

    void DrawGraphics(GameObject& node, const RectTransform& rect) {
        const Image* image = node.GetComponent<Image>();
        const Label* label = node.GetComponent<Label>();
        UIParticle* particle = node.GetComponent<UIParticle>();
        // Tested before QuadOf so that nodes with nothing to draw cost no corner projection.
        if ((image == nullptr || !image->enabled()) && (label == nullptr || !label->enabled()) &&
            (particle == nullptr || !particle->enabled()))
            return;
        const auto quad = QuadOf(rect, view_);
        if (!quad)
            return;
        if (image != nullptr && image->enabled())
            DrawImage(*image, rect, *quad);
        if (label != nullptr && label->enabled())
            DrawLabel(*label, *quad);
        if (particle != nullptr && particle->enabled())
            DrawParticle(*particle, *quad);
    }

    void DrawImage(const Image& image, const RectTransform& rect, const PixelQuad& quad) {
        Color color = image.DisplayColor();
        if (image.sprite())
            color = color * image.sprite()->swatch();
        if (color.a <= 0.0f)
            return;
        // The part of the rect the picture takes: all of it, or the sprite's shape fitted in.
        glm::vec2 lo(0.0f), hi(1.0f);
        if (image.preserveAspect() && image.sprite()) {
            const glm::vec2 size = rect.size();
            const glm::vec2 sprite = image.sprite()->size();
            // A zero or negative size would break the ratios below, so such images keep the full
            // rect.
            if (size.x > 0.0f && size.y > 0.0f && sprite.x > 0.0f && sprite.y > 0.0f) {
                const float rectAspect = size.x / size.y;
                const float spriteAspect = sprite.x / sprite.y;
                if (rectAspect > spriteAspect) {
                    // A rect of 200 by 100 with a square sprite has aspects 2 and 1: share is 0.5,
                    // and the picture takes x from 0.25 to 0.75 at full height.
                    const float share = spriteAspect / rectAspect;
                    lo.x = 0.5f - share * 0.5f;
                    hi.x = 0.5f + share * 0.5f;
                } else {
                    const float share = rectAspect / spriteAspect;
                    lo.y = 0.5f - share * 0.5f;
                    hi.y = 0.5f + share * 0.5f;
                }
            }
        }
        // Maps the picture's unit square into the fitted part, so a partial fill is measured on
        // the picture and not on the whole rect.
        const auto at = [&](const glm::vec2& uv) {
            return quad.At(lo.x + (hi.x - lo.x) * uv.x, lo.y + (hi.y - lo.y) * uv.y);
        };
        if (image.type() != ImageType::Filled) {
            painter_.Quad(at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0}), color);
            return;
        }
        for (const std::vector<glm::vec2>& part : FilledShape(image)) {
            std::vector<glm::vec2> points;
            points.reserve(part.size());
            for (const glm::vec2& uv : part)
                points.push_back(at(uv));
            painter_.ConvexPolygon(points, color);
        }
    }

    struct Piece {
        std::string text;
        FontStyle style;
        Color color;
        int width = 0;
        // Marks a run of blanks, which takes up width but is not drawn, and which Layout may drop
        // at a line break.
        bool space = false;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int height = 0;
    };

    void DrawLabel(const Label& label, const PixelQuad& quad) {
        const Color display = label.DisplayColor();
        if (display.a <= 0.0f || !text_.available())
            return;
        // Pixels per layout unit come from the projected height, so text follows the canvas scale
        // and the camera distance: a rect 60 units high that covers 90 pixels gives 1.5, and font
        // size 20 becomes 30 pixels.
        const float heightScale = quad.height() / std::max(1e-3f, label.rectTransform().size().y);
        const float pixelsPerUnit =
            std::isfinite(heightScale) && heightScale > 0.0f ? heightScale : view_.mapping.scale;
        // Both paths give ordinary text the display colour; Layout compares against it to find the
        // runs with a colour of their own.
        std::vector<TextRun> runs = label.richText() ? RichText::Parse(label.text(), display) : label.Runs();
        if (!label.richText())
            for (TextRun& run : runs)
                run.color = display;
        std::vector<Line> lines = Layout(runs, label, display, pixelsPerUnit, quad.width());
        if (lines.empty())
            return;
        int total = 0;
        for (const Line& line : lines)
            total += line.height;
        // Text is laid out upright in the bounding box, even when the quad itself is turned.
        const PixelRect box = quad.Bounds();
        const int anchor = static_cast<int>(label.alignment());
        // Alignment counts row by row: 5 gives column 2 and row 1, the middle right.
        const int column = anchor % 3;  // left, centre, right
        const int row = anchor / 3;     // upper, middle, lower
        float y = static_cast<float>(box.y);
        // Text taller than the box makes this negative and spills over evenly above and below.
        if (row == 1)
            y += (static_cast<float>(box.height) - static_cast<float>(total)) * 0.5f;
        if (row == 2)
            y += static_cast<float>(box.height - total);
        for (const Line& line : lines) {
            float x = static_cast<float>(box.x);
            if (column == 1)
                x += (static_cast<float>(box.width) - static_cast<float>(line.width)) * 0.5f;
            if (column == 2)
                x += static_cast<float>(box.width - line.width);
            for (const Piece& piece : line.pieces) {
                if (!piece.space) {
                    const float baseline = static_cast<float>(line.height - text_.LineHeight(piece.style));
                    // A soft shadow keeps light text readable on light panels.
                    const float offset =
                        std::max(1.0f, std::round(static_cast<float>(piece.style.pixelSize) / 20.0f));
                    // The shadow's alpha follows the piece's alpha, so both fade together; it is
                    // drawn first to lie underneath.
                    const Color shadow(0.0f, 0.0f, 0.0f, piece.color.a * 0.55f);
                    text_.Draw(painter_, piece.text, piece.style,
                               glm::vec2(x + offset, y + baseline + offset), shadow);
                    text_.Draw(painter_, piece.text, piece.style, glm::vec2(x, y + baseline), piece.color);
                }
                x += static_cast<float>(piece.width);
            }
            y += static_cast<float>(line.height);
        }
    }

    std::vector<Line> Layout(const std::vector<TextRun>& runs, const Label& label, const Color& display,
                             float pixelsPerUnit, float maxWidth) {
        std::vector<Line> lines(1);
        const auto finishLine = [&] { lines.emplace_back(); };
        for (const TextRun& run : runs) {
            FontStyle style;
            // A run without a positive size of its own takes the label's font size.
            const float size = run.size > 0.0f ? run.size : label.fontSize();
            style.pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
            style.bold = run.bold;
            style.italic = run.italic;
            // Runs below 3 pixels are left out whole, including their line breaks.
            if (style.pixelSize < 3)
                continue;
            Color color = run.color;
            // Runs in the display colour already carry the label's alpha; others need it
            // multiplied in, or coloured words would stay visible while the label fades.
            if (!(color == display))
                color.a *= display.a;
            std::size_t i = 0;
            const std::string& text = run.text;
            while (i < text.size()) {
                if (text[i] == '\n') {
                    // An empty line gets its height from the current style; without it, blank
                    // lines between paragraphs would collapse.
                    if (lines.back().height == 0)
                        lines.back().height = text_.LineHeight(style);
                    finishLine();
                    ++i;
                    continue;
                }
                const bool space = text[i] == ' ';
                std::size_t j = i;
                // Takes the longest stretch of only blanks or only non-blanks, so "a  bc" becomes
                // "a", two blanks and "bc".
                while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space)
                    ++j;
                Piece piece{text.substr(i, j - i), style, color, 0, space};
                piece.width = text_.Measure(piece.text, style);
                Line& line = lines.back();
                // Breaks only before a word, and only when the line already holds something, so a
                // word wider than the box gets placed instead of wrapping forever. The extra pixel
                // absorbs rounding: with maxWidth 100, a width of 101 still fits.
                if (!space && line.width > 0 &&
                    static_cast<float>(line.width + piece.width) > maxWidth + 1.0f) {
                    // Wrap: drop the spaces at the end of the full line.
                    while (!line.pieces.empty() && line.pieces.back().space) {
                        line.width -= line.pieces.back().width;
                        line.pieces.pop_back();
                    }
                    finishLine();
                }
                // Fetched again because finishLine may reallocate the vector, which would leave
                // the earlier reference dangling.
                Line& target = lines.back();
                // Blanks at the start of a line are dropped, except on the first line, where they
                // act as an indent.
                if (!(space && target.pieces.empty() && lines.size() > 1)) {
                    target.width += piece.width;
                    target.pieces.push_back(std::move(piece));
                }
                target.height = std::max(target.height, text_.LineHeight(style));
                i = j;
            }
        }
        // Removes the unused line left after a final line break; blank lines that were given a
        // height stay.
        while (!lines.empty() && lines.back().pieces.empty() && lines.back().height == 0)
            lines.pop_back();
        return lines;
    }

    void DrawParticle(UIParticle& particle, const PixelQuad& quad) {
        ParticleSystem& system = particle.system();
        if (!system.isPlaying())
            return;
        Color color = particle.texture() ? particle.texture()->swatch() : Color::white;
        const float progress = std::clamp(system.time() / system.duration(), 0.0f, 1.0f);
        // Sparks fade from full alpha to 0.4 of it over the system's duration.
        color.a *= 1.0f - 0.6f * progress;
        const glm::vec2 center = quad.At(0.5f, 0.5f);
        // The burst scales with the longer side: a quad 100 pixels wide gives a radius of 60 and
        // sparks reaching 4.8 pixels from their centres.
        const float radius = std::max(quad.width(), quad.height()) * 0.6f;
        const float spark = std::max(2.0f, radius * 0.08f);
        constexpr int kSparks = 12;
        for (int i = 0; i < kSparks; ++i) {
            const glm::vec2 p =
                center + render_detail::SparkOffset(i, kSparks, 0.2f + 0.8f * progress) * radius;
            painter_.Quad(p + glm::vec2(-spark, -spark), p + glm::vec2(spark, -spark),
                          p + glm::vec2(spark, spark), p + glm::vec2(-spark, spark), color);
        }
    }

    void DrawLine(GameObject& node, const LineRenderer& line) {
        const int count = line.positionCount();
        if (count < 2)
            return;
        std::vector<glm::vec2> points;
        points.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            glm::vec3 p = line.GetPosition(i);
            if (!line.useWorldSpace)
                p = node.transform().TransformPoint(p);
            const auto pixel = view_.ToPixels(p);
            // One point without a pixel drops the whole line, as joining its neighbours would draw
            // a false segment.
            if (!pixel)
                return;
            points.push_back(*pixel);
        }
        // Pixels per world unit of this canvas near the line's start.
        float unit = view_.mapping.scale;
        if (view_.camera != nullptr) {
            const glm::vec3 start = line.useWorldSpace ? line.GetPosition(0)
                                                       : node.transform().TransformPoint(line.GetPosition(0));
            const auto a = view_.ToPixels(start);
            // Measures one world unit along the camera's right axis, which faces the view and so
            // is not foreshortened by the line's own direction. If either point has no pixel, the
            // mapping's scale remains.
            const auto b = view_.ToPixels(start + view_.camera->transform().right());
            if (a && b)
                unit = glm::length(*b - *a);
        }
        for (int i = 0; i + 1 < count; ++i) {
            // Shares run over the point index, not the length: with three points the middle one
            // has 0.5, so widths 4 to 0 give 2 there however long the segments are.
            const float t0 = static_cast<float>(i) / static_cast<float>(count - 1);
            const float t1 = static_cast<float>(i + 1) / static_cast<float>(count - 1);
            const glm::vec2 a = points[static_cast<std::size_t>(i)];
            const glm::vec2 b = points[static_cast<std::size_t>(i + 1)];
            const glm::vec2 along = b - a;
            const float length = glm::length(along);
            // Repeated points would divide by zero in the normal below.
            if (length <= 0.0f)
                continue;
            // The unit normal of the segment; half the width goes to each side of it.
            const glm::vec2 side(-along.y / length, along.x / length);
            const float w0 = (line.startWidth + (line.endWidth - line.startWidth) * t0) * unit * 0.5f;
            const float w1 = (line.startWidth + (line.endWidth - line.startWidth) * t1) * unit * 0.5f;
            const Color c0 = Mix(line.startColor, line.endColor, t0);
            const Color c1 = Mix(line.startColor, line.endColor, t1);
            const PaintVertex v[4] = {{a + side * w0, c0, {}},
                                      {b + side * w1, c1, {}},
                                      {b - side * w1, c1, {}},
                                      {a - side * w0, c0, {}}};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            painter_.Triangles(v, indices);
        }
    }

    static Color Mix(const Color& a, const Color& b, float t) {
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                     a.a + (b.a - a.a) * t);
    }

    Painter& painter_;
    TextRenderer& text_;
    CanvasView view_;
};

}  // namespace

void UiRenderer::Draw(Runtime& runtime) {
    UiSystem& ui = UiSystem::Of(runtime);
    // Runs before the walk so that the corners read below come from updated canvases.
    ui.UpdateCanvases();
    TreePainter tree(painter_, text_);
    for (Canvas* canvas : ui.CanvasesInDrawOrder())
        tree.DrawCanvas(*canvas);
    // Comes after the last canvas, once all the shapes have been handed to the painter.
    painter_.Flush();
}

}  // namespace engine
