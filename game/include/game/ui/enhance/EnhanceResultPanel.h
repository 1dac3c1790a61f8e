#pragma once
// The dialog that lists what one press of an enhance button levelled up: one row per item with its level
// before and after (shown plus one), each an item card made from the provider's card template. Its close
// button hides it.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/equip/EnhanceData.h"
#include "game/ui/UIPanel.h"
#include "game/ui/items/EquipItemInfo.h"

namespace Vexmoor {

class EnhanceResultPanel : public UIPanel {
public:
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;
    // Replaces the rows with one per entry (logging "<item>|<from>|<to>" for each) and returns their number.
    int InitEnhanceResult(const std::vector<EnhanceData>& enhanceDatas,
                          std::shared_ptr<const AssetProvider> assetProvider);

    engine::RectTransform* ScrollContent() const noexcept { return _scrollContent.Get(); }
    // The cards of the last InitEnhanceResult, in list order.
    const std::vector<engine::Handle<EquipItemInfo>>& Rows() const noexcept { return _rows; }

    // ---- template wiring ----
    void SetWidgets(engine::Handle<engine::RectTransform> scrollContent,
                    engine::Handle<engine::Button> close) {
        _scrollContent = scrollContent;
        _closeButton = close;
    }

private:
    engine::Handle<engine::RectTransform> _scrollContent;
    engine::Handle<engine::Button> _closeButton;
    std::vector<engine::Handle<EquipItemInfo>> _rows;
};

}  // namespace Vexmoor
