#pragma once
// The screen of the bonus levels tab, one of the four screens the footer's tabs switch: one card per bonus
// mode (boss rush, gold rush) in a scrolling list. While a bonus level runs the screen is in bonus mode: the
// footer and the list are hidden, the progress image is shown and the display's stats slide away.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/level/LevelScreenHooks.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class BonusLevelItem;

class BonusLevelPanel : public UIPanel, public IBonusModeSwitch {
public:
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;
    void EnablePanel() override;

    void SwitchToBonusMode() override;
    void SwitchToNormalMode() override;

    // The cards in the order of the asset provider's bonus modes.
    std::vector<BonusLevelItem*> Items() const;
    engine::ScrollRect* ScrollList() const noexcept { return _scrollRect.Get(); }
    engine::Image* ProgressImage() const noexcept { return _progressImage.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::ScrollRect> scrollRect,
              engine::Handle<engine::Image> progressImage) noexcept {
        _scrollRect = scrollRect;
        _progressImage = progressImage;
    }

private:
    void OnTutorialStage(int stage);
    // The delayed tutorial finger on the label inside the enter button of card `index`.
    void PointAtCard(std::size_t index) const;
    void ScrollTo(float verticalPosition) const;
    // Bonus mode: footer and list hidden, progress image shown, stats toggle off; normal mode the reverse.
    void SwitchMode(bool bonus);

    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<engine::Image> _progressImage;
    std::vector<engine::Handle<BonusLevelItem>> _bonusLevelItems;
};

}  // namespace Vexmoor
