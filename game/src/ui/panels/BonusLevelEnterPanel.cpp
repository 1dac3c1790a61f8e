/*
 * Lets the player choose a level of a bonus mode and pay a key to enter it. InitPanel fetches the
 * currency service and binds the buttons. SetBonusLevelData then sets the mode and the highest
 * open level and calls SelectLevel, which shows one level and binds the arrows to its neighbours.
 * Enter pays and, on success, LoadSelectedLevel raises the load event. When the highest open level
 * is the first one, the level loads without a payment.
 */
#include "game/ui/panels/BonusLevelEnterPanel.h"

#include <string>

#include "engine/platform/Resources.h"
#include "game/common/helpers/ValueFormatter.h"
#include "game/configs/AssetProvider.h"
#include "game/core/PrefsSaver.h"
#include "game/core/Templates.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "game/level/Level.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelTemplateData.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void BonusLevelEnterPanel::InitPanel(GameStateMachine& stateMachine,
                                     std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                                     std::shared_ptr<GameConfig> config) {
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    _currencyService = &ServiceContainer::Instance().Get<CurrencyService>();
    if (engine::Button* enter = _enterButton.Get()) {
        enter->onClick.Clear();
        enter->onClick.Add(this, &BonusLevelEnterPanel::Enter);
    }
    if (engine::Button* close = _closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(Lifetime(), [this] { DisablePanel(); });
    }
}

// Gives 0 for missing data or an unset database, so the range check in SelectLevel rejects every
// id in those cases.
int BonusLevelEnterPanel::LevelCount() const {
    if (!_bonusLevelData || !_bonusLevelData->LevelDatabase.IsSet())
        return 0;
    return static_cast<int>(_bonusLevelData->LevelDatabase.Get()->Levels.size());
}

// True while the active gameplay state has a level that is not yet initialised or whose win is
// still pending. Another active state, or no level at all, gives false. Both ways of loading a
// bonus level ask this first.
bool BonusLevelEnterPanel::IsLevelSwapPending() const {
    if (_stateMachine == nullptr)
        return false;
    auto* gameplay = _stateMachine->GetState<GameplayState>();
    if (gameplay == nullptr || _stateMachine->GetActiveState() != gameplay)
        return false;
    const Level* level = gameplay->CurrentLevel();
    return level != nullptr && (!gameplay->IsLevelInited() || level->IsWinPending());
}

void BonusLevelEnterPanel::Enter() {
    // Checked before the payment, so no key is spent while a level change is under way.
    if (!_bonusLevelData || IsLevelSwapPending()) {
        DisablePanel();
        return;
    }
    // Stays false without a currency service, for a mode with another currency, or when the spend
    // call returns false; the panel then closes without loading.
    bool spent = false;
    if (_currencyService != nullptr) {
        if (_bonusLevelData->CurrencyToEnter == CurrencyType::keyBossRush)
            spent = _currencyService->SpendBossKeyCurrency(1);
        else if (_bonusLevelData->CurrencyToEnter == CurrencyType::keyGoldRush)
            spent = _currencyService->SpendGoldKeyCurrency(1);
    }
    if (spent)
        LoadSelectedLevel();
    DisablePanel();
}

void BonusLevelEnterPanel::LoadSelectedLevel() {
    // The currency is tested again because SetBonusLevelData calls this directly, without passing
    // the payment branches in Enter.
    const CurrencyType currency = _bonusLevelData->CurrencyToEnter;
    if (currency != CurrencyType::keyBossRush && currency != CurrencyType::keyGoldRush)
        return;
    const TemplateName& level =
        _bonusLevelData->LevelDatabase.Get()->Levels.at(static_cast<std::size_t>(_selectedLevelID));
    OnLoadBonusLevelEvent.Raise(RequireTemplate(level, "BonusLevelData.LevelDatabase"));
}

void BonusLevelEnterPanel::SetBonusLevelData(std::shared_ptr<const BonusLevelData> bonusLevelData) {
    if (!bonusLevelData)
        throw std::invalid_argument("BonusLevelEnterPanel::SetBonusLevelData: no bonus mode");
    // 1.
    _bonusLevelData = std::move(bonusLevelData);
    if (engine::Label* name = _levelNameText.Get())
        name->text(_bonusLevelData->BonusLevelName);
    // 2.
    if (_bonusLevelData->CurrencyToEnter == CurrencyType::keyGoldRush)
        _currentLevelID = PrefsSaver::CurrentGoldRushLevelID();
    else if (_bonusLevelData->CurrencyToEnter == CurrencyType::keyBossRush)
        _currentLevelID = PrefsSaver::CurrentBossRushLevelID();
    // An empty mode has no valid id, so it is rejected before the saved progress is fitted to the
    // list.
    const int count = LevelCount();
    if (count == 0)
        throw std::logic_error("bonus mode \"" + _bonusLevelData->BonusLevelName + "\" has no levels");
    // Saved progress can lie outside the list: with 5 levels, a saved 7 becomes 4 and a saved -2
    // becomes 0.
    if (_currentLevelID >= count)
        _currentLevelID = count - 1;
    if (_currentLevelID < 0)
        _currentLevelID = 0;
    // 3.
    SelectLevel(_currentLevelID);
    // 4.
    if (_currentLevelID != 0)
        return;
    // 5. A mode never won is entered at once, without a key.
    if (!IsLevelSwapPending())
        LoadSelectedLevel();
    // Reached only when the highest open level is 0. The panel closes even if a pending level
    // change has held back the load.
    DisablePanel();
    if (ITutorial* tutorial = FindTutorial())
        tutorial->HideTutorialFinger();
}

// Shows one level and makes it the one that LoadSelectedLevel uses. Each arrow click calls this
// again with the neighbouring id. An id outside the list throws before any state changes.
void BonusLevelEnterPanel::SelectLevel(int id) {
    const int count = LevelCount();
    if (id < 0 || id >= count)
        throw std::out_of_range("no bonus level " + std::to_string(id));
    // 1.
    _selectedLevelID = id;
    // 2.
    if (engine::Button* prev = _prevLevelButton.Get()) {
        // The old handler holds the neighbour of the level shown before; left in place, it would
        // select that one as well.
        prev->onClick.Clear();
        prev->onClick.Add(Lifetime(), [this, id] { SelectLevel(id - 1); });
        prev->interactable(id - 1 >= 0);
    }
    // 3.
    if (engine::Button* next = _nextLevelButton.Get()) {
        next->onClick.Clear();
        next->onClick.Add(Lifetime(), [this, id] { SelectLevel(id + 1); });
        // The next level must exist and be open. With 10 levels and _currentLevelID 3, level id 2
        // can go on to 3, but id 3 cannot go on to 4.
        next->interactable(id + 1 < count && id + 1 <= _currentLevelID);
    }
    // 4.
    if (engine::Label* selected = _selectedLevelText.Get())
        selected->text(std::to_string(id + 1));
    const TemplateName& level = _bonusLevelData->LevelDatabase.Get()->Levels[static_cast<std::size_t>(id)];
    // The reward is stored with the level's own data, so it is loaded for each selection. If the
    // load gives nothing, the reward text is emptied and does not keep the previous level's
    // number.
    const std::shared_ptr<const LevelTemplateData> data =
        engine::Resources::Load<LevelTemplateData>(LevelDataPath(level));
    if (engine::Label* reward = _levelRewardText.Get())
        reward->text(data ? ValueFormatter::Format(static_cast<float>(data->BonusLevelReward), "F0") : "");
    // 5.
    if (engine::Image* icon = _rewardIconImage.Get(); icon != nullptr && _assetProvider) {
        // The icon follows the key type: boss rush shows hard currency, gold rush soft currency.
        // Another currency leaves the icon as it was.
        if (_bonusLevelData->CurrencyToEnter == CurrencyType::keyBossRush)
            icon->sprite(GameSprite(_assetProvider->HardCurrencyIconSprite));
        else if (_bonusLevelData->CurrencyToEnter == CurrencyType::keyGoldRush)
            icon->sprite(GameSprite(_assetProvider->SoftCurrencyIconSprite));
    }
}

}  // namespace Vexmoor
