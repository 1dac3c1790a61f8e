#pragma once
// The look of the game canvas, kept as data: one entry per node (its rectangle in the parent, colour, text,
// sprite, font size) and the sprites the screens show, named as the configuration assets name them. The
// builders of the canvas read it; the resource "UI/GameCanvas" holds the game's table.
//
// Table format (JSON):
//     {
//       "sprites": { "SoftCurrencyIcon": { "color": "#F2C230FF", "size": [64, 64] } },
//       "nodes": {
//         "Display/SoftCurrencyBar": { "anchor": [0, 1], "pivot": [0, 1], "position": [24, -24],
//                                      "size": [300, 90], "color": "#00000080", "sprite": "BarBackground" },
//         "Dialog": { "stretch": true, "insets": [0, 0, 0, 200] },              // left, right, top, bottom
//         "Dialog/Title": { "anchor": [0.5, 1], "position": [0, -120], "size": [800, 100],
//                           "text": "DEFEATED", "fontSize": 72 }
//       }
//     }
// Every field of a node is optional: a node pinned to the parent's centre, 100 x 100, keeps the look of
// what the builder made. "stretch" (with "insets") fills the parent instead of pinning.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/ui/Color.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Graphic;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Vexmoor {

// A look table that cannot be read, or a node the builders need that it lacks.
class UiLookError : public std::runtime_error {
public:
    explicit UiLookError(const std::string& message) : std::runtime_error(message) {}
};

struct NodeLook {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
    bool stretch = false;
    engine::RectOffset insets;
    std::optional<engine::Color> color;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    std::optional<float> fontSize;
};

class UiLook {
public:
    // The resource path of the game's table.
    static constexpr std::string_view GameCanvasPath = "UI/GameCanvas";

    // Parses a table; `source` names it in errors. Throws UiLookError for malformed JSON or a field of the
    // wrong kind.
    static std::shared_ptr<UiLook> Parse(const std::string& text, const std::string& source);
    // The game's table, loaded through the engine's resources and cached. Throws UiLookError when missing.
    static std::shared_ptr<const UiLook> Game();

    // The look of a node. Throws UiLookError naming the table and the key when the table has no such node.
    const NodeLook& Node(std::string_view key) const;
    bool HasNode(std::string_view key) const;
    // `instanceKey` when the table has it, else `kindKey` (the look shared by every widget of a kind).
    // Throws UiLookError naming both when it has neither.
    std::string Resolve(std::string_view instanceKey, std::string_view kindKey) const;
    // The text of a node (UiLookError when it has none).
    const std::string& Text(std::string_view key) const;

    // The sprite of that name: the table's swatch, or a white one of that name when the table has none (the
    // window layer maps sprite names to artwork). nullptr for an empty name.
    std::shared_ptr<const engine::Sprite> Sprite(std::string_view name) const;

    // Places `rect` as the node's look says, and colours and textures what the node holds.
    void Apply(std::string_view key, engine::RectTransform& rect) const;
    void Apply(std::string_view key, engine::Image& image) const;
    void Apply(std::string_view key, engine::Label& label) const;

    const std::string& Source() const noexcept { return _source; }

private:
    std::string _source;
    std::map<std::string, NodeLook, std::less<>> _nodes;
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> _sprites;
    mutable std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> _fallbackSprites;
};

// The sprite of that name from the game's look table (see UiLook::Sprite); nullptr for an empty name.
std::shared_ptr<const engine::Sprite> GameSprite(std::string_view name);

}  // namespace Vexmoor
