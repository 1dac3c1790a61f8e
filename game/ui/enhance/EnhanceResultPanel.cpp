/*
 * Fills a dialog with the level changes of enhanced items, replacing the rows of the previous
 * result.
 */
#include "ui/enhance/EnhanceResultPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Label.h"

namespace Vexmoor {

void EnhanceResultPanel::InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                                   MainUI& ui, std::shared_ptr<GameConfig> config) {
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    if (engine::Button* close = _closeButton.Get()) close->onClick.Add(this, &EnhanceResultPanel::DisablePanel);
}

int EnhanceResultPanel::InitEnhanceResult(const std::vector<EnhanceData>& enhanceDatas,
                                          std::shared_ptr<const AssetProvider> assetProvider) {
    (void)assetProvider;
    engine::RectTransform* content = _scrollContent.Get();
    if (content != nullptr) {
        const engine::Transform& rows = content->gameObject().transform();
        // Counting down keeps the remaining indexes right even if a destroyed child leaves the
        // list at once.
        for (int i = rows.childCount() - 1; i >= 0; --i) engine::Destroy(rows.GetChild(i).gameObject());
    }
    for (const EnhanceData& entry : enhanceDatas) {
        // An entry without item data still gets its row and log line, with an empty name.
        const std::string name = entry.EnhanceItemData ? entry.EnhanceItemData->ItemName : std::string();
        engine::Log::Debug(name + "|" + std::to_string(entry.FromLevel) + "|" + std::to_string(entry.ToLevel));
        if (content != nullptr) {
            // Levels count from zero but are shown from one: from 0 to 2 reads "1 > 3", while the
            // log keeps 0 and 2.
            engine::ui::CreateLabel(name, *content,
                                    name + "  " + std::to_string(entry.FromLevel + 1) + " > " +
                                        std::to_string(entry.ToLevel + 1));
        }
    }
    // Counts the entries, so the result is the same when there is no content to hold rows.
    return static_cast<int>(enhanceDatas.size());
}

}  // namespace Vexmoor
