#pragma once
// engine::Painter: the one drawing primitive of the window layer, coloured (and optionally textured)
// triangles in target pixels, sent to SDL_RenderGeometry in batches, with a stack of clip rectangles. Every
// shape the scene and UI renderers draw goes through it.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Color.h"

struct SDL_Texture;

namespace engine {

class RenderTarget;

// A clip rectangle in target pixels (x, y of the upper-left corner).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const noexcept { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& other) const;
};

struct PaintVertex {
    glm::vec2 position{0.0f};
    Color color = Color::white;
    glm::vec2 uv{0.0f};
};

class Painter {
public:
    explicit Painter(RenderTarget& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    RenderTarget& target() const noexcept { return target_; }

    // Fills the whole target (ignoring the clip).
    void Clear(const Color& color);
    // Triangles given by index triples into `vertices`; with a texture, the uv coordinates pick from it.
    void Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                   SDL_Texture* texture = nullptr);
    // A convex polygon (a fan from its first point) of one colour.
    void ConvexPolygon(std::span<const glm::vec2> points, const Color& color);
    // A quadrilateral of one colour (corners in order around it).
    void Quad(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d,
              const Color& color);
    // A textured axis-aligned rectangle, tinted.
    void TexturedRect(SDL_Texture* texture, const glm::vec2& topLeft, const glm::vec2& size,
                      const Color& tint);

    // Clipping: the new clip is the intersection with the current one.
    void PushClip(const PixelRect& rect);
    void PopClip();
    bool IsClippedAway() const;

    // Sends the batched triangles to the renderer.
    void Flush();

private:
    void ApplyClip();
    void Batch(SDL_Texture* texture);

    struct BatchData;

    RenderTarget& target_;
    std::vector<PixelRect> clips_;
    std::unique_ptr<BatchData> batch_;
};

}  // namespace engine
