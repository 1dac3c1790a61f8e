#include "game/ui/canvas/UiLook.h"

#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexmoor {

namespace {

using Json = nlohmann::json;

// Being noreturn, it can end functions such as Resolve that have no value to return on that path.
[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& what) {
    throw UiLookError("UI look \"" + source + "\": " + where + ": " + what);
}

float Number(const Json& value, const std::string& source, const std::string& where) {
    // Whole numbers pass as well as fractions, so 12 is read as 12.0; a number in quotes such as
    // "12" is refused.
    if (!value.is_number())
        Fail(source, where, "expected a number");
    return value.get<float>();
}

glm::vec2 Vec2(const Json& value, const std::string& source, const std::string& where) {
    // The length must be exactly two: [5] and [5, 6, 7] both fail instead of being filled up or
    // cut.
    if (!value.is_array() || value.size() != 2)
        Fail(source, where, "expected [x, y]");
    return glm::vec2(Number(value[0], source, where), Number(value[1], source, where));
}

engine::Color ColorOf(const Json& value, const std::string& source, const std::string& where) {
    if (!value.is_string())
        Fail(source, where, "expected a colour text such as \"#RRGGBBAA\"");
    const std::optional<engine::Color> color = engine::Color::Parse(value.get<std::string>());
    if (!color)
        Fail(source, where, "\"" + value.get<std::string>() + "\" is not a colour");
    return *color;
}

std::string TextOf(const Json& value, const std::string& source, const std::string& where) {
    if (!value.is_string())
        Fail(source, where, "expected a text");
    return value.get<std::string>();
}

// Fields left out keep the defaults of NodeLook, so an empty object is a valid node. An unknown
// field fails, which makes a typo such as "colour" show up at load time. Combinations are not
// checked: a node may give both "stretch" and "size", and Apply decides which one counts.
NodeLook ParseNode(const Json& node, const std::string& source, const std::string& key) {
    if (!node.is_object())
        Fail(source, "node \"" + key + "\"", "expected an object");
    NodeLook look;
    for (const auto& [field, value] : node.items()) {
        const std::string where = "node \"" + key + "\" field \"" + field + "\"";
        if (field == "anchor") {
            look.anchor = Vec2(value, source, where);
        } else if (field == "pivot") {
            look.pivot = Vec2(value, source, where);
        } else if (field == "position") {
            look.position = Vec2(value, source, where);
        } else if (field == "size") {
            look.size = Vec2(value, source, where);
        } else if (field == "stretch") {
            if (!value.is_boolean())
                Fail(source, where, "expected true or false");
            look.stretch = value.get<bool>();
        } else if (field == "insets") {
            if (!value.is_array() || value.size() != 4)
                Fail(source, where, "expected [left, right, top, bottom]");
            // The order is left, right, top, bottom: [10, 20, 5, 0] insets the left by 10, the
            // right by 20 and the top by 5.
            look.insets =
                engine::RectOffset{Number(value[0], source, where), Number(value[1], source, where),
                                   Number(value[2], source, where), Number(value[3], source, where)};
        } else if (field == "color") {
            look.color = ColorOf(value, source, where);
        } else if (field == "text") {
            look.text = TextOf(value, source, where);
        } else if (field == "sprite") {
            look.sprite = TextOf(value, source, where);
        } else if (field == "fontSize") {
            look.fontSize = Number(value, source, where);
        } else {
            Fail(source, where, "unknown field");
        }
    }
    return look;
}

}  // namespace

// Both sections are optional and may come in either order. A sprite name used by a node is not
// checked against the sprites here; Sprite deals with an undeclared one when it is asked for.
std::shared_ptr<UiLook> UiLook::Parse(const std::string& text, const std::string& source) {
    Json root;
    try {
        // Only syntax errors are caught, so that they too reach the caller as a UiLookError with
        // the source in the text.
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        Fail(source, "JSON", error.what());
    }
    if (!root.is_object())
        Fail(source, "root", "expected an object with \"sprites\" and \"nodes\"");
    auto look = std::make_shared<UiLook>();
    look->_source = source;
    for (const auto& [field, value] : root.items()) {
        if (field == "sprites") {
            if (!value.is_object())
                Fail(source, "\"sprites\"", "expected an object");
            for (const auto& [name, sprite] : value.items()) {
                const std::string where = "sprite \"" + name + "\"";
                if (!sprite.is_object())
                    Fail(source, where, "expected an object");
                // A sprite given as an empty object is a white one of 100 by 100; either field can
                // be set without the other.
                engine::Color swatch = engine::Color::white;
                glm::vec2 size(100.0f, 100.0f);
                for (const auto& [spriteField, spriteValue] : sprite.items()) {
                    if (spriteField == "color") {
                        swatch = ColorOf(spriteValue, source, where + " field \"color\"");
                    } else if (spriteField == "size") {
                        size = Vec2(spriteValue, source, where + " field \"size\"");
                    } else {
                        Fail(source, where + " field \"" + spriteField + "\"", "unknown field");
                    }
                }
                // The keys of a parsed JSON object are unique, so emplace does not meet a name
                // that is already there.
                look->_sprites.emplace(name, engine::Sprite::Create(name, swatch, size));
            }
        } else if (field == "nodes") {
            if (!value.is_object())
                Fail(source, "\"nodes\"", "expected an object");
            for (const auto& [key, node] : value.items())
                look->_nodes.emplace(key, ParseNode(node, source, key));
        } else {
            Fail(source, "field \"" + field + "\"", "unknown field");
        }
    }
    return look;
}

// Throws a UiLookError when the table is absent or its load fails with a ResourceLoadError, so the
// returned pointer is never null and callers use it unchecked.
std::shared_ptr<const UiLook> UiLook::Game() {
    static std::once_flag registered;
    // The loader has to be known before the first Load below, and call_once registers it a single
    // time even when several threads come here together.
    std::call_once(registered, [] {
        engine::Resources::RegisterLoader<UiLook>(
            [](const std::string& text, const std::string& path) { return Parse(text, path); });
    });
    std::shared_ptr<const UiLook> look;
    try {
        look = engine::Resources::Load<UiLook>(GameCanvasPath);
    } catch (const engine::ResourceLoadError& error) {
        // The message is kept and only the type changes, so callers can catch one kind of error
        // for a bad look.
        throw UiLookError(error.what());
    }
    if (!look) {
        throw UiLookError("no UI look \"" + std::string(GameCanvasPath) + "\" in the content folder " +
                          engine::Resources::Root().string());
    }
    return look;
}

bool UiLook::HasNode(std::string_view key) const {
    return _nodes.find(key) != _nodes.end();
}

// The instance's node wins over the kind's as a whole: fields it leaves out are not filled in from
// the kind. The result is a key, not a node, so it can be passed on to Apply or Node. When both
// are missing, the error names both.
std::string UiLook::Resolve(std::string_view instanceKey, std::string_view kindKey) const {
    if (HasNode(instanceKey))
        return std::string(instanceKey);
    if (HasNode(kindKey))
        return std::string(kindKey);
    Fail(_source, "node \"" + std::string(instanceKey) + "\" (or \"" + std::string(kindKey) + "\")",
         "missing from the table");
}

// The reference points into the table, so it must not outlive this look.
const NodeLook& UiLook::Node(std::string_view key) const {
    const auto it = _nodes.find(key);
    if (it == _nodes.end())
        Fail(_source, "node \"" + std::string(key) + "\"", "missing from the table");
    return it->second;
}

const std::string& UiLook::Text(std::string_view key) const {
    const NodeLook& node = Node(key);
    // Only an absent field fails; a text that is present but empty is returned as it is.
    if (!node.text)
        Fail(_source, "node \"" + std::string(key) + "\"", "has no \"text\"");
    return *node.text;
}

// An empty name means no sprite and gives null. Otherwise a sprite declared in the table comes
// first, then the fallbacks, so the result is not null for a name that was merely never declared.
std::shared_ptr<const engine::Sprite> UiLook::Sprite(std::string_view name) const {
    if (name.empty())
        return nullptr;
    if (const auto it = _sprites.find(name); it != _sprites.end())
        return it->second;
    // A new name is first entered with a null pointer and filled just below. Asking again finds
    // the entry, so repeated requests share one sprite. This makes the call write to the look
    // although it is const.
    auto [it, inserted] = _fallbackSprites.try_emplace(std::string(name));
    if (inserted)
        it->second = engine::Sprite::Create(std::string(name), engine::Color::white);
    return it->second;
}

void UiLook::Apply(std::string_view key, engine::RectTransform& rect) const {
    const NodeLook& look = Node(key);
    // A stretched node uses its insets alone, and its anchor, position, size and pivot have no
    // effect. For any other node it is the insets that are ignored.
    if (look.stretch) {
        engine::ui::Stretch(rect, look.insets);
    } else {
        engine::ui::Place(rect, look.anchor, look.position, look.size, look.pivot);
    }
}

// The rect is always set, but colour and sprite only when the node gives them, so an image keeps
// its earlier values for the rest. An empty sprite name counts as given and clears the sprite.
void UiLook::Apply(std::string_view key, engine::Image& image) const {
    Apply(key, image.rectTransform());
    const NodeLook& look = Node(key);
    if (look.color)
        image.color(*look.color);
    if (look.sprite)
        image.sprite(Sprite(*look.sprite));
}

// Works like the image version for text and font size; a sprite in a label's node is ignored.
void UiLook::Apply(std::string_view key, engine::Label& label) const {
    Apply(key, label.rectTransform());
    const NodeLook& look = Node(key);
    if (look.color)
        label.color(*look.color);
    if (look.text)
        label.text(*look.text);
    if (look.fontSize)
        label.fontSize(*look.fontSize);
}

std::shared_ptr<const engine::Sprite> GameSprite(std::string_view name) {
    // Returning here avoids loading the table, so an empty name works even where no look can be
    // loaded.
    if (name.empty())
        return nullptr;
    return UiLook::Game()->Sprite(name);
}

}  // namespace Vexmoor
