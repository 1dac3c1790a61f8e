/*
 * Shows the outcome of an enhance as a scrollable list of item cards, one per result with its old
 * and new level. Each call of InitEnhanceResult replaces the previous cards, and its return value
 * tells the caller whether opening the panel is worthwhile.
 */
#include "game/ui/enhance/EnhanceResultPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Factory.h"
#include "game/configs/AssetProvider.h"
#include "game/core/Templates.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/ItemLook.h"

namespace Vexmoor {

void EnhanceResultPanel::InitPanel(GameStateMachine& stateMachine,
                                   std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                                   std::shared_ptr<GameConfig> config) {
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    if (engine::Button* close = _closeButton.Get())
        close->onClick.Add(this, &EnhanceResultPanel::DisablePanel);
}

int EnhanceResultPanel::InitEnhanceResult(const std::vector<EnhanceData>& enhanceDatas,
                                          std::shared_ptr<const AssetProvider> assetProvider) {
    engine::RectTransform* content = _scrollContent.Get();
    if (content != nullptr) {
        const engine::Transform& rows = content->gameObject().transform();
        // Goes from the last child to the first, so removing one cannot shift the index of those
        // still to be visited.
        for (int i = rows.childCount() - 1; i >= 0; --i)
            engine::Destroy(rows.GetChild(i).gameObject());
    }
    _rows.clear();
    for (const EnhanceData& entry : enhanceDatas) {
        const std::string name = entry.EnhanceItemData ? entry.EnhanceItemData->ItemName : std::string();
        engine::Log::Debug(name + "|" + std::to_string(entry.FromLevel) + "|" +
                           std::to_string(entry.ToLevel));
        // Without a place for cards or an asset provider, entries are still logged and counted.
        if (content == nullptr || !assetProvider)
            continue;
        const engine::Template cardTemplate =
            RequireTemplate(assetProvider->EquipItemInfoPrefab, "AssetProvider.EquipItemInfoPrefab");
        EquipItemInfo& card = engine::Instantiate<EquipItemInfo>(cardTemplate, &content->transform());
        if (entry.EnhanceItemData)
            ShowItem(card, *entry.EnhanceItemData, *assetProvider);
        // Set even when the entry has no item data, so such a card still shows its levels.
        card.SetFromToLevels(entry.FromLevel, entry.ToLevel);
        _rows.emplace_back(card);
    }
    // Counts results, not cards: three entries return 3 even if no card could be made.
    return static_cast<int>(enhanceDatas.size());
}

}  // namespace Vexmoor
