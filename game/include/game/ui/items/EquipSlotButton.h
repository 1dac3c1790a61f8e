#pragma once
// One numbered slot of a multi-slot screen (skills, companions), holding at most one item. It follows the
// held item: when the item is equipped into another slot, this slot empties. OnSlotEquip tells the screen
// what the slot now holds: the item (data, provider, saved state) when it receives one, only the saved state
// of the item that left when it empties. While locked (the quest sequence has not reached the slot yet) a
// lock image lies over the slot and takes the player's presses.

#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Vexmoor {

class EquipItemInfo;
class EquipItemSaveData;
class IEquipMode;
struct AssetProvider;
struct EquipItemData;

class EquipSlotButton : public engine::Component {
public:
    using SlotEquipEvent = engine::Event<std::shared_ptr<const EquipItemData>,
                                         std::shared_ptr<const AssetProvider>, EquipItemSaveData*>;

    SlotEquipEvent OnSlotEquip;
    // The index written into the saved state of the item the slot receives.
    int SlotNumber = 0;
    // The slot is locked while the current quest index is below this.
    int UnlockOnQuestID = 0;

    // Puts the item into the slot: a different item held so far is unequipped and no longer followed; the
    // slot shows `data` and raises OnSlotEquip with all three. The same item again is followed once, not
    // twice.
    void SetInfo(std::shared_ptr<const EquipItemData> data,
                 std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData& save);
    // The held item was equipped: into another slot, the slot empties and raises OnSlotEquip with the save
    // only.
    void OnEquip(EquipItemSaveData& save);
    // Arms the slot for equip mode: a click (unless locked) equips the item here, shows it and ends equip
    // mode.
    void SetEquipItem(std::shared_ptr<const EquipItemData> data,
                      std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData& save,
                      IEquipMode& equipMode);
    // Removes the click listeners added by code.
    void ResetButton();
    void SwitchLocked(bool isLocked);

    bool IsLocked() const noexcept { return _isLocked; }
    EquipItemSaveData* CurrentSave() const noexcept { return _currentEquipedSave; }
    engine::Button* SlotButton() const noexcept { return _equipSlotButton.Get(); }
    EquipItemInfo* ItemInfo() const noexcept { return _itemInfo.Get(); }
    engine::GameObject* LockedImage() const noexcept { return _lockedImage.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> button, engine::Handle<EquipItemInfo> card,
              engine::Handle<engine::GameObject> lockedImage) noexcept {
        _equipSlotButton = button;
        _itemInfo = card;
        _lockedImage = lockedImage;
    }

private:
    void StopFollowing();

    engine::Handle<EquipItemInfo> _itemInfo;
    engine::Handle<engine::Button> _equipSlotButton;
    engine::Handle<engine::GameObject> _lockedImage;
    EquipItemSaveData* _currentEquipedSave = nullptr;
    engine::EventToken _equipToken{};
    bool _isLocked = false;
};

}  // namespace Vexmoor
