/*
 * Ties a button to one item type: it becomes interactable once a save record of that type is
 * ready, and a press enhances the squad's items of the type and shows the outcome in
 * EnhanceResultPanel.
 */
#include "game/ui/enhance/EnhanceButton.h"

#include "game/characters/CharacterSquad.h"
#include "game/ui/MainUI.h"
#include "game/ui/enhance/EnhanceResultPanel.h"

namespace Vexmoor {

void EnhanceButton::InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                                      std::shared_ptr<const AssetProvider> assetProvider) {
    _type = type;
    _squad = squad;
    _mainUI = ui;
    _assetProvider = std::move(assetProvider);
    engine::Button* button = _enhanceButton.Get();
    if (button != nullptr)
        button->onClick.Add(this, &EnhanceButton::OnEnhancePressed);
    for (EquipItemSaveData& record : squad.GetSaveData(type)) {
        record.OnEnhanceReady.Add(Lifetime(), [this](EquipItemSaveData&) {
            if (engine::Button* b = _enhanceButton.Get())
                b->interactable(true);
        });
        // The handler above hears of later changes, so a record that is ready already has to be
        // checked here.
        if (record.IsEnhanceReady() && button != nullptr)
            button->interactable(true);
    }
}

void EnhanceButton::OnEnhancePressed() {
    CharacterSquad* squad = _squad.Get();
    MainUI* ui = _mainUI.Get();
    if (squad == nullptr || ui == nullptr || !_assetProvider)
        return;
    const std::vector<EnhanceData> enhanced = squad->EnhanceAllItems(_type, *_assetProvider);
    EnhanceResultPanel& results = ui->GetPanel<EnhanceResultPanel>();
    // An empty result returns 0, so the panel is not opened with nothing to show.
    if (results.InitEnhanceResult(enhanced, _assetProvider) > 0)
        results.EnablePanel();
}

}  // namespace Vexmoor
