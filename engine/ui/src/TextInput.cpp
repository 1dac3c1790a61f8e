/*
 * Edits a line of text from typed UTF-8 and edit keys while the field has focus. Every change of
 * the text goes through SetText, which updates the labels before it raises onValueChanged. Focus
 * follows the event system's selection: OnSelect begins an edit, and losing the selection ends it
 * with onEndEdit.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "text/Utf8.h"

namespace engine {

void TextInput::text(const std::string& value) {
    SetText(value, true);
}

void TextInput::SetTextWithoutNotify(const std::string& value) {
    SetText(value, false);
}

void TextInput::SetText(const std::string& value, bool notify) {
    if (value == text_)
        return;
    text_ = value;
    ShowText();
    if (notify)
        onValueChanged.Raise(text_);
}

void TextInput::textComponent(Label* label) {
    textComponent_ = label;
    ShowText();
}

void TextInput::placeholder(Label* label) {
    placeholder_ = label;
    ShowText();
}

void TextInput::ShowText() {
    if (Label* label = textComponent_.Get())
        label->text(text_);
    if (Label* hint = placeholder_.Get())
        hint->enabled(text_.empty());
}

bool TextInput::Accepts(std::string_view character) const {
    // Control characters are refused for every content type; a multi-byte character skips this
    // test.
    if (character.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(character[0]);
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    switch (contentType_) {
        case InputContentType::Standard:
            return true;
        case InputContentType::IntegerNumber:
        case InputContentType::DecimalNumber: {
            if (character.size() != 1)
                return false;
            const char c = character[0];
            if (c >= '0' && c <= '9')
                return true;
            // Typed characters are appended at the end, so a minus can lead the number only while
            // the text is empty.
            if (c == '-')
                return text_.empty();
            if (c == '.' && contentType_ == InputContentType::DecimalNumber)
                return text_.find('.') == std::string::npos;
            return false;
        }
    }
    return false;
}

// Returns true once the field is focused and accepts input, even if every character was refused,
// so the result means handled rather than changed.
bool TextInput::OnTextInput(std::string_view utf8) {
    if (!focused_ || !AcceptsInput())
        return false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t length = text::Utf8SequenceLength(utf8, i);
        if (length == 0) {
            ++i;  // a byte that starts no well-formed sequence (overlong, surrogate, cut off, stray) is
                  // dropped
            continue;
        }
        const std::string_view character = utf8.substr(i, length);
        i += length;
        if (!Accepts(character))
            continue;
        // The limit counts characters, not bytes, and a value of zero or less means no limit.
        if (characterLimit_ > 0 &&
            text::Utf8CharacterCount(text_) >= static_cast<std::size_t>(characterLimit_))
            continue;
        // Applied one character at a time, so Accepts sees the earlier ones: typing "1.2.3" into
        // an empty decimal field gives "1.23". Each accepted character raises its own event.
        SetText(text_ + std::string(character), true);
    }
    return true;
}

bool TextInput::OnEditKey(KeyCode key) {
    if (!focused_)
        return false;
    switch (key) {
        case KeyCode::Backspace:
        case KeyCode::Delete: {
            if (text_.empty() || !AcceptsInput())
                return true;
            std::string shorter = text_;
            // Removes one whole character: for "é", stored as C3 A9, the loop drops the
            // continuation byte A9 and the next step drops the lead byte C3.
            while (!shorter.empty() && text::IsUtf8Continuation(shorter.back()))
                shorter.pop_back();
            if (!shorter.empty())
                shorter.pop_back();
            SetText(shorter, true);
            return true;
        }
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
        case KeyCode::Escape:
            DeactivateInputField();
            return true;
        default:
            return false;
    }
}

void TextInput::ActivateInputField() {
    if (!AcceptsInput())
        return;
    EventSystem::Of(runtime()).SetSelectedGameObject(&gameObject());
    focused_ = true;
}

void TextInput::DeactivateInputField() {
    EventSystem& events = EventSystem::Of(runtime());
    if (events.currentSelectedGameObject() == &gameObject()) {
        events.SetSelectedGameObject(nullptr);  // OnDeselect ends the edit
        return;
    }
    // Reached when another object, or none, is selected, so no deselection will come to end the
    // edit.
    if (!focused_)
        return;
    focused_ = false;
    onEndEdit.Raise(text_);
}

void TextInput::OnSelect() {
    if (AcceptsInput())
        focused_ = true;
}

void TextInput::OnDeselect() {
    if (!focused_)
        return;
    // Cleared before the event, so a listener that deactivates the field does not raise onEndEdit
    // a second time.
    focused_ = false;
    onEndEdit.Raise(text_);
}

// A press starts the edit (OnSelect); the click itself only marks the field as what the press was for.
void TextInput::OnPointerClick(PointerEventData& data) {
    data.Use();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    if (focused_)
        DeactivateInputField();
}

}  // namespace engine
