/*
 * Builds sprites from a name, a colour and a size, given directly or read from a JSON resource.
 * Load hands ParseSprite to the resource system before its first request and leaves the rest to
 * it.
 */
#include "engine/ui/Sprite.h"

#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"

namespace engine {

Sprite::Sprite(std::string name, Color swatch, glm::vec2 size)
    : name_(std::move(name)), swatch_(swatch), size_(size) {}

std::shared_ptr<const Sprite> Sprite::Create(std::string name, Color swatch, glm::vec2 size) {
    return std::make_shared<const Sprite>(std::move(name), swatch, size);
}

namespace {
// Both keys are optional: the defaults are white and 100 by 100. A key that is present but
// malformed throws instead of falling back to its default.
std::shared_ptr<Sprite> ParseSprite(const std::string& text, const std::string& path) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object())
        throw std::invalid_argument("a sprite file holds a JSON object");
    Color color = Color::white;
    if (json.contains("color")) {
        const std::string hex = json.at("color").get<std::string>();
        const std::optional<Color> parsed = Color::Parse(hex);
        if (!parsed)
            throw std::invalid_argument("the sprite colour \"" + hex + "\" is not a colour");
        color = *parsed;
    }
    glm::vec2 size(100.0f, 100.0f);
    if (json.contains("size")) {
        const nlohmann::json& s = json.at("size");
        if (!s.is_array() || s.size() != 2)
            throw std::invalid_argument("the sprite size is [width, height]");
        size = glm::vec2(s.at(0).get<float>(), s.at(1).get<float>());
    }
    // The name is what follows the last slash, so "ui/icons/coin" gives "coin".
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return std::make_shared<Sprite>(std::move(name), color, size);
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    static std::once_flag registered;
    // The once flag makes registration happen a single time, even when several threads make the
    // first call together.
    std::call_once(registered, [] { Resources::RegisterLoader<Sprite>(ParseSprite); });
    return Resources::Load<Sprite>(path);
}

}  // namespace engine
