/*
 * Turns items placed in skill slots into live skills of the player. InitSkillItems stores the
 * skills and the squad, hands the slots to the gameplay panel and lets BuildItems set up the
 * items. OnSlotFilled then replaces the skill of one slot, creating the new one under the player's
 * transform and binding it to its save record.
 */
#include "game/ui/inventory/PlayerSkillsPanel.h"

#include "engine/core/Template.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/skills/PlayerSkillBase.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/core/Templates.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void PlayerSkillsPanel::InitSkillItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                                       std::shared_ptr<const AssetProvider> assetProvider,
                                       std::vector<EquipItemSaveData>& save, const std::string& gearTypeName,
                                       MainUI& ui, PlayerSkills& skills, CharacterSquad& squad) {
    (void)gearTypeName;  // accepted, not shown
    // These come before BuildItems: OnSlotFilled returns at once while _playerSkills is empty, so
    // a slot filled earlier would create no skill.
    _playerSkills = skills;
    _squad = squad;
    std::vector<EquipSlotButton*> slots;
    for (const engine::Handle<EquipSlotButton>& slot : Slots())
        if (EquipSlotButton* s = slot.Get())
            slots.push_back(s);
    if (!slots.empty())
        ui.GetPanel<MainGameplayPanel>().InitSkillButtons(slots, skills);
    BuildItems(std::move(gearDatabase), std::move(assetProvider), save, false);
}

void PlayerSkillsPanel::OnSlotFilled(int slot, std::shared_ptr<const EquipItemData> data,
                                     std::shared_ptr<const AssetProvider> assetProvider,
                                     EquipItemSaveData* save) {
    PlayerSkills* skills = _playerSkills.Get();
    if (skills == nullptr)
        return;
    // The old skill goes first, before the data is checked. Null data fails the cast below, so an
    // emptied slot ends up with no skill.
    skills->RemoveSkill(slot);
    const auto skillData = std::dynamic_pointer_cast<const SkillItemData>(data);
    if (!skillData)
        return;
    CharacterSquad* squad = _squad.Get();
    PlayerCharacter* player = squad != nullptr ? squad->Player() : nullptr;
    if (player == nullptr)
        return;
    PlayerSkillBase& skill = engine::Instantiate<PlayerSkillBase>(
        RequireTemplate(skillData->SkillPrefab, "SkillItemData.SkillPrefab"), &player->transform());
    // A slot that brings no provider falls back to the panel's own.
    skill.InitSkill(player->SharedStats(), _squad, assetProvider ? assetProvider : _assetProvider,
                    _gameConfig, data);
    skill.UpdateSave(save);
    if (save != nullptr) {
        const engine::Handle<PlayerSkillBase> owner(&skill);
        // The subscription is bound to the lifetime of the skill, not of the panel, because a
        // record can stay in use after its skill has been replaced.
        save->OnSaveUpdated.Add(skill.Lifetime(), [owner](EquipItemSaveData& record) {
            if (PlayerSkillBase* s = owner.Get())
                s->UpdateSave(&record);
        });
    }
    // The skill joins the slot last, when it is initialised and has its save data.
    skills->AddSkill(slot, skill);
}

// Picks the dialog variant that also fills in a skill description. _mainUI must already be set.
SelectedItemPanel& PlayerSkillsPanel::SelectedDialog() const {
    return _mainUI->GetPanel<SkillSelectedItemPanel>();
}

void PlayerSkillsPanel::EnablePanel() {
    EquipSlotsPanel::EnablePanel();
    StartTutorialSteps(static_cast<int>(TutorialMainStages::equipSkills), false);
}

}  // namespace Vexmoor
