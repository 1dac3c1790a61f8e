#pragma once
// The equip mode of the multi-slot screens (skills, companions): the equip button of the selected-item dialog
// switches a screen into it with the chosen item, and a click on a free slot (or the screen's cancel) ends
// it.

#include <memory>

namespace Vexmoor {

class EquipItemSaveData;
struct AssetProvider;
struct EquipItemData;

class IEquipMode {
public:
    virtual ~IEquipMode() = default;
    // Shows `data` alone and arms every slot to receive it.
    virtual void SwitchToEquipMode(std::shared_ptr<const EquipItemData> data,
                                   std::shared_ptr<const AssetProvider> assetProvider,
                                   EquipItemSaveData& saveData) = 0;
    // Shows the list again and disarms the slots.
    virtual void DisableEquipMode() = 0;

protected:
    IEquipMode() = default;
    IEquipMode(const IEquipMode&) = default;
    IEquipMode& operator=(const IEquipMode&) = default;
};

}  // namespace Vexmoor
