/*
 * Draws text through SDL_ttf by turning each combination of string, style and SDL renderer into a
 * white texture that stays in words_ and takes its colour when drawn. The constructor settles in
 * available_ whether both font files exist; if not, Font gives null, Measure gives 0 and Draw
 * paints nothing. Draw goes through Render, which looks in words_ first and asks Font, with its
 * own cache fonts_, on a miss. EndFrame belongs after a frame's drawing, as it drops the textures
 * not marked as used.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {
constexpr const char* kRegularFont = "DejaVuSans.ttf";
constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
constexpr int kLargestPixelSize = 400;
}  // namespace

std::filesystem::path TextRenderer::FontDirectory() {
    if (const char* dir = std::getenv("VEXMOOR_FONT_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

TextRenderer::TextRenderer() {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("text is not drawn: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    const std::filesystem::path dir = FontDirectory();
    std::error_code error;
    // The error_code overload makes a missing or unreadable path count as false instead of
    // throwing.
    available_ = std::filesystem::is_regular_file(dir / kRegularFont, error) &&
                 std::filesystem::is_regular_file(dir / kBoldFont, error);
    if (!available_)
        Log::Warning("text is not drawn: the fonts " + std::string(kRegularFont) + " and " + kBoldFont +
                     " are not in " + dir.string() + " (install fonts-dejavu-core)");
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit shuts the library down; entries that failed to load
    // hold null and are skipped.
    for (auto& [key, word] : words_)
        if (word.texture != nullptr)
            SDL_DestroyTexture(word.texture);
    for (auto& [style, font] : fonts_)
        if (font != nullptr)
            TTF_CloseFont(font);
    if (ttfStarted_)
        TTF_Quit();
}

TTF_Font* TextRenderer::Font(const FontStyle& style) {
    if (!available_)
        return nullptr;
    const auto it = fonts_.find(style);
    if (it != fonts_.end())
        return it->second;
    const std::filesystem::path file = FontDirectory() / (style.bold ? kBoldFont : kRegularFont);
    // Only the opened size is clamped, not the cache key: sizes 500 and 600 get separate entries,
    // both opened at 400.
    TTF_Font* font = TTF_OpenFont(file.c_str(), std::clamp(style.pixelSize, 1, kLargestPixelSize));
    if (font != nullptr) {
        TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
        TTF_SetFontKerning(font, 1);
        if (style.italic)
            TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    } else {
        Log::Warning("cannot open the font " + file.string() + ": " + TTF_GetError());
    }
    // A failed open is stored as null too, so the same style is neither retried nor logged again.
    fonts_.emplace(style, font);
    return font;
}

int TextRenderer::Measure(std::string_view text, const FontStyle& style) {
    TTF_Font* font = Font(style);
    if (font == nullptr || text.empty())
        return 0;
    int w = 0;
    int h = 0;
    // SDL_ttf needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    TTF_SizeUTF8(font, copy.c_str(), &w, &h);
    return w;
}

int TextRenderer::LineHeight(const FontStyle& style) {
    TTF_Font* font = Font(style);
    // Without a font the requested pixel size stands in, so callers still get a line height.
    return font == nullptr ? style.pixelSize : TTF_FontLineSkip(font);
}

TextRenderer::Word* TextRenderer::Render(Painter& painter, std::string_view text, const FontStyle& style) {
    // The renderer is in the key because an SDL texture works only with the renderer that made it.
    // Colour is not, so a text and its shadow share one texture.
    const auto key =
        std::make_tuple(std::string(text), style, static_cast<void*>(painter.target().renderer()));
    if (const auto it = words_.find(key); it != words_.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* font = Font(style);
    if (font == nullptr)
        return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
    Word word;
    if (surface != nullptr) {
        word.texture = SDL_CreateTextureFromSurface(painter.target().renderer(), surface);
        word.width = surface->w;
        word.height = surface->h;
        SDL_FreeSurface(surface);
        if (word.texture != nullptr)
            SDL_SetTextureBlendMode(word.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed rendering is stored as well; its null texture makes Draw return early.
    return &words_.emplace(key, word).first->second;
}

void TextRenderer::Draw(Painter& painter, std::string_view text, const FontStyle& style,
                        const glm::vec2& topLeft, const Color& color) {
    if (text.empty() || color.a <= 0.0f)
        return;
    Word* word = Render(painter, text, style);
    if (word == nullptr || word->texture == nullptr)
        return;
    painter.TexturedRect(word->texture, glm::vec2(std::round(topLeft.x), std::round(topLeft.y)),
                         glm::vec2(static_cast<float>(word->width), static_cast<float>(word->height)), color);
}

void TextRenderer::EndFrame() {
    for (auto it = words_.begin(); it != words_.end();) {
        if (!it->second.used) {
            if (it->second.texture != nullptr)
                SDL_DestroyTexture(it->second.texture);
            it = words_.erase(it);
        } else {
            // Render sets the mark again on a cache hit, so a text survives while it is drawn
            // between one EndFrame and the next.
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
