/*
 * Drives the debug panel: its tuning pages, level choice, currency buttons and kill buttons. Wire
 * and SetAssets have to run before Init, which builds the pages from the prefabs and assets they
 * store. A level typed into the field is handed to the level list, and the restart button then
 * asks the gameplay state to build it. The kill buttons depend on a particular level and are bound
 * separately by SwitchGameplayDebug.
 */
#include "game/debug/DebugPanel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/LevelDatabase.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/state_machines/StateMachine.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "game/debug/DebugVariableItems.h"
#include "game/level/Level.h"

namespace {

// Looked up at each press, so the service has to be registered by then and not already at Init.
Vexmoor::CurrencyService& Currency() {
    return Vexmoor::ServiceContainer::Instance().Get<Vexmoor::CurrencyService>();
}

// A button that was not wired is skipped. The handler is set rather than added, so binding the
// kill buttons again for a new level does not leave the old target behind.
void Bind(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get())
        b->onClick.Set(std::move(action));
}

}  // namespace

void DebugPanel::Wire(Controls controls, Prefabs prefabs) {
    _controls = std::move(controls);
    _prefabs = std::move(prefabs);
}

void DebugPanel::SetAssets(const DebugAssets& assets) {
    _assets = assets;
    // Passes true to take in inactive pages as well, so a hidden page also has its assets.
    for (DebugPage* page : GetComponentsInChildren<DebugPage>(true))
        page->SetAssets(assets);
}

int DebugPanel::MainLevelCount() const {
    return _assets.levelDatabase ? static_cast<int>(_assets.levelDatabase->Levels.size()) : 0;
}

// Can be called again: the page buttons of the last call are destroyed and both lists emptied
// before new ones are made.
void DebugPanel::Init(StateMachine& stateMachine) {
    _stateMachine = &stateMachine;

    // The pages active now, each with its page button.
    for (const engine::Handle<engine::GameObject>& old : _pageButtons) {
        if (engine::GameObject* button = old.Get())
            engine::Destroy(*button);
    }
    _pageButtons.clear();
    _pages.clear();
    // A page that is switched off gets neither rows nor a button. This has to be read before
    // EnablePage(0) below, which switches off all pages but the first.
    for (DebugPage* page : GetComponentsInChildren<DebugPage>(true)) {
        if (page->gameObject().activeSelf())
            _pages.emplace_back(page);
    }
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        DebugPage& page = *_pages[i];
        page.Init(_prefabs.variableItemNum, _prefabs.variableItemVector3, _prefabs.variableItemBool,
                  _prefabs.level);
        engine::GameObject& button =
            engine::Instantiate(_prefabs.pageSwitchButton, _prefabs.pageSwitchButtonsContainer.Get());
        _pageButtons.emplace_back(button);
        // The index is copied into the handler, so each button keeps the number of its own page.
        const int id = static_cast<int>(i);
        if (auto* control = button.GetComponent<engine::Button>())
            control->onClick.Set([this, id] { EnablePage(id); });
        if (auto* label = button.GetComponentInChildren<engine::Label>(true))
            label->text(page.name());
        if (auto* rect = button.GetComponent<engine::RectTransform>()) {
            // Lays the buttons out in a row from the left. With a width of 100 and a spacing of
            // 10, the first three would stand at 0, 110 and 220.
            rect->anchoredPosition({static_cast<float>(i) * (rect->sizeDelta().x + PageButtonSpacing), 0.0f});
        }
    }
    EnablePage(0);

    // The level field.
    engine::TextInput& levelField = *_controls.levelChangeField;
    levelField.onValueChanged.Set([this](const std::string& text) { ChangeLevel(text); });
    // Levels are shown counting from one, so a saved ID of 4 reads 5. Filling the field silently
    // keeps this from running ChangeLevel.
    levelField.SetTextWithoutNotify(std::to_string(Vexmoor::PrefsSaver::CurrentLevelID() + 1));

    // The other controls (the menu button has nothing to do).
    Bind(_controls.restartLevelButton, [this] { RestartLevel(); });
    Bind(_controls.addCoinsButton, [] { Currency().AddSoftCurrency(1000); });
    Bind(_controls.addCrystalsButton, [] { Currency().AddHardCurrency(1000); });
    Bind(_controls.addBossKeyButton, [] { Currency().AddBossKeyCurrency(1); });
    Bind(_controls.addGoldKetButton, [] { Currency().AddGoldKeyCurrency(1); });
    if (engine::Toggle* ads = _controls.adsToggle.Get()) {
        ads->SetIsOnWithoutNotify(Vexmoor::PrefsSaver::IsAdsRemoved());
        ads->onValueChanged.Set([](bool value) { Vexmoor::PrefsSaver::IsAdsRemoved(value); });
    }
    if (engine::Toggle* toggle = _controls.debugPanelToggle.Get()) {
        toggle->SetIsOnWithoutNotify(gameObject().activeSelf());
        toggle->onValueChanged.Set([this](bool on) { gameObject().SetActive(on); });
    }
    // The kill buttons are bound when a level is wired (SwitchGameplayDebug).
}

// Runs on every edit of the field. With 10 levels, 25 becomes 10 and the list receives index 9,
// while 0 becomes 1. Text that does not parse, such as an emptied field, is ignored, so the user
// can clear it and type on. The inner maximum keeps the clamp range valid when the list is empty.
void DebugPanel::ChangeLevel(const std::string& text) {
    const std::optional<int> typed = ParseDebugInteger(text);
    if (!typed || !_assets.levelDatabase)
        return;
    const int number = std::clamp(*typed, 1, std::max(1, MainLevelCount()));
    // Written back without a notification, which would otherwise call this method again.
    _controls.levelChangeField->SetTextWithoutNotify(std::to_string(number));
    _assets.levelDatabase->SetLevel(number - 1);
}

void DebugPanel::RestartLevel() {
    const std::optional<int> typed = ParseDebugInteger(_controls.levelChangeField->text());
    if (!typed || !_assets.levelDatabase || _stateMachine == nullptr)
        return;
    // Comes before the template is chosen, since LevelTemplateForProgress works from the saved
    // level.
    _assets.levelDatabase->SetLevel(*typed - 1);
    auto* gameplay = _stateMachine->GetState<Vexmoor::GameplayState>();
    if (gameplay == nullptr)
        throw std::logic_error("DebugPanel: the game has no gameplay state");
    gameplay->InitLevel(gameplay->LevelTemplateForProgress());
    if (engine::Toggle* toggle = _controls.debugPanelToggle.Get())
        toggle->SetIsOnWithoutNotify(false);
    // The toggle was changed silently just above, so its handler does not hide the panel and this
    // line has to.
    gameObject().SetActive(false);
}

// Exactly the page with this index stays on; an index outside the list would turn them all off.
void DebugPanel::EnablePage(int id) {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (DebugPage* page = _pages[i].Get())
            page->gameObject().SetActive(static_cast<int>(i) == id);
    }
}

// Prefers the gameplay state's own level and searches the world only when that gives none. Passing
// false hides the block but leaves the kill buttons bound.
void DebugPanel::SwitchGameplayDebug(bool state) {
    if (state) {
        Vexmoor::Level* level = nullptr;
        if (_stateMachine != nullptr) {
            if (auto* gameplay = _stateMachine->GetState<Vexmoor::GameplayState>())
                level = gameplay->CurrentLevel();
        }
        if (level == nullptr)
            level = engine::FindFirstObjectOfType<Vexmoor::Level>();
        if (level != nullptr) {
            _gameplayLevel = level;
            // The handlers keep a handle instead of a pointer, so a press after the level has been
            // destroyed does nothing.
            engine::Handle<Vexmoor::Level> target(*level);
            Bind(_controls.killEnemiesButton, [target] {
                if (Vexmoor::Level* l = target.Get())
                    l->DEBUG_KillAllEnemies();
            });
            Bind(_controls.killPlayerButton, [target] {
                if (Vexmoor::Level* l = target.Get())
                    l->DEBUG_KillPlayer();
            });
        }
    }
    const engine::Toggle* toggle = _controls.debugPanelToggle.Get();
    // Asks whether the toggle itself is on display, not whether it is switched on. The kill block
    // is never shown while the toggle is hidden.
    const bool toggleShown = toggle != nullptr && toggle->gameObject().activeSelf();
    if (engine::GameObject* block = _controls.gamePlayDebug.Get())
        block->SetActive(state && toggleShown);
}

// The toggle has to flip first, because SwitchGameplayDebug reads its visibility. If both are
// hidden, the toggle appears and the block may follow; if both are shown, both go.
void DebugPanel::SwitchDebugUI() {
    if (engine::Toggle* toggle = _controls.debugPanelToggle.Get()) {
        toggle->gameObject().SetActive(!toggle->gameObject().activeSelf());
    }
    const engine::GameObject* block = _controls.gamePlayDebug.Get();
    SwitchGameplayDebug(!(block != nullptr && block->activeSelf()));
}

// Writes the tuned configuration out when the panel is disabled, so edits are not saved one
// keystroke at a time. Only the game configuration is covered, not the edits to level data.
void DebugPanel::OnDisable() {
    if (!_assets.gameConfig)
        return;
    Vexmoor::ServiceContainer& services = Vexmoor::ServiceContainer::Instance();
    if (services.Has<Vexmoor::SaveService>())
        services.Get<Vexmoor::SaveService>().SaveGameConfig(*_assets.gameConfig);
}
