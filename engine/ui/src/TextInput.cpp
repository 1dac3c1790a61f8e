#include "engine/ui/TextInput.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

// Length in bytes of the UTF-8 sequence starting with `lead` (0 for a byte that cannot start one).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c)))
            ++count;
    return count;
}

}  // namespace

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
            if (c == '-')
                return text_.empty();
            if (c == '.' && contentType_ == InputContentType::DecimalNumber)
                return text_.find('.') == std::string::npos;
            return false;
        }
    }
    return false;
}

bool TextInput::OnTextInput(std::string_view utf8) {
    if (!focused_ || !AcceptsInput())
        return false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = IsContinuation(static_cast<unsigned char>(utf8[i + k]));
        if (!valid) {
            ++i;  // a stray byte is dropped
            continue;
        }
        const std::string_view character = utf8.substr(i, length);
        i += length;
        if (!Accepts(character))
            continue;
        if (characterLimit_ > 0 && CountCharacters(text_) >= characterLimit_)
            continue;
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
            while (!shorter.empty() && IsContinuation(static_cast<unsigned char>(shorter.back())))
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
