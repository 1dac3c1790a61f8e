/*
 * Owns the SDL surface or window being drawn on, maps between its pixels and the fixed reference
 * screen, and reads, writes and compares RGBA pictures. A target comes from CreateSoftware, which
 * draws into memory, or from CreateWindow; size and pixel reads then branch on whether a surface
 * exists. Both factories fill a unique_ptr step by step, so a throw halfway lets the destructor
 * release just what was made. Pictures are tightly packed rows of four bytes a pixel.
 */
#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

void WritePngPixels(const std::filesystem::path& file, int width, int height, const std::uint8_t* pixels) {
    // No time stamps or other varying chunks: the same pixels always give the same file.
    if (stbi_write_png(file.c_str(), width, height, 4, pixels, width * 4) == 0)
        throw RenderError("cannot write the PNG file '" + file.string() + "'");
}
}  // namespace

// Scales by the tighter side so the whole reference screen fits, and centres it. An output twice
// as wide as the reference but equally high gets scale 1 and bars half a reference width wide left
// and right. Sizes below 1 count as 1, which keeps the scale above zero for the divisions in
// ToReference.
ScreenMapping ScreenMapping::Fit(int width, int height) {
    ScreenMapping m;
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    m.scale = std::min(w / Canvas::kReferenceWidth, h / Canvas::kReferenceHeight);
    const float shownWidth = Canvas::kReferenceWidth * m.scale;
    const float shownHeight = Canvas::kReferenceHeight * m.scale;
    // Rounded down so that the picture starts on a whole pixel.
    m.offsetX = std::floor((w - shownWidth) * 0.5f);
    m.offsetY = std::floor((h - shownHeight) * 0.5f);
    return m;
}

// Flips y: reference y 0 is the bottom edge of the picture, while pixel y 0 is the top of the
// output.
glm::vec2 ScreenMapping::ToPixels(const glm::vec2& reference) const {
    const float x = reference.x * scale;
    const float y = (Canvas::kReferenceHeight - reference.y) * scale;
    return glm::vec2(offsetX + x, offsetY + y);
}

// Undoes ToPixels. A pixel on the bars gives a point outside the reference screen, as nothing is
// clamped.
glm::vec2 ScreenMapping::ToReference(const glm::vec2& pixel) const {
    const float x = (pixel.x - offsetX) / scale;
    const float y = Canvas::kReferenceHeight - (pixel.y - offsetY) / scale;
    return glm::vec2(x, y);
}

// The renderer goes before the surface or window it draws on, and the video subsystem after them.
// Members a factory did not reach are skipped.
RenderTarget::~RenderTarget() {
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL lets it release what it holds process-wide (its D-Bus connection, loaded drivers).
    if (videoStarted_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    if (width <= 0 || height <= 0)
        throw RenderError("a render surface needs a positive size");
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (target->surface_ == nullptr)
        throw RenderError(SdlError("cannot make a render surface"));
    target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
    if (target->renderer_ == nullptr)
        throw RenderError(SdlError("cannot make the software renderer"));
    SDL_SetRenderDrawBlendMode(target->renderer_, SDL_BLENDMODE_BLEND);
    return target;
}

std::unique_ptr<RenderTarget> RenderTarget::CreateWindow(const std::string& title, int width, int height) {
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An unset and an empty variable count alike. SDL_VIDEODRIVER alone is enough to go on, since
    // it can name a driver that needs no display.
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0') &&
        (driver == nullptr || *driver == '\0'))
        throw DisplayUnavailableError("no display to open a window on (DISPLAY is not set); use --headless");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayUnavailableError(SdlError("cannot open the display") + "; use --headless");
    target->videoStarted_ = true;
    target->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (target->window_ == nullptr)
        throw RenderError(SdlError("cannot open the window"));
    SDL_SetWindowMinimumSize(target->window_, 180, 320);
    // Index -1 lets SDL pick a renderer; the software one is asked for by name only if that fails.
    target->renderer_ = SDL_CreateRenderer(target->window_, -1, 0);
    if (target->renderer_ == nullptr)
        target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    if (target->renderer_ == nullptr)
        throw RenderError(SdlError("cannot make the window's renderer"));
    SDL_SetRenderDrawBlendMode(target->renderer_, SDL_BLENDMODE_BLEND);
    return target;
}

glm::ivec2 RenderTarget::OutputSize() const {
    if (surface_ != nullptr)
        return glm::ivec2(surface_->w, surface_->h);
    // A high-DPI window can have more output pixels than its own size says, so the renderer is
    // asked.
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

int RenderTarget::width() const {
    return OutputSize().x;
}

int RenderTarget::height() const {
    return OutputSize().y;
}

std::uint32_t RenderTarget::windowId() const {
    return window_ != nullptr ? SDL_GetWindowID(window_) : 0;
}

void RenderTarget::Present() {
    if (window_ != nullptr)
        SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    const int w = width();
    const int h = height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    if (surface_ != nullptr) {
        SDL_LockSurface(surface_);
        for (int row = 0; row < h; ++row) {
            // Surface rows may be padded up to the pitch, so each is copied by itself to its
            // packed place.
            const auto* src = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch;
            std::copy(src, src + w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(row) * w * 4);
        }
        SDL_UnlockSurface(surface_);
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        throw RenderError(SdlError("cannot read the window's pixels"));
    }
    return pixels;
}

void RenderTarget::WritePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> pixels = ReadPixels();
    WritePngPixels(file, width(), height(), pixels.data());
}

PixelImage PixelImage::ReadPng(const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The last 4 asks for RGBA whatever the file holds; channels only reports what was in it.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (data == nullptr)
        throw RenderError("cannot read the PNG file '" + file.string() + "'");
    PixelImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    stbi_image_free(data);
    return image;
}

void PixelImage::WritePng(const std::filesystem::path& file) const {
    WritePngPixels(file, width, height, pixels.data());
}

// Counts a pixel once if its worst channel differs by more than the tolerance: with tolerance 2, a
// pixel off by 3 in one channel counts, one off by 2 in all four does not. largestDifference
// ignores the tolerance. Pictures of different sizes count as wholly different.
ImageDifference CompareImages(const PixelImage& a, const PixelImage& b, int tolerance) {
    ImageDifference result;
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) {
        result.differingShare = 1.0;
        result.largestDifference = 255;
        return result;
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        int largest = 0;
        for (std::size_t c = 0; c < 4; ++c)
            largest = std::max(
                largest, std::abs(static_cast<int>(a.pixels[i + c]) - static_cast<int>(b.pixels[i + c])));
        result.largestDifference = std::max(result.largestDifference, largest);
        if (largest > tolerance)
            ++differing;
    }
    const std::size_t count = a.pixels.size() / 4;
    // Two empty pictures count as equal, which also avoids dividing by zero.
    result.differingShare = count == 0 ? 0.0 : static_cast<double>(differing) / static_cast<double>(count);
    return result;
}

}  // namespace engine
