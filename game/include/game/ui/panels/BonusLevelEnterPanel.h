#pragma once
// The entry dialog of a bonus mode: the player picks a level up to the furthest one reached in that mode and
// spends one key of the mode to enter it. A mode never won is entered at once, without a key. Entering raises
// OnLoadBonusLevel with the level's template; the game flow builds it. An entry asked for while a level swap
// is still under way is ignored (no key is spent) and the dialog closes.

#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/configs/BonusLevelData.h"
#include "game/level/LevelScreenHooks.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class CurrencyService;

class BonusLevelEnterPanel : public UIPanel, public IBonusLevelEntry {
public:
    // Raised with the template of the bonus level to build.
    engine::Event<const engine::Template&> OnLoadBonusLevelEvent;

    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;

    // Loads a mode: its furthest level reached is selected; a mode never won is entered at once.
    void SetBonusLevelData(std::shared_ptr<const BonusLevelData> bonusLevelData);
    void SelectLevel(int id);

    engine::Event<const engine::Template&>& OnLoadBonusLevel() override { return OnLoadBonusLevelEvent; }

    int CurrentLevelID() const noexcept { return _currentLevelID; }
    int SelectedLevelID() const noexcept { return _selectedLevelID; }
    const BonusLevelData* ShownBonusLevel() const noexcept { return _bonusLevelData.get(); }
    engine::Button* EnterButton() const noexcept { return _enterButton.Get(); }
    engine::Button* CloseButton() const noexcept { return _closeButton.Get(); }
    engine::Button* NextLevelButton() const noexcept { return _nextLevelButton.Get(); }
    engine::Button* PrevLevelButton() const noexcept { return _prevLevelButton.Get(); }
    engine::Label* LevelNameText() const noexcept { return _levelNameText.Get(); }
    engine::Label* LevelRewardText() const noexcept { return _levelRewardText.Get(); }
    engine::Label* SelectedLevelText() const noexcept { return _selectedLevelText.Get(); }
    engine::Image* RewardIconImage() const noexcept { return _rewardIconImage.Get(); }

    // ---- template wiring ----
    struct Widgets {
        engine::Handle<engine::Button> enterButton;
        engine::Handle<engine::Button> closeButton;
        engine::Handle<engine::Button> nextLevelButton;
        engine::Handle<engine::Button> prevLevelButton;
        engine::Handle<engine::Label> levelNameText;
        engine::Handle<engine::Label> levelRewardText;
        engine::Handle<engine::Label> selectedLevelText;
        engine::Handle<engine::Image> rewardIconImage;
    };
    void Wire(const Widgets& widgets) noexcept {
        _enterButton = widgets.enterButton;
        _closeButton = widgets.closeButton;
        _nextLevelButton = widgets.nextLevelButton;
        _prevLevelButton = widgets.prevLevelButton;
        _levelNameText = widgets.levelNameText;
        _levelRewardText = widgets.levelRewardText;
        _selectedLevelText = widgets.selectedLevelText;
        _rewardIconImage = widgets.rewardIconImage;
    }

private:
    // The entry steps of the enter button.
    void Enter();
    // Raises OnLoadBonusLevel with the selected level (for the two key currencies).
    void LoadSelectedLevel();
    // A level of the running game is being swapped for another (the map transition is under way), or its win
    // is still in its delay (the swap to the next level is due: the bonus screen shows its cards again then).
    bool IsLevelSwapPending() const;
    int LevelCount() const;

    engine::Handle<engine::Button> _enterButton;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Button> _nextLevelButton;
    engine::Handle<engine::Button> _prevLevelButton;
    engine::Handle<engine::Label> _levelNameText;
    engine::Handle<engine::Label> _levelRewardText;
    engine::Handle<engine::Label> _selectedLevelText;
    engine::Handle<engine::Image> _rewardIconImage;
    CurrencyService* _currencyService = nullptr;  // registered for the whole process
    std::shared_ptr<const BonusLevelData> _bonusLevelData;
    int _currentLevelID = 0;
    int _selectedLevelID = 0;
};

}  // namespace Vexmoor
