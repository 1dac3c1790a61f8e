/*
 * Runs a skill button through its cycle: a press asks PlayerSkills to use the skill, then a tint
 * drains over the skill's duration and a second one over its cooldown, after which the button can
 * be pressed again. Init ties the button to a skill slot and SetItemInfo supplies the item whose
 * times drive both phases.
 */
#include "game/ui/SkillButton.h"

#include "engine/ui/UiTweens.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/ItemLook.h"

namespace Vexmoor {

void SkillButton::Init(PlayerSkills& skills, int id) {
    _playerSkills = &skills;
    _id = id;
    engine::Button& button = *_skillButton;
    // Dropping old listeners first means a repeated Init leaves one handler, so a press does not
    // fire twice.
    button.onClick.Clear();
    button.onClick.Add([this, id] { OnButtonPress(id); });
}

bool SkillButton::HasSkill() const {
    const PlayerSkills* skills = _playerSkills.Get();
    return skills != nullptr && _skillItemData != nullptr && skills->Skill(_id) != nullptr;
}

void SkillButton::OnButtonPress(int id) {
    PlayerSkills* skills = _playerSkills.Get();
    // A press does nothing while another skill is in use, and the cycle starts only if UseSkill
    // accepts.
    if (skills == nullptr || skills->UsingSkill)
        return;
    if (skills->UseSkill(id, _skillItemData))
        StartDuration();
}

void SkillButton::SetItemInfo(std::shared_ptr<const EquipItemData> data,
                              std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData* save) {
    (void)save;
    EquipItemInfo* card = _itemInfo.Get();
    if (data == nullptr) {
        if (card != nullptr)
            card->ClearInfo();
        return;
    }
    // The cast gives null for equipment that is not a skill item; HasSkill then reports false,
    // while the card below still shows the item.
    _skillItemData = std::dynamic_pointer_cast<const SkillItemData>(data);
    if (card != nullptr && assetProvider != nullptr)
        ShowItem(*card, *data, *assetProvider);
}

void SkillButton::StartDuration() {
    _isReady = false;
    _skillButton->interactable(false);
    engine::Image& tint = *_durationTint;
    tint.enabled(true);
    tint.fillAmount(1.0f);
    // Without skill data the phase lasts just the extra seconds.
    const float duration = (_skillItemData ? _skillItemData->SkillDurationTime : 0.0f) + DurationExtraSeconds;
    // Both phases share one tween member, so at most one of them is running.
    _tintTween.Kill();
    _tintTween = engine::DOFillAmount(tint, 0.0f, duration)
                     .SetEase(engine::Ease::Linear)
                     .SetLink(*this)
                     .OnComplete([this] {
                         if (engine::Image* done = _durationTint.Get())
                             done->enabled(false);
                         StartCooldown();
                     });
}

void SkillButton::StartCooldown() {
    _skillButton->interactable(false);
    engine::Image& tint = *_cooldownTint;
    tint.enabled(true);
    tint.fillAmount(1.0f);
    const float cooldown = _skillItemData ? _skillItemData->SkillCooldownTime : 0.0f;
    _tintTween.Kill();
    // A linear drain makes the tint readable as time left: with an 8 s cooldown it stands at 0.5
    // after 4 s.
    _tintTween = engine::DOFillAmount(tint, 0.0f, cooldown)
                     .SetEase(engine::Ease::Linear)
                     .SetLink(*this)
                     .OnComplete([this] {
                         if (engine::Image* done = _cooldownTint.Get())
                             done->enabled(false);
                         // The button is unlocked only here, so it stays locked through both
                         // phases.
                         if (engine::Button* button = _skillButton.Get())
                             button->interactable(true);
                         _isReady = true;
                     });
}

}  // namespace Vexmoor
