#pragma once
// The editable rows of the debug pages. Each row shows a name and one or more text fields (or a toggle); a
// change of a field hands the new text to the row's listener. Number fields keep their last valid text: when
// an edit ends on a text that does not parse, the field shows the last text that did.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace Vexmoor {
struct LevelTemplateData;
}

// The text as a real number (invariant culture, surrounding blanks allowed); none when it is not one.
std::optional<float> ParseDebugReal(std::string_view text);
// The text as a whole number; none when it is not one (or out of range).
std::optional<int> ParseDebugInteger(std::string_view text);
// A real in its default text form ("12.5", "8").
std::string DebugRealText(float value);

// Binds a number field: every change that parses goes to `onValid` and becomes the field's last valid text;
// at the end of an edit a text that does not parse is replaced by the last valid one (without notification).
void BindDebugNumberField(engine::TextInput& field, std::function<bool(const std::string&)> onValid);

// The listener of a number field: takes the new text and answers whether it was a valid number (and taken).
using DebugNumberHandler = std::function<bool(const std::string&)>;

class DebugVariableItemNum : public engine::Component {
public:
    using ChangeHandler = DebugNumberHandler;

    // Label = `name`, field = `defaultValue`, then `onValueChange` joins the field's change event (see
    // BindDebugNumberField).
    void Init(const std::string& name, const std::string& defaultValue, ChangeHandler onValueChange);

    engine::TextInput* InputField() const noexcept { return _inputField.Get(); }
    engine::Label* NameText() const noexcept { return _nameText.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::TextInput> field, engine::Handle<engine::Label> name) noexcept {
        _inputField = field;
        _nameText = name;
    }

private:
    engine::Handle<engine::TextInput> _inputField;
    engine::Handle<engine::Label> _nameText;
};

class DebugVariableItemBool : public engine::Component {
public:
    // Label = `name`, toggle = `defaultValue` (without notification), then the listener.
    void Init(const std::string& name, bool defaultValue, std::function<void(bool)> onValueChange);

    engine::Toggle* InputField() const noexcept { return _inputField.Get(); }
    engine::Label* NameText() const noexcept { return _nameText.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Toggle> toggle, engine::Handle<engine::Label> name) noexcept {
        _inputField = toggle;
        _nameText = name;
    }

private:
    engine::Handle<engine::Toggle> _inputField;
    engine::Handle<engine::Label> _nameText;
};

class DebugVariableItemVector3 : public engine::Component {
public:
    using ChangeHandler = DebugNumberHandler;

    // Label, the three components as text, one listener per field.
    void Init(const std::string& name, const glm::vec3& defaultValue, ChangeHandler onValueChangeX,
              ChangeHandler onValueChangeY, ChangeHandler onValueChangeZ);

    engine::TextInput* InputFieldX() const noexcept { return _inputFieldX.Get(); }
    engine::TextInput* InputFieldY() const noexcept { return _inputFieldY.Get(); }
    engine::TextInput* InputFieldZ() const noexcept { return _inputFieldZ.Get(); }
    engine::Label* NameText() const noexcept { return _nameText.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::TextInput> x, engine::Handle<engine::TextInput> y,
              engine::Handle<engine::TextInput> z, engine::Handle<engine::Label> name) noexcept {
        _inputFieldX = x;
        _inputFieldY = y;
        _inputFieldZ = z;
        _nameText = name;
    }

private:
    engine::Handle<engine::TextInput> _inputFieldX;
    engine::Handle<engine::TextInput> _inputFieldY;
    engine::Handle<engine::TextInput> _inputFieldZ;
    engine::Handle<engine::Label> _nameText;
};

namespace Vexmoor {

// One level template's tuning: enemy and boss health and damage and the enemies per wave. A change that
// parses is stored into the level data the template is built from, so the next copy of the level takes the
// new values.
class DebugVariableItemLevel : public engine::Component {
public:
    void Init(std::shared_ptr<LevelTemplateData> level);

    engine::TextInput* EnemyHealthField() const noexcept { return _inputFieldEnemyHealth.Get(); }
    engine::TextInput* BossHealthField() const noexcept { return _inputFieldBossHealth.Get(); }
    engine::TextInput* EnemyDamageField() const noexcept { return _inputFieldEnemyDamage.Get(); }
    engine::TextInput* BossDamageField() const noexcept { return _inputFieldBossDamage.Get(); }
    engine::TextInput* EnemiesInWaveField() const noexcept { return _inputFieldEnemiesInWave.Get(); }
    engine::Label* NameText() const noexcept { return _nameText.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::TextInput> enemyHealth, engine::Handle<engine::TextInput> bossHealth,
              engine::Handle<engine::TextInput> enemyDamage, engine::Handle<engine::TextInput> bossDamage,
              engine::Handle<engine::TextInput> enemiesInWave, engine::Handle<engine::Label> name) noexcept {
        _inputFieldEnemyHealth = enemyHealth;
        _inputFieldBossHealth = bossHealth;
        _inputFieldEnemyDamage = enemyDamage;
        _inputFieldBossDamage = bossDamage;
        _inputFieldEnemiesInWave = enemiesInWave;
        _nameText = name;
    }

private:
    engine::Handle<engine::TextInput> _inputFieldEnemyHealth;
    engine::Handle<engine::TextInput> _inputFieldBossHealth;
    engine::Handle<engine::TextInput> _inputFieldEnemyDamage;
    engine::Handle<engine::TextInput> _inputFieldBossDamage;
    engine::Handle<engine::TextInput> _inputFieldEnemiesInWave;
    engine::Handle<engine::Label> _nameText;
};

}  // namespace Vexmoor
