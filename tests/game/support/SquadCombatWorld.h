/*
 * Build creates the world in order of need: services and templates, then provider and config, then
 * UI, effects, projectiles, car and squad, and last the links TestLevel works with. Frames and
 * RunUntil step the runtime, and TestLevel::Update then drives the fight by calling each part
 * itself. Build has to run before anything else is used, as the world's pointers are null until
 * then. The level also does nothing per frame until a test sets `running`, so a test can place its
 * enemies first.
 */
#pragma once
// A headless world for the squad's fights (used by the tests and the frame benchmark, so it needs no test
// framework): a fresh data folder and preference store, the services the squad,
// the car and the enemies use, the real content (configuration assets, fighter, enemy, projectile and
// hit-effect templates), a UI root with the in-level display, the projectile manager, and a small level
// component that holds the enemies and runs the level's per-frame order: car, projectiles, squad, enemies.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/FighterContent.h"
#include "game/characters/ICombatLevel.h"
#include "game/characters/PlayerCharacter.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/GameConfig.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/effects/HitEffectContent.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyContent.h"
#include "game/level/Car.h"
#include "game/projectiles/ProjectileContent.h"
#include "game/projectiles/ProjectileManager.h"
#include "game/ui/HealthBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/canvas/ItemScreenBuilders.h"
#include "game/ui/canvas/StatsBuilders.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/enhance/EnhanceButton.h"
#include "game/ui/enhance/EnhanceResultPanel.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "game/ui/summon/SummonResultPanel.h"

namespace combat_test {

// Sixty of these steps make one second of game time.
inline constexpr float kFrame = 1.0f / 60.0f;

// The running level as the squad sees it: the enemies of one wave, spawned by the test, and the level's
// per-frame order (when `running`).
class TestLevel : public engine::Component, public Vexmoor::ICombatLevel {
public:
    // The live list, not a copy. Nothing in this class takes entries out, so it can hold handles
    // of enemies that are dead or destroyed, and callers have to check each one.
    const std::vector<engine::Handle<Vexmoor::Enemy>>& CurrentEnemies() const override { return enemies; }
    engine::Transform& LevelTransform() override { return transform(); }

    // An enemy of template `kind` at `position`, aimed at the player, appended to the list.
    Vexmoor::Enemy& Spawn(std::string_view kind, const glm::vec3& position, float health, float damage) {
        // The kind must be registered as a template, which Build does for the enemy content.
        const engine::Template enemyTemplate = engine::Runtime::Current().FindTemplate(std::string(kind));
        // Made as a child of the level's transform.
        Vexmoor::Enemy& enemy =
            engine::Instantiate<Vexmoor::Enemy>(enemyTemplate, position, glm::quat(1, 0, 0, 0), &transform());
        // Uses the squad, effects and provider that Build links at its very end, so Spawn can't be
        // called earlier.
        enemy.Init(engine::Handle<Vexmoor::IDamage>(squad->Player()), effects, health, damage,
                   provider->AudioDatabase.Get());
        enemies.emplace_back(enemy);
        return enemy;
    }

    // In spawn order. An enemy's index also chooses its place by the car in Update, so reordering
    // or erasing entries moves the others.
    std::vector<engine::Handle<Vexmoor::Enemy>> enemies;
    engine::Handle<Vexmoor::CharacterSquad> squad;
    engine::Handle<Vexmoor::Car> car;
    engine::Handle<Vexmoor::ProjectileManager> projectiles;
    engine::Handle<Vexmoor::DamageParticleVFX> effects;
    std::shared_ptr<const Vexmoor::AssetProvider> provider;
    std::shared_ptr<const Vexmoor::GameConfig> config;
    // Off at first: the runtime may step, but the car, projectiles, squad and enemies aren't
    // updated from here.
    bool running = false;
    // When false, enemies get no update while the car, the projectiles and the squad carry on,
    // which gives the squad targets that aren't steered.
    bool moveEnemies = true;

protected:
    // The order matters for timing: projectiles move before the squad acts, so a shot fired in
    // UpdateSquad makes its first step on the next frame. Enemies come last and head for places
    // around a car that has already moved this frame.
    void Update() override {
        if (!running)
            return;
        // Each part is looked up through its handle every frame and skipped when it is gone, so a
        // test can run without it. The speed is read from the config each time, so a changed value
        // counts from the next frame.
        if (Vexmoor::Car* c = car.Get())
            c->MoveCar(config->CarSpeed);
        if (Vexmoor::ProjectileManager* p = projectiles.Get())
            p->UpdateProjectiles();
        if (Vexmoor::CharacterSquad* s = squad.Get())
            s->UpdateSquad(enemies);
        // Enemy places come from the car, so without one there is nowhere to send them.
        if (!moveEnemies || car.Get() == nullptr)
            return;
        std::vector<engine::Handle<Vexmoor::Enemy>>& snapshot = snapshot_;  // its room is reused
        // The loop walks a copy, so an update that adds to or removes from `enemies` can't upset
        // the iteration; an enemy added meanwhile gets its first update on the next frame.
        snapshot = enemies;
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            // Looked up only when its turn comes, so an enemy killed or destroyed earlier in the
            // same frame is passed over.
            Vexmoor::Enemy* enemy = snapshot[i].Get();
            // The index counts skipped entries too: if enemy 0 is dead, enemy 2 still gets place
            // 2, and the survivors don't swap places when one falls.
            if (enemy != nullptr && enemy->IsAlive())
                enemy->UpdateEnemy(car->GetEnemyPos(static_cast<int>(i)));
        }
    }

private:
    // Working space for Update, overwritten on each use and kept as a member only for its
    // capacity.
    std::vector<engine::Handle<Vexmoor::Enemy>> snapshot_;
};

// The in-level display of the test canvas, with the widgets the squad and the player reach.
inline engine::GameObject& BuildTestCanvas() {
    // The root of everything built here; its object is what the template in Build hands to the UI.
    engine::Canvas& canvas = engine::ui::CreateCanvas("GameCanvas", engine::RenderMode::ScreenSpaceCamera);
    engine::RectTransform& node = engine::ui::CreateNode("MainGameplayPanel", canvas.rectTransform());
    // Added before its widgets exist; the setters further down connect them once they are built.
    auto& panel = node.gameObject().AddComponent<Vexmoor::MainGameplayPanel>();
    Vexmoor::HealthBar& bar = Vexmoor::CreateHealthBar("PlayerHealthBar", node);
    engine::RectTransform& questsNode = engine::ui::CreateNode("Quests", node);
    auto& quests = questsNode.gameObject().AddComponent<Vexmoor::PlayerQuests>();
    quests.SetLabels(
        engine::ui::CreateLabel("Number", questsNode), engine::ui::CreateLabel("Objective", questsNode),
        engine::ui::CreateLabel("Progress", questsNode), engine::ui::CreateLabel("Reward", questsNode));
    quests.SetCompleteButton(engine::ui::CreateButton("Complete", questsNode));
    engine::RectTransform& vignette = engine::ui::CreateNode("DamageVignette", node);
    auto& group = vignette.gameObject().AddComponent<engine::CanvasGroup>();
    // Fully transparent to begin with, so the vignette shows only after something raises its
    // alpha.
    group.alpha(0.0f);
    engine::Toggle& toggle = engine::ui::CreateToggle("HideStats", node, true);
    engine::Button& cameraSwitch = engine::ui::CreateButton("CameraSwitch", node, "1");
    engine::Label& cameraLabel = engine::ui::CreateLabel("CameraSetup", node);
    panel.SetPlayerHealthBar(bar);
    panel.SetQuests(quests);
    panel.SetDamageVignette(group);
    panel.SetHideStatsToggle(toggle);
    panel.SetCameraSwitch(cameraSwitch, cameraLabel);

    // The screens the squad fills (they stand after the in-level display).
    const auto enhanceButton = [](engine::RectTransform& parent) -> Vexmoor::EnhanceButton& {
        // The component sits on the same object as the button it controls, and the button starts
        // out disabled.
        engine::Button& button = engine::ui::CreateButton("Enhance", parent, "Enhance");
        button.interactable(false);
        auto& enhance = button.gameObject().AddComponent<Vexmoor::EnhanceButton>();
        enhance.SetButton(button);
        return enhance;
    };
    // Makes a screen under the canvas and switches it off before returning it, so the caller's
    // panel component is added to an inactive object and the screen stays hidden until it is
    // opened.
    const auto screen = [&canvas](const char* name) -> engine::RectTransform& {
        engine::RectTransform& screenNode = engine::ui::CreateNode(name, canvas.rectTransform());
        screenNode.gameObject().SetActive(false);
        return screenNode;
    };
    engine::RectTransform& summon = screen("SummonPanel");
    summon.gameObject().AddComponent<Vexmoor::SummonPanel>();
    screen("SummonResultPanel").gameObject().AddComponent<Vexmoor::SummonResultPanel>();
    // The first pass builds the weapon screen, the second the armor screen; they differ only in
    // name and panel type.
    for (const bool shields : {false, true}) {
        // Hides the outer `node` on purpose of scope: inside the loop, widgets go under this
        // screen and not under the in-level display.
        engine::RectTransform& node = screen(shields ? "ArmorPanel" : "WeaponPanel");
        // A pointer to the shared base lets one SetWidgets call serve both panel types.
        Vexmoor::PlayerGearEquipPanel* gear = nullptr;
        if (shields) {
            gear = &node.gameObject().AddComponent<Vexmoor::PlayerShieldsEquipPanel>();
        } else {
            gear = &node.gameObject().AddComponent<Vexmoor::PlayerWeaponsEquipPanel>();
        }
        gear->SetWidgets(engine::ui::CreateLabel("Title", node), enhanceButton(node));
    }
    engine::RectTransform& skillsNode = screen("PlayerSkillsPanel");
    skillsNode.gameObject().AddComponent<Vexmoor::PlayerSkillsPanel>().SetEnhanceButton(
        enhanceButton(skillsNode));
    engine::RectTransform& companionsNode = screen("CompanionsPanel");
    companionsNode.gameObject().AddComponent<Vexmoor::CompanionsPanel>().SetEnhanceButton(
        enhanceButton(companionsNode));
    // Built by the game's own builder instead of by hand, so this panel has the real layout.
    Vexmoor::canvas::BuildPlayerStatsPanel(*Vexmoor::UiLook::Game(), "Display/StatsPanel/PlayerStatsPanel",
                                           canvas.rectTransform());
    engine::RectTransform& resultNode = screen("EnhanceResultPanel");
    auto& result = resultNode.gameObject().AddComponent<Vexmoor::EnhanceResultPanel>();
    result.SetWidgets(engine::ui::CreateNode("Rows", resultNode),
                      engine::ui::CreateButton("Close", resultNode));
    return canvas.gameObject();
}

// Owns the folder, session, runtime and state machine of one fight and keeps plain pointers to the
// objects living in the runtime. The members are public so that tests and fixtures can reach into
// the world directly.
class SquadCombatWorld {
public:
    // Builds the world with the random generator seeded by `seed`.
    void Build(std::uint32_t seed) {
        // Seeded before anything is created, so random draws made while building are repeatable as
        // well.
        engine::Random::InitState(seed);
        // Has to come before the Resources::Load calls below, which need the loaders for these
        // asset types.
        Vexmoor::RegisterConfigAssetLoaders();
        // The container is reached through a static accessor and isn't owned by this world, so
        // each Build sets its own services in it.
        auto& services = Vexmoor::ServiceContainer::Instance();
        // Saves go to the session's folder, which lies in this world's temporary one, so runs
        // don't see each other's progress.
        services.Set<Vexmoor::SaveService>(std::make_shared<Vexmoor::SaveService>(session.dataFolder()));
        services.Set<Vexmoor::CurrencyService>(std::make_shared<Vexmoor::CurrencyService>());
        services.Set<Vexmoor::VibrationService>(std::make_shared<Vexmoor::VibrationService>());
        // Given its cameras first and registered only when complete.
        auto cameraService = std::make_shared<Vexmoor::CameraService>();
        engine::GameObject& cameraObject = engine::GameObject::Create("MainCamera");
        cameraService->CurrentCamera(cameraObject.AddComponent<engine::Camera>());
        cameraService->CameraBrain(
            cameraObject.AddComponent<engine::CameraBrain>(engine::CameraBrain::UpdateMethod::ManualUpdate));
        engine::GameObject& followObject = engine::GameObject::Create("FollowCamera");
        cameraService->CurrentVirtualCamera(followObject.AddComponent<engine::VirtualCamera>(10));
        services.Set<Vexmoor::CameraService>(cameraService);

        // Templates are found by name, so all content is registered before the first FindTemplate
        // below.
        Vexmoor::RegisterFighterContent(runtime);
        Vexmoor::RegisterEnemyContent(runtime);
        Vexmoor::RegisterProjectileContent(runtime);
        Vexmoor::RegisterHitEffectContent(runtime);
        Vexmoor::canvas::RegisterItemTemplates(runtime);

        provider =
            engine::Resources::Load<Vexmoor::AssetProvider>(std::string(Vexmoor::ConfigPaths::AssetProvider));
        // Runs inside Build, so the hook must be set beforehand; with SquadCombatFixture that
        // means before its SetUp. The copy keeps the loaded asset unchanged, and swapping it in
        // here gives every later user the same adjusted provider.
        if (adjustProvider) {
            auto adjusted = std::make_shared<Vexmoor::AssetProvider>(*provider);
            adjustProvider(*adjusted);
            provider = adjusted;
        }
        // A copy that can be written to: a test may change values without touching the loaded
        // asset, and the level sees the change because it shares this object.
        config = std::make_shared<Vexmoor::GameConfig>(
            *engine::Resources::Load<Vexmoor::GameConfig>(std::string(Vexmoor::ConfigPaths::GameConfig)));

        engine::GameObject& uiObject = engine::GameObject::Create("MainUI");
        // The canvas is passed as a template whose factory calls BuildTestCanvas, so the UI
        // creates it as it would the real one.
        ui = &uiObject.AddComponent<Vexmoor::MainUI>(
            engine::Template("GameCanvas", []() -> engine::GameObject& { return BuildTestCanvas(); }));
        // The UI and the state machine need each other: the UI object is made first, the state
        // machine gets a handle to it, and InitUI then gives the UI the state machine.
        stateMachine = std::make_unique<Vexmoor::GameStateMachine>(
            provider, engine::Handle<Vexmoor::MainUI>(ui), config, session.dataFolder());
        ui->InitUI(*stateMachine, provider, config);
        ui->InitGameCanvas();

        // Made before the projectile manager, which is given a handle to the effects for its
        // impacts and explosions.
        effects = &engine::Instantiate<Vexmoor::DamageParticleVFX>(
            runtime.FindTemplate(std::string(Vexmoor::HitEffectNames::DamageParticles)));
        effects->Init(provider);
        projectiles = &engine::Instantiate<Vexmoor::ProjectileManager>(
            runtime.FindTemplate(std::string(Vexmoor::ProjectileNames::Manager)));
        projectiles->InitProjectiles(provider, engine::Handle<Vexmoor::DamageParticleVFX>(effects));

        engine::GameObject& levelObject = engine::GameObject::Create("Level");
        // Created before the car, which becomes its child, and before the squad, whose Init takes
        // the level. Its own links stay empty until the end of Build.
        level = &levelObject.AddComponent<TestLevel>();
        car = &engine::Instantiate<Vexmoor::Car>(
            runtime.FindTemplate(std::string(Vexmoor::FighterNames::Car)), &levelObject.transform());
        car->SetConfig(config, provider, *ui);
        // Comes last of the parts because Init needs the car, the projectiles, the UI and the
        // level all in place.
        squad = &engine::Instantiate<Vexmoor::CharacterSquad>(
            runtime.FindTemplate(std::string(Vexmoor::FighterNames::Squad)));
        squad->LoadEquipItems(provider);
        squad->SetCar(engine::Handle<Vexmoor::Car>(car));
        squad->Init(*car, provider, *projectiles, config, *ui, *level);
        squad->Player()->Skills().CurrentLevel = engine::Handle<Vexmoor::ICombatLevel>(level);
        squad->Player()->ResetPlayerHealth();

        // From here on Spawn and Update can work. The level holds handles, so it notices when one
        // of these objects is destroyed.
        level->squad = squad;
        level->car = car;
        level->projectiles = projectiles;
        level->effects = effects;
        level->provider = provider;
        level->config = config;
    }

    // Valid only after Build and while the squad exists; neither is checked.
    Vexmoor::PlayerCharacter& Player() { return *squad->Player(); }
    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    // Runs frames until `done` holds or `limit` frames have passed; the number of frames run.
    template <class F>
    int RunUntil(F done, int limit) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // running a frame.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return i;
            runtime.Step(kFrame);
        }
        // The last step isn't followed by another test: with a limit of 3, `done` is asked after
        // 0, 1 and 2 frames. A result equal to the limit therefore means it was never seen to
        // hold.
        return limit;
    }

    // Applied to a copy of the content's asset provider before anything uses it.
    std::function<void(Vexmoor::AssetProvider&)> adjustProvider;

    // Members are destroyed in reverse order, so the folder is declared first: it must outlast the
    // session and runtime that use it and is deleted last.
    shell_test::TempFolder folder;
    engine::Session session{folder.Path()};  // the world's state, ended after the runtime
    engine::Runtime runtime;
    std::shared_ptr<const Vexmoor::AssetProvider> provider;
    std::shared_ptr<Vexmoor::GameConfig> config;
    // This and the plain pointers below don't own their objects, which live in the runtime, and
    // they don't become null when an object is destroyed.
    Vexmoor::MainUI* ui = nullptr;
    // Declared after the runtime, so it is destroyed while the UI it refers to can still exist.
    std::unique_ptr<Vexmoor::GameStateMachine> stateMachine;
    Vexmoor::DamageParticleVFX* effects = nullptr;
    Vexmoor::ProjectileManager* projectiles = nullptr;
    TestLevel* level = nullptr;
    Vexmoor::Car* car = nullptr;
    Vexmoor::CharacterSquad* squad = nullptr;
};

}  // namespace combat_test
