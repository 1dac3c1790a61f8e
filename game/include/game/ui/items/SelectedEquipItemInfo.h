#pragma once
// The details of the selected item: its large icon, name, card and the owned and equipped effects of the
// row at its saved level (each as the plain text of the percent).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexmoor {

class EquipItemInfo;
class EquipItemSaveData;
struct AssetProvider;
struct EquipItemData;

class SelectedEquipItemInfo : public engine::Component {
public:
    // Keeps the three, shows the item on the card in its rarity's look and fills the labels.
    void SetInfo(std::shared_ptr<const EquipItemData> data, EquipItemSaveData& save,
                 std::shared_ptr<const AssetProvider> assetProvider);
    // Icon, name and the two effects of the row at the saved level (nothing before SetInfo).
    void UpdateValues();

    const std::shared_ptr<const EquipItemData>& Data() const noexcept { return _equipItemData; }
    engine::Label* NameText() const noexcept { return _itemNameText.Get(); }
    engine::Label* OwnedText() const noexcept { return _itemOwnedAmountText.Get(); }
    engine::Label* EquippedText() const noexcept { return _itemEquippedAmountText.Get(); }
    engine::Image* Icon() const noexcept { return _itemIconImage.Get(); }
    EquipItemInfo* Card() const noexcept { return _equipItemInfo.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Label> name, engine::Handle<engine::Label> owned,
              engine::Handle<engine::Label> equipped, engine::Handle<engine::Image> icon,
              engine::Handle<EquipItemInfo> card) noexcept {
        _itemNameText = name;
        _itemOwnedAmountText = owned;
        _itemEquippedAmountText = equipped;
        _itemIconImage = icon;
        _equipItemInfo = card;
    }

private:
    engine::Handle<engine::Label> _itemNameText;
    engine::Handle<engine::Label> _itemOwnedAmountText;
    engine::Handle<engine::Label> _itemEquippedAmountText;
    engine::Handle<engine::Image> _itemIconImage;
    engine::Handle<EquipItemInfo> _equipItemInfo;
    EquipItemSaveData* _saveData = nullptr;
    std::shared_ptr<const EquipItemData> _equipItemData;
    std::shared_ptr<const AssetProvider> _assetProvider;
};

}  // namespace Vexmoor
