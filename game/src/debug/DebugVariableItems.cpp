/*
 * Connects text fields and toggles to the values they tune. Typed text is trimmed and parsed in
 * full, then offered to a handler that either stores it and returns true or refuses it. The field
 * remembers the last accepted text and returns to it when editing ends on a refused one. The row
 * types differ only in how many fields they bind and what their handlers write.
 */
#include "game/debug/DebugVariableItems.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <utility>

#include "game/level/LevelTemplateData.h"
#include "text/Format.h"

namespace {

// A single leading plus is dropped because std::from_chars does not accept one: " +5 " becomes
// "5", while "++5" still fails to parse.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

// Succeeds only when the number uses up the whole text. "12a" stops at the letter and is refused,
// "12.5" fails as an integer, and 3000000000 is out of range for a 32-bit int.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

void SetLabel(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get())
        l->text(text);
}

// A number field bound with the text it starts from.
void InitNumberField(engine::TextInput& field, const std::string& text, DebugNumberHandler onValueChange) {
    // The text must be in place before binding, because the binding takes whatever the field holds
    // as its first valid text.
    field.SetTextWithoutNotify(text);
    BindDebugNumberField(field, std::move(onValueChange));
}

}  // namespace

std::optional<float> ParseDebugReal(std::string_view text) {
    // A NaN is the one value that differs from itself, and the two bounds are the largest finite
    // floats, so beyond them lie only the infinities.
    const std::optional<float> value = ParseWhole<float>(text);
    // "inf" and "nan" are not tuning values.
    if (value && (*value != *value || *value > 3.4028235e38f || *value < -3.4028235e38f))
        return std::nullopt;
    return value;
}

std::optional<int> ParseDebugInteger(std::string_view text) {
    return ParseWhole<int>(text);
}

std::string DebugRealText(float value) {
    return text::ToStringInv(value);
}

// Two handlers share one remembered text. Starting from "5", typing "7" is accepted and
// remembered; "7x" is refused, and when editing ends the field shows "7" again. Each accepted
// keystroke applies at once, so typing 12 first applies 1. With no handler nothing is accepted,
// and every edit falls back to the starting text.
void BindDebugNumberField(engine::TextInput& field, std::function<bool(const std::string&)> onValid) {
    auto lastValid = std::make_shared<std::string>(field.text());
    // The end-of-edit handler goes through a handle so that it does not rely on a reference to the
    // field.
    engine::Handle<engine::TextInput> self(field);
    field.onValueChanged.Add(field.Lifetime(),
                             [lastValid, onValid = std::move(onValid)](const std::string& text) {
                                 // A refused text stays visible while typing, since half-typed
                                 // input such as a lone minus sign must be allowed to stand for a
                                 // moment.
                                 if (onValid && onValid(text))
                                     *lastValid = text;
                             });
    field.onEndEdit.Add(field.Lifetime(), [lastValid, self](const std::string& text) {
        if (text == *lastValid)
            return;
        if (engine::TextInput* input = self.Get())
            input->SetTextWithoutNotify(*lastValid);
    });
}

void DebugVariableItemNum::Init(const std::string& name, const std::string& defaultValue,
                                ChangeHandler onValueChange) {
    SetLabel(_nameText, name);
    InitNumberField(*_inputField, defaultValue, std::move(onValueChange));
}

void DebugVariableItemBool::Init(const std::string& name, bool defaultValue,
                                 std::function<void(bool)> onValueChange) {
    SetLabel(_nameText, name);
    engine::Toggle& toggle = *_inputField;
    toggle.SetIsOnWithoutNotify(defaultValue);
    // Without a handler the toggle still shows its starting value, but changing it has no effect
    // here.
    if (onValueChange)
        toggle.onValueChanged.Add(toggle.Lifetime(), std::move(onValueChange));
}

// Each axis is a field of its own with its own remembered text, so a refused y leaves x and z as
// typed.
void DebugVariableItemVector3::Init(const std::string& name, const glm::vec3& defaultValue,
                                    ChangeHandler onValueChangeX, ChangeHandler onValueChangeY,
                                    ChangeHandler onValueChangeZ) {
    SetLabel(_nameText, name);
    InitNumberField(*_inputFieldX, DebugRealText(defaultValue.x), std::move(onValueChangeX));
    InitNumberField(*_inputFieldY, DebugRealText(defaultValue.y), std::move(onValueChangeY));
    InitNumberField(*_inputFieldZ, DebugRealText(defaultValue.z), std::move(onValueChangeZ));
}

namespace Vexmoor {

namespace {

// A handler that parses a real into `field` of the level data.
DebugNumberHandler RealSetter(const std::shared_ptr<LevelTemplateData>& level,
                              float LevelTemplateData::*field) {
    // Holds the level data by shared pointer, so the editable copy lives as long as this row can
    // write to it.
    return [level, field](const std::string& text) {
        const std::optional<float> value = ParseDebugReal(text);
        if (!value)
            return false;
        (*level).*field = *value;
        return true;
    };
}

}  // namespace

// Edits the object it is given and makes no copy, so the caller must pass the same instance that
// the level template is built from.
void DebugVariableItemLevel::Init(std::shared_ptr<LevelTemplateData> levelData) {
    if (!levelData)
        throw std::invalid_argument("DebugVariableItemLevel: no level data");
    const std::shared_ptr<LevelTemplateData>& level = levelData;
    SetLabel(_nameText, level->LevelName);
    InitNumberField(*_inputFieldEnemyHealth, DebugRealText(level->EnemyHealth),
                    RealSetter(level, &LevelTemplateData::EnemyHealth));
    // Parsed as an integer because a wave holds whole enemies: "2.5" is refused and the previous
    // count stays.
    InitNumberField(*_inputFieldEnemiesInWave, std::to_string(level->EnemiesPerWave),
                    [level](const std::string& text) {
                        const std::optional<int> value = ParseDebugInteger(text);
                        if (!value)
                            return false;
                        level->EnemiesPerWave = *value;
                        return true;
                    });
    InitNumberField(*_inputFieldBossHealth, DebugRealText(level->BossHealth),
                    RealSetter(level, &LevelTemplateData::BossHealth));
    InitNumberField(*_inputFieldEnemyDamage, DebugRealText(level->EnemyDamage),
                    RealSetter(level, &LevelTemplateData::EnemyDamage));
    InitNumberField(*_inputFieldBossDamage, DebugRealText(level->BossDamage),
                    RealSetter(level, &LevelTemplateData::BossDamage));
}

}  // namespace Vexmoor
