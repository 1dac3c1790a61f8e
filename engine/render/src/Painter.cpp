/*
 * Collects coloured and textured triangles into one batch and hands it to SDL as a single geometry
 * call. Shapes go through Triangles, which appends to the batch; a change of texture, a change of
 * clip, a clear or a large batch sends what is queued first, so the drawing order is kept. Callers
 * balance PushClip with PopClip and end with Flush, since shapes still queued are not yet drawn. A
 * texture passed in must live until its batch is flushed.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTarget.h"

namespace engine {

namespace {
std::uint8_t Channel(float value) {
    // NaN would pass through std::clamp unchanged, so it is turned into 0 first. A value of 0.5
    // gives 127.5, which rounds to 128.
    const float clamped = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}
}  // namespace

struct Painter::BatchData {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Overlap of two rectangles: x 0 width 100 with x 60 width 100 gives x 60 width 40. Disjoint ones
// end up with a width or height of 0 instead of a negative one.
PixelRect PixelRect::Intersect(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Painter::Painter(RenderTarget& target) : target_(target), batch_(std::make_unique<BatchData>()) {}

// Defined here because unique_ptr needs the complete BatchData to delete it.
Painter::~Painter() = default;

void Painter::Clear(const Color& color) {
    Flush();
    SDL_RenderSetClipRect(target_.renderer(), nullptr);
    SDL_SetRenderDrawColor(target_.renderer(), Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(target_.renderer());
    ApplyClip();
}

void Painter::Batch(SDL_Texture* texture) {
    if (batch_->texture != texture) {
        Flush();
        batch_->texture = texture;
    }
}

void Painter::Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                        SDL_Texture* texture) {
    if (vertices.empty() || indices.empty() || IsClippedAway())
        return;
    Batch(texture);
    // Indices arrive relative to this call's vertices: with 4 vertices already queued, 0, 1, 2
    // become 4, 5, 6.
    const int base = static_cast<int>(batch_->vertices.size());
    for (const PaintVertex& v : vertices) {
        SDL_Vertex out;
        out.position = SDL_FPoint{v.position.x, v.position.y};
        out.color = SDL_Color{Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        out.tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
        batch_->vertices.push_back(out);
    }
    for (int i : indices)
        batch_->indices.push_back(base + i);
    if (batch_->vertices.size() > 30000)
        Flush();
}

void Painter::ConvexPolygon(std::span<const glm::vec2> points, const Color& color) {
    if (points.size() < 3 || color.a <= 0.0f)
        return;
    // A fan around point 0: five points give the triangles 0-1-2, 0-2-3 and 0-3-4. The arrays hold
    // 64 points, hence at most 62 triangles.
    PaintVertex fan[64];
    int indices[62 * 3];
    const std::size_t count = std::min<std::size_t>(points.size(), 64);
    for (std::size_t i = 0; i < count; ++i)
        fan[i] = PaintVertex{points[i], color, {}};
    std::size_t k = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        indices[k++] = 0;
        indices[k++] = static_cast<int>(i);
        indices[k++] = static_cast<int>(i + 1);
    }
    Triangles(std::span<const PaintVertex>(fan, count), std::span<const int>(indices, k));
}

void Painter::Quad(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d,
                   const Color& color) {
    const glm::vec2 points[4] = {a, b, c, d};
    ConvexPolygon(points, color);
}

void Painter::TexturedRect(SDL_Texture* texture, const glm::vec2& topLeft, const glm::vec2& size,
                           const Color& tint) {
    if (texture == nullptr || tint.a <= 0.0f)
        return;
    const PaintVertex v[4] = {
        {topLeft, tint, {0.0f, 0.0f}},
        {topLeft + glm::vec2(size.x, 0.0f), tint, {1.0f, 0.0f}},
        {topLeft + size, tint, {1.0f, 1.0f}},
        {topLeft + glm::vec2(0.0f, size.y), tint, {0.0f, 1.0f}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    Triangles(v, indices, texture);
}

// Nested clips can only shrink, as the new one is cut to the one below it on the stack. The flush
// comes first because queued triangles belong to the old clip.
void Painter::PushClip(const PixelRect& rect) {
    Flush();
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    ApplyClip();
}

void Painter::PopClip() {
    Flush();
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

bool Painter::IsClippedAway() const {
    return !clips_.empty() && clips_.back().empty();
}

void Painter::ApplyClip() {
    // An empty clip sets no SDL clip here; Triangles drops what it is given while IsClippedAway
    // holds.
    if (clips_.empty() || clips_.back().empty()) {
        SDL_RenderSetClipRect(target_.renderer(), nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    const SDL_Rect rect{c.x, c.y, c.width, c.height};
    SDL_RenderSetClipRect(target_.renderer(), &rect);
}

void Painter::Flush() {
    if (!batch_->indices.empty()) {
        SDL_RenderGeometry(target_.renderer(), batch_->texture, batch_->vertices.data(),
                           static_cast<int>(batch_->vertices.size()), batch_->indices.data(),
                           static_cast<int>(batch_->indices.size()));
    }
    batch_->vertices.clear();
    batch_->indices.clear();
}

}  // namespace engine
