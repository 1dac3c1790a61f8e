/*
 * Splits label text into runs of equal style. Parse scans the characters, ApplyTag updates a State
 * of open tags, and the text collected so far is closed off as a run when a tag is accepted. Strip
 * joins the runs back into text without the accepted tags. Label passes in its own color as the
 * base, or skips parsing when rich text is off.
 */
#include "engine/ui/Label.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace RichText {

namespace {

// Colors and sizes are stacks because closing one returns to the value around it; bold and italic
// only need a depth. The four are tracked separately, so tags of different kinds may overlap.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

std::string_view Unquote(std::string_view value) {
    // The length check keeps a single quote character from serving as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Applies a well-formed known tag to the state; false leaves the state as it was (the tag is plain text).
bool ApplyTag(std::string_view tag, State& state) {
    if (tag == "b") {
        ++state.bold;
        return true;
    }
    if (tag == "/b") {
        // A closing tag with nothing open is refused and so stays visible as text; the other
        // closing tags do the same.
        if (state.bold == 0)
            return false;
        --state.bold;
        return true;
    }
    if (tag == "i") {
        ++state.italic;
        return true;
    }
    if (tag == "/i") {
        if (state.italic == 0)
            return false;
        --state.italic;
        return true;
    }
    if (tag == "/color") {
        if (state.colors.empty())
            return false;
        state.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (state.sizes.empty())
            return false;
        state.sizes.pop_back();
        return true;
    }
    constexpr std::string_view kColor = "color=";
    if (tag.starts_with(kColor)) {
        const std::optional<Color> color = Color::Parse(Unquote(tag.substr(kColor.size())));
        if (!color)
            return false;
        state.colors.push_back(*color);
        return true;
    }
    constexpr std::string_view kSize = "size=";
    if (tag.starts_with(kSize)) {
        const std::string_view number = Unquote(tag.substr(kSize.size()));
        float size = 0.0f;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
        // The whole value must be a number, so "12px" is refused. The finite check is needed
        // because from_chars also reads "inf" and "nan".
        if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(size) ||
            size <= 0.0f)
            return false;
        state.sizes.push_back(size);
        return true;
    }
    return false;
}

TextRun StyleOf(const State& state, const Color& baseColor) {
    TextRun run;
    run.color = state.colors.empty() ? baseColor : state.colors.back();
    run.bold = state.bold > 0;
    run.italic = state.italic > 0;
    // Zero means that no size tag is open. It cannot be mistaken for a real size, since ApplyTag
    // accepts only values above zero.
    run.size = state.sizes.empty() ? 0.0f : state.sizes.back();
    return run;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.size == b.size;
}

}  // namespace

std::vector<TextRun> Parse(std::string_view text, const Color& baseColor) {
    std::vector<TextRun> runs;
    State state;
    std::string pending;
    auto flush = [&] {
        if (pending.empty())
            return;
        TextRun run = StyleOf(state, baseColor);
        // Text whose style did not really change joins the previous run, for example after a bold
        // tag nested in bold text.
        if (!runs.empty() && SameStyle(runs.back(), run)) {
            runs.back().text += pending;
        } else {
            run.text = std::move(pending);
            runs.push_back(std::move(run));
        }
        // Needed on both paths: a moved-from string has no guaranteed content.
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // Another opening bracket inside means this one was plain text. It is copied as
                // such, and the scan can still find the real tag further on.
                if (tag.find('<') == std::string_view::npos) {
                    State before = state;
                    if (ApplyTag(tag, state)) {
                        // The pending text was written under the old style, so the old state is
                        // swapped in for the flush and the new one put back afterwards.
                        std::swap(before, state);
                        flush();
                        std::swap(before, state);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // For a refused tag only the bracket is copied here; the rest follows as ordinary
        // characters.
        pending.push_back(text[i]);
        ++i;
    }
    // Writes the text after the last tag. Tags left open need no closing.
    flush();
    return runs;
}

std::string Strip(std::string_view text) {
    std::string out;
    // The base color does not matter, as only the text of the runs is used.
    for (const TextRun& run : Parse(text, Color::white))
        out += run.text;
    return out;
}

}  // namespace RichText

Label::Label(std::string text) : text_(std::move(text)) {}

std::vector<TextRun> Label::Runs() const {
    if (!richText_) {
        // Empty text gives no runs, just as Parse would return.
        if (text_.empty())
            return {};
        TextRun run;
        run.text = text_;
        run.color = color();
        return {run};
    }
    return RichText::Parse(text_, color());
}

std::string Label::plainText() const {
    return richText_ ? RichText::Strip(text_) : text_;
}

}  // namespace engine
