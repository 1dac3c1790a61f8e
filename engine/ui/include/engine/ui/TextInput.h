#pragma once
// engine::TextInput: an editable single-line text field.
//
// A press on it (active, enabled, interactable) selects it and starts editing; typed text is appended one
// character at a time, each accepted character an edit that raises onValueChanged with the new text.
// Backspace (or Delete) removes the last character (an edit too). Return / keypad Enter submit: onEndEdit is
// raised and the field is deselected; so does a press elsewhere or Escape (which ends the edit the same way).
// text(value) raises onValueChanged when the text changes; SetTextWithoutNotify changes it silently.
//
// Content types filter what typing accepts: IntegerNumber takes digits and a leading '-', DecimalNumber also
// one
// '.'; Standard takes any character but control characters (line breaks, tabs). characterLimit > 0 caps the
// length in characters (UTF-8 code points). The field shows its text on its text label, or, while the text is
// empty, its placeholder label.

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Label;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class TextInput : public Selectable, public IPointerClickHandler, public IKeyboardInputHandler {
public:
    TextInput() = default;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const noexcept { return text_; }
    void text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    InputContentType contentType() const noexcept { return contentType_; }
    void contentType(InputContentType value) noexcept { contentType_ = value; }
    int characterLimit() const noexcept { return characterLimit_; }
    void characterLimit(int value) noexcept { characterLimit_ = value < 0 ? 0 : value; }

    Label* textComponent() const noexcept { return textComponent_.Get(); }
    void textComponent(Label* label);
    Label* placeholder() const noexcept { return placeholder_.Get(); }
    void placeholder(Label* label);

    bool isFocused() const noexcept { return focused_; }
    // Starts / ends editing as a press / a submit would (ending raises onEndEdit).
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(PointerEventData& data) override;
    bool OnTextInput(std::string_view utf8) override;
    bool OnEditKey(KeyCode key) override;

protected:
    void OnDisable() override;

private:
    bool Accepts(std::string_view character) const;
    void SetText(const std::string& value, bool notify);
    void ShowText();

    std::string text_;
    InputContentType contentType_ = InputContentType::Standard;
    int characterLimit_ = 0;
    Handle<Label> textComponent_;
    Handle<Label> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
