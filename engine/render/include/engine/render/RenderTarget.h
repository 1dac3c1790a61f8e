#pragma once
// engine::RenderTarget: where a frame is drawn. Either a window (resizable, on the display SDL finds) or a
// software surface in memory (no display, no GPU: the same pixels on every machine for the same frame). Both
// draw with the same SDL renderer calls, so the painters (Painter.h) and the frame renderer (FrameRenderer.h)
// never know which they have.
//
//     auto target = engine::RenderTarget::CreateSoftware(540, 960);
//     engine::FrameRenderer(*target).Draw(runtime);
//     target->WritePng("frame.png");
//
// ScreenMapping maps the UI's reference screen (1080 x 1920 reference pixels, origin at the lower-left
// corner, y up; see engine/ui/Canvas.h) onto the target's pixels (origin at the upper-left corner, y down),
// scaled to fit and centred, so a target of another shape shows bars beside or above the picture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// SDL could not make what was asked (a renderer, a surface, a font).
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No display to open a window on; what() is a one-line message.
class DisplayUnavailableError : public RenderError {
public:
    using RenderError::RenderError;
};

struct ScreenMapping {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    // The largest reference screen that fits into width x height pixels, centred.
    static ScreenMapping Fit(int width, int height);
    // Reference point (y up) to target pixel (y down), and back.
    glm::vec2 ToPixels(const glm::vec2& reference) const;
    glm::vec2 ToReference(const glm::vec2& pixel) const;
};

class RenderTarget {
public:
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // A surface of width x height pixels (RGBA) drawn by SDL's software renderer. Throws RenderError.
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    // A resizable window of width x height pixels. Throws DisplayUnavailableError when there is no display,
    // RenderError when the window or its renderer cannot be made.
    static std::unique_ptr<RenderTarget> CreateWindow(const std::string& title, int width, int height);

    bool isWindow() const noexcept { return window_ != nullptr; }
    // The size drawn into now (a window's current output size).
    int width() const;
    int height() const;
    ScreenMapping mapping() const { return ScreenMapping::Fit(width(), height()); }

    SDL_Renderer* renderer() const noexcept { return renderer_; }
    SDL_Window* window() const noexcept { return window_; }
    std::uint32_t windowId() const;

    // Shows what was drawn (a window; nothing for a surface).
    void Present();
    // The pixels drawn, RGBA, rows from the top, width() * height() * 4 bytes.
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the pixels as a PNG file. Throws RenderError.
    void WritePng(const std::filesystem::path& file) const;

private:
    RenderTarget() = default;
    glm::ivec2 OutputSize() const;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
};

// An RGBA image in memory, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Reads a PNG file (converted to RGBA). Throws RenderError when it cannot be read.
    static PixelImage ReadPng(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;
};

// How far two images of the same size lie apart: the share of pixels that differ in some channel by more than
// `tolerance` (0..255), and the largest channel difference. Images of different sizes differ everywhere.
struct ImageDifference {
    double differingShare = 0.0;
    int largestDifference = 0;
};
ImageDifference CompareImages(const PixelImage& a, const PixelImage& b, int tolerance);

}  // namespace engine
