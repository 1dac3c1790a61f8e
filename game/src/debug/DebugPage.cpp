/*
 * Fills the debug pages with rows whose edits go straight into live objects. The base page only
 * shows and hides itself, while the derived pages build rows for the game configuration and for
 * each main level. SetAssets has to come before Init, because both derived pages throw when their
 * data is absent. Typed text runs through a parser, and only a value that parses reaches the
 * shared object.
 */
#include "game/debug/DebugPage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "game/characters/CharacterSquad.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LevelDatabase.h"
#include "game/core/PrefsSaver.h"
#include "game/debug/DebugVariableItems.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelTemplateData.h"

// Empty defaults, so a page with no rows or no need of assets can leave them as they are.
void DebugPage::Init(const engine::Template&, const engine::Template&, const engine::Template&,
                     const engine::Template&) {}

void DebugPage::SetAssets(const DebugAssets&) {}

void DebugPage::EnablePage() {
    gameObject().SetActive(true);
}

void DebugPage::DisablePage() {
    gameObject().SetActive(false);
}

namespace {

// A row that parses a real into `value`.
DebugNumberHandler RealField(const std::shared_ptr<Vexmoor::GameConfig>& config,
                             float Vexmoor::GameConfig::*value) {
    // Holding the shared pointer keeps the configuration alive as long as the row can call back.
    // Returning false leaves the value untouched and tells the field to fall back to its last
    // accepted text.
    return [config, value](const std::string& text) {
        const std::optional<float> parsed = ParseDebugReal(text);
        if (!parsed)
            return false;
        (*config).*value = *parsed;
        return true;
    };
}

}  // namespace

void GameConfigDebugPage::SetAssets(const DebugAssets& assets) {
    _gameConfig = assets.gameConfig;
}

void GameConfigDebugPage::Init(const engine::Template& itemPrefab, const engine::Template&,
                               const engine::Template&, const engine::Template&) {
    if (!_gameConfig)
        throw std::logic_error("GameConfigDebugPage: no game configuration");
    using Vexmoor::GameConfig;
    const std::shared_ptr<GameConfig>& config = _gameConfig;
    // Each row starts from the current value, and the member pointer tells the shared handler
    // which field to write.
    AddRow<DebugVariableItemNum>(itemPrefab)
        .Init("Car Speed", DebugRealText(config->CarSpeed), RealField(config, &GameConfig::CarSpeed));
    AddRow<DebugVariableItemNum>(itemPrefab)
        .Init("Soft Currency Drop Multiplier", DebugRealText(config->SoftCurrencyMultiplier),
              RealField(config, &GameConfig::SoftCurrencyMultiplier));
    AddRow<DebugVariableItemNum>(itemPrefab)
        .Init("Bullet Speed", DebugRealText(config->BulletProjectileSpeed),
              RealField(config, &GameConfig::BulletProjectileSpeed));
    AddRow<DebugVariableItemNum>(itemPrefab)
        .Init("Rocket Speed", DebugRealText(config->RocketProjectileSpeed),
              RealField(config, &GameConfig::RocketProjectileSpeed));
    // The squad seats itself from the saved setup, so the edit saves it too before the squad takes it up.
    AddRow<DebugVariableItemNum>(itemPrefab)
        .Init("Camera Setup ID", std::to_string(config->CurrentCameraSetupID),
              [config](const std::string& text) {
                  // Needs a handler of its own: the value is an integer, and it has to reach the
                  // saved preferences and the squad as well as the configuration.
                  const std::optional<int> parsed = ParseDebugInteger(text);
                  if (!parsed)
                      return false;
                  config->CurrentCameraSetupID = *parsed;
                  Vexmoor::PrefsSaver::CameraSetupID(*parsed);
                  // With no squad in the world the new ID is still stored, and only the immediate
                  // camera change is skipped.
                  if (auto* squad = engine::FindFirstObjectOfType<Vexmoor::CharacterSquad>())
                      squad->SetCameraSettings();
                  return true;
              });
}

namespace Vexmoor {

void LevelConfigDebugPage::SetAssets(const DebugAssets& assets) {
    _levelDatabase = assets.levelDatabase;
}

// Creates one row for each level whose data loads. The loaded data is shared and read-only, so
// each level gets its own writable copy.
void LevelConfigDebugPage::Init(const engine::Template&, const engine::Template&, const engine::Template&,
                                const engine::Template& levelPrefab) {
    if (!_levelDatabase)
        throw std::logic_error("LevelConfigDebugPage: no level list");
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const TemplateName& name : _levelDatabase->Levels) {
        const std::shared_ptr<const LevelTemplateData> loaded =
            engine::Resources::Load<LevelTemplateData>(LevelDataPath(name));
        // A level without data is logged and passed over, so the remaining levels still get their
        // rows.
        if (!loaded) {
            engine::Log::Warning("LevelConfigDebugPage: no level data for \"" + std::string(name) + "\"");
            continue;
        }
        // The template is built from this copy from now on, so edits apply the next time the level is built.
        auto editable = std::make_shared<LevelTemplateData>(*loaded);
        // The template and the row hold the same object; giving the row a separate copy would cut
        // its edits off from the level.
        RegisterLevelTemplate(runtime, name, editable);
        AddRow<DebugVariableItemLevel>(levelPrefab).Init(editable);
    }
}

}  // namespace Vexmoor
