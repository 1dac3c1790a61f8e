#pragma once
// engine::TextRenderer: draws text with a fixed TrueType font (DejaVu Sans, regular and bold, from the
// system's font folder; VEXMOOR_FONT_DIR names another folder holding the same files), through SDL_ttf. Words
// are rendered once into textures and kept while they are in use, so a steady screen costs one textured quad
// per word. Without the font files text is not drawn (one warning).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/ui/Color.h"

struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Painter;

struct FontStyle {
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    friend auto operator<=>(const FontStyle&, const FontStyle&) = default;
};

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The folder the font files are read from.
    static std::filesystem::path FontDirectory();
    bool available() const noexcept { return available_; }

    // Width of a piece of text and the line height of a style, in pixels.
    int Measure(std::string_view text, const FontStyle& style);
    int LineHeight(const FontStyle& style);
    // Draws a piece of text with its upper-left corner at `topLeft` (pixels).
    void Draw(Painter& painter, std::string_view text, const FontStyle& style, const glm::vec2& topLeft,
              const Color& color);

    // Frees the textures not used since the previous call (once per frame).
    void EndFrame();

private:
    struct Word {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = true;
    };
    TTF_Font* Font(const FontStyle& style);
    Word* Render(Painter& painter, std::string_view text, const FontStyle& style);

    bool available_ = false;
    bool ttfStarted_ = false;
    std::map<FontStyle, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, FontStyle, void*>, Word> words_;  // by text, style and renderer
};

}  // namespace engine
