#pragma once
// One button of the in-level skill bar, bound to one skill slot: it shows the equipped skill's card, fires
// the slot's skill on a press, and then runs its two tints: the duration (the skill's duration + 2 s) and the
// cooldown. While not ready it takes no press and the automatic use passes it by.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Tween.h"

namespace Vexmoor {

class EquipItemInfo;
class EquipItemSaveData;
class PlayerSkills;
struct AssetProvider;
struct EquipItemData;
struct SkillItemData;

class SkillButton : public engine::Component {
public:
    // Seconds the duration tint runs past the skill's own duration.
    static constexpr float DurationExtraSeconds = 2.0f;

    // Keeps `skills` and binds the press to OnButtonPress(id) (replacing an earlier binding).
    void Init(PlayerSkills& skills, int id);
    // Fires the skill of slot `id` unless a skill runs; when it starts, the duration begins.
    void OnButtonPress(int id);
    // The slot's item changed: with no item (data null) the card clears and the stored skill stays; with one,
    // a skill item is stored (any other kind stores none) and the card shows it in its rarity's look.
    void SetItemInfo(std::shared_ptr<const EquipItemData> data,
                     std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData* save);
    void StartDuration();
    void StartCooldown();

    bool IsReady() const noexcept { return _isReady; }
    // Whether the bound slot holds a skill to fire.
    bool HasSkill() const;
    int SlotID() const noexcept { return _id; }
    const std::shared_ptr<const SkillItemData>& SkillData() const noexcept { return _skillItemData; }
    engine::Button* Button() const noexcept { return _skillButton.Get(); }
    engine::Image* CooldownTint() const noexcept { return _cooldownTint.Get(); }
    engine::Image* DurationTint() const noexcept { return _durationTint.Get(); }
    EquipItemInfo* ItemInfo() const noexcept { return _itemInfo.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> button, engine::Handle<EquipItemInfo> itemInfo,
              engine::Handle<engine::Image> cooldownTint,
              engine::Handle<engine::Image> durationTint) noexcept {
        _skillButton = button;
        _itemInfo = itemInfo;
        _cooldownTint = cooldownTint;
        _durationTint = durationTint;
    }

private:
    engine::Handle<engine::Button> _skillButton;
    engine::Handle<EquipItemInfo> _itemInfo;
    engine::Handle<engine::Image> _cooldownTint;
    engine::Handle<engine::Image> _durationTint;
    std::shared_ptr<const SkillItemData> _skillItemData;
    engine::Handle<PlayerSkills> _playerSkills;
    int _id = -1;
    bool _isReady = true;
    engine::Tween _tintTween;
};

}  // namespace Vexmoor
