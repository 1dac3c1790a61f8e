#pragma once
// engine::Label: a text graphic with rich-text tags.
//
// With rich text on (the default) the text may hold <color=NAME>..</color> and <color=#RRGGBB>..</color>
// (also #RRGGBBAA, #RGB, #RGBA, the value optionally in quotes), <b>..</b>, <i>..</i> and <size=N>..</size>;
// tags nest. A tag that opens but never closes runs to the end of the text; anything that is not a
// well-formed known tag (an unknown name, an invalid colour, a closing tag with nothing open) is plain text.
// Runs() gives the text as the runs that the window layer draws; plainText() the text without tags.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextRun {
    std::string text;
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    // 0: the label's font size.
    float size = 0.0f;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

namespace RichText {
// The runs of a text under the rules above, starting in `baseColor`. Adjacent runs of equal style are merged;
// empty runs are dropped.
std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
// The text without its tags.
std::string Strip(std::string_view text);
}  // namespace RichText

class Label : public Graphic {
public:
    explicit Label(std::string text = {});

    const std::string& text() const noexcept { return text_; }
    void text(std::string value) { text_ = std::move(value); }

    float fontSize() const noexcept { return fontSize_; }
    void fontSize(float value) noexcept { fontSize_ = value; }
    TextAnchor alignment() const noexcept { return alignment_; }
    void alignment(TextAnchor value) noexcept { alignment_ = value; }
    bool richText() const noexcept { return richText_; }
    void richText(bool value) noexcept { richText_ = value; }

    std::vector<TextRun> Runs() const;
    std::string plainText() const;

    const char* kind() const override { return "Label"; }

private:
    std::string text_;
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool richText_ = true;
};

}  // namespace engine
