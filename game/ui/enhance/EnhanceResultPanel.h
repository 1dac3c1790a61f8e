#pragma once
// The dialog that lists what one press of an enhance button levelled up: one row per item with its level before
// and after (shown plus one). Its close button hides it.
//
// Until the item card widget exists, each row is a label "<item>  <from + 1> > <to + 1>".

#include <memory>
#include <vector>

#include "characters/equip/EnhanceData.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPanel.h"

namespace Vexmoor {

class EnhanceResultPanel : public UIPanel {
public:
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                   std::shared_ptr<GameConfig> config) override;
    // Replaces the rows with one per entry (logging "<item>|<from>|<to>" for each) and returns their number.
    int InitEnhanceResult(const std::vector<EnhanceData>& enhanceDatas, std::shared_ptr<const AssetProvider> assetProvider);

    engine::RectTransform* ScrollContent() const noexcept { return _scrollContent.Get(); }

    // ---- template wiring ----
    void SetWidgets(engine::Handle<engine::RectTransform> scrollContent, engine::Handle<engine::Button> close) {
        _scrollContent = scrollContent;
        _closeButton = close;
    }

private:
    engine::Handle<engine::RectTransform> _scrollContent;
    engine::Handle<engine::Button> _closeButton;
};

}  // namespace Vexmoor
