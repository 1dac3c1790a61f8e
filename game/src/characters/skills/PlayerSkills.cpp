/*
 * Holds the player's skill slots and runs one used skill at a time. UseSkill starts
 * StartSkillSequence, which sets UsingSkill, swaps in the skill weapon, waits for the skill's own
 * routine, puts the equipped weapon back and clears UsingSkill after a delay. SkillSequenceScope
 * does the remaining cleanup when that sequence is stopped midway. Init has to supply the
 * projectile manager before a skill can fire.
 */
#include "game/characters/skills/PlayerSkills.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "game/projectiles/ProjectileManager.h"

namespace Vexmoor {

namespace {
bool ValidSlot(int id) {
    return id >= 0 && id < PlayerSkills::SlotCount;
}
}  // namespace

// Lives in the frame of a sequence: when the frame goes (the sequence ended or was stopped), the skill's own
// routine is stopped and the player is given back the equipped weapon and UsingSkill false.
struct SkillSequenceScope {
    engine::Handle<PlayerSkills> owner;
    engine::Handle<PlayerSkillBase> skill;
    engine::RoutineHandle skillRoutine;
    // True until the equipped weapon is back, so that a stop during the closing delay does not
    // swap weapons a second time.
    bool skillWeaponOut = true;
    bool ended = false;

    SkillSequenceScope(engine::Handle<PlayerSkills> o, engine::Handle<PlayerSkillBase> s)
        : owner(o), skill(s) {}
    SkillSequenceScope(const SkillSequenceScope&) = delete;
    SkillSequenceScope& operator=(const SkillSequenceScope&) = delete;
    ~SkillSequenceScope() {
        if (ended)
            return;
        // The inner routine was started on the skill object, not on PlayerSkills, so it has to be
        // stopped there.
        if (PlayerSkillBase* s = skill.Get())
            s->StopRoutine(skillRoutine);
        if (PlayerSkills* o = owner.Get())
            o->EndSequence(skillWeaponOut);
    }
};

void PlayerSkills::Init(ProjectileManager& projectileManager) {
    _projectileManager = projectileManager;
}

void PlayerSkills::AddSkill(int id, engine::Handle<PlayerSkillBase> skill) {
    // A bad slot throws here, while RemoveSkill and Skill just ignore it.
    if (!ValidSlot(id))
        throw std::out_of_range("skill slot " + std::to_string(id) + " outside 0..5");
    _skills[static_cast<std::size_t>(id)] = skill;
}

void PlayerSkills::RemoveSkill(int id) {
    if (!ValidSlot(id))
        return;
    engine::Handle<PlayerSkillBase>& slot = _skills[static_cast<std::size_t>(id)];
    if (PlayerSkillBase* skill = slot.Get())
        engine::Destroy(skill->gameObject());
    slot.Reset();
}

PlayerSkillBase* PlayerSkills::Skill(int id) const {
    if (!ValidSlot(id))
        return nullptr;
    PlayerSkillBase* skill = _skills[static_cast<std::size_t>(id)].Get();
    // A skill whose destruction has been requested counts as an empty slot, even if its handle
    // still resolves.
    return skill != nullptr && !skill->IsDestroyRequested() ? skill : nullptr;
}

bool PlayerSkills::UseSkill(int skillID, std::shared_ptr<const SkillItemData> data) {
    PlayerSkillBase* skill = Skill(skillID);
    if (skill == nullptr || !data)
        return false;
    // This also refuses a skill during the closing delay, since _sequence runs until
    // AfterSkillDelay has passed.
    if (_sequence.IsRunning())
        return false;
    engine::Log::Info("Skill used: " + data->ItemName + " (slot " + std::to_string(skillID) + ")");
    _sequence = StartRoutine(StartSkillSequence(engine::Handle<PlayerSkillBase>(skill), std::move(data)));
    return true;
}

engine::Routine PlayerSkills::StartSkillSequence(engine::Handle<PlayerSkillBase> skill,
                                                 std::shared_ptr<const SkillItemData> data) {
    // Declared before any state changes, so its destructor can undo them wherever the frame ends.
    SkillSequenceScope scope(engine::Handle<PlayerSkills>(this), skill);
    UsingSkill = true;
    if (CharacterWeaponArsenal* arsenal = _playerArsenal.Get()) {
        arsenal->EnableSkillWeapon(data->AnimationID, data->ModelID);
    }
    if (PlayerSkillBase* s = skill.Get()) {
        try {
            scope.skillRoutine = s->StartRoutine(s->SkillSequence(CurrentLevel, _projectileManager));
        } catch (const std::exception& e) {
            // An inactive skill object cannot run its routine: the sequence ends as if the skill had.
            engine::Log::Warning(std::string("skill sequence not started: ") + e.what());
        }
    }
    // When the routine could not be started there is nothing to wait for, and the equipped weapon
    // comes back at once.
    if (scope.skillRoutine.IsRunning())
        co_await scope.skillRoutine;
    scope.skillWeaponOut = false;
    if (CharacterWeaponArsenal* arsenal = _playerArsenal.Get())
        arsenal->DisableSkillWeapon();
    co_await engine::WaitForSeconds(AfterSkillDelay);
    UsingSkill = false;
    // Set last: from here on the destructor has nothing left to undo.
    scope.ended = true;
}

void PlayerSkills::EndSequence(bool skillWeaponOut) {
    if (skillWeaponOut) {
        if (CharacterWeaponArsenal* arsenal = _playerArsenal.Get())
            arsenal->DisableSkillWeapon();
    }
    UsingSkill = false;
}

}  // namespace Vexmoor
