#pragma once
// The player's six skill slots and the run of one skill: the skill weapon comes out ("UseSkill"; the attack
// timer stands still meanwhile), the skill's routine runs on the skill object, the equipped weapon comes
// back, and one more second passes before UsingSkill clears.
//
// One sequence at a time: UseSkill refuses while one runs. A sequence that is cut off (its skill removed from
// the slot, the skill's routine failing, or the sequence itself stopped) still puts the equipped weapon back
// and clears UsingSkill.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/characters/ICombatLevel.h"
#include "game/characters/skills/PlayerSkillBase.h"
#include "game/characters/weapons/CharacterWeaponArsenal.h"

namespace Vexmoor {

class ProjectileManager;

class PlayerSkills : public engine::Component {
public:
    static constexpr int SlotCount = 6;
    // Seconds the player stays busy after the equipped weapon is back.
    static constexpr float AfterSkillDelay = 1.0f;

    // The running level, set by each level's set-up.
    engine::Handle<ICombatLevel> CurrentLevel;
    // True from the start of a skill until one second after its end.
    bool UsingSkill = false;

    void Init(ProjectileManager& projectileManager);
    // Puts `skill` into slot `id` (0 to 5; others throw std::out_of_range).
    void AddSkill(int id, engine::Handle<PlayerSkillBase> skill);
    // Destroys the skill object of slot `id`, if any; the slot is then empty.
    void RemoveSkill(int id);
    // Starts the sequence of slot `skillID` with `data` and returns true; false (nothing starts) for an empty
    // or invalid slot, or while a sequence runs. Each start writes one log line "Skill used: <item> (slot
    // <id>)".
    bool UseSkill(int skillID, std::shared_ptr<const SkillItemData> data);
    // The sequence of one skill (a routine of this component).
    engine::Routine StartSkillSequence(engine::Handle<PlayerSkillBase> skill,
                                       std::shared_ptr<const SkillItemData> data);

    bool IsSequenceRunning() const noexcept { return _sequence.IsRunning(); }
    PlayerSkillBase* Skill(int id) const;
    ProjectileManager* Projectiles() const noexcept { return _projectileManager.Get(); }

    // ---- template wiring ----
    void SetArsenal(engine::Handle<CharacterWeaponArsenal> arsenal) { _playerArsenal = arsenal; }

private:
    friend struct SkillSequenceScope;
    // The end of a sequence, also when it is cut off: the equipped weapon back (when the skill weapon is out)
    // and UsingSkill cleared.
    void EndSequence(bool skillWeaponOut);

    engine::Handle<CharacterWeaponArsenal> _playerArsenal;
    std::array<engine::Handle<PlayerSkillBase>, SlotCount> _skills{};
    engine::Handle<ProjectileManager> _projectileManager;
    engine::RoutineHandle _sequence;
};

}  // namespace Vexmoor
