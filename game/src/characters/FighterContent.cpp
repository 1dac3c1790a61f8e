/*
 * Builds the player, companions, skills, car and squad as object trees in code, and registers one
 * builder per template name with the runtime. Both kinds of fighter go through BuildFighter, which
 * makes the body, the weapon models and the aim rig and connects them to the fighter component;
 * the player and companion builders then add what is special to them. The car builder lays out
 * three seat setups from a table, each with its own world stat canvas. Names are shared keys: a
 * fighter's template name is also its root object's name and the last part of its CharacterData
 * path.
 */
#include "game/characters/FighterContent.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/world/AimConstraint.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/ParticleSystem.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/CompanionCharacters.h"
#include "game/characters/PlayerCharacter.h"
#include "game/characters/skills/BurstSkills.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/characters/skills/RPGSkill.h"
#include "game/characters/skills/ThrowSkills.h"
#include "game/configs/CharacterData.h"
#include "game/level/Car.h"
#include "game/ui/stats/WorldStats.h"

namespace Vexmoor {

namespace {

// Throws instead of returning null, so a missing config shows up while the template is being
// built, with both the path and the template name in the message, and not later in
// ShootingCharacter::Init.
std::shared_ptr<const CharacterData> LoadCharacterData(std::string_view templateName) {
    const std::string path = CharacterDataPath(templateName);
    std::shared_ptr<const CharacterData> data = engine::Resources::Load<CharacterData>(path);
    if (!data) {
        throw std::runtime_error("no CharacterData at \"" + path + "\" for the fighter template \"" +
                                 std::string(templateName) + "\"");
    }
    return data;
}

// The kinds of the player's weapon models, by model id.
constexpr std::array<WeaponType, PlayerWeaponModels> PlayerModelKinds{{
    WeaponType::Pistol,
    WeaponType::DualPistol,
    WeaponType::Rifle,
    WeaponType::Rifle,
    WeaponType::Shotgun,
    WeaponType::RPG,
    WeaponType::Grenade,
    // skill weapons: dynamite, grenade, second gun, rifle burst, M16, rocket
    WeaponType::Grenade,
    WeaponType::Grenade,
    WeaponType::DualPistol,
    WeaponType::Rifle,
    WeaponType::Rifle,
    WeaponType::RPG,
}};

// A weapon model under `parent`: its muzzle 0.6 ahead with a muzzle flash.
CharacterWeapon& CreateWeapon(const std::string& name, engine::Transform& parent, WeaponType kind,
                              const glm::vec3& localPosition) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().localPosition(localPosition);
    CharacterWeapon& weapon = object.AddComponent<CharacterWeapon>();
    weapon.WeaponType = kind;
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle", &object.transform());
    // The offset is local to the weapon. BuildFighter puts weapons 0.3 ahead of the chest, so a
    // single gun's muzzle sits 0.9 from the chest and swings with it when the chest turns.
    muzzle.transform().localPosition(glm::vec3(0.0f, 0.0f, 0.6f));
    auto& flash = muzzle.AddComponent<engine::ParticleSystem>(0.1f, false, false);
    weapon.SetMuzzle(muzzle.transform(), flash);
    return weapon;
}

// The body every fighter shares: animator, arsenal, aim point and a chest that turns to it. T is the fighter
// kind; `models` weapon objects are made under the chest.
template <class T>
T& BuildFighter(std::string_view templateName, int models, const std::vector<WeaponType>& kinds) {
    // Everything below hangs under this root. The fighter component is added first and receives
    // its arsenal, aim target and animator at the end, once they exist; ShootingCharacter::Init
    // throws if the arsenal or CharacterData is absent.
    engine::GameObject& root = engine::GameObject::Create(std::string(templateName));
    T& fighter = root.template AddComponent<T>();
    fighter.CharacterData = LoadCharacterData(templateName);
    engine::Animator& animator = root.AddComponent<engine::Animator>(FighterAnimatorController());
    CharacterWeaponArsenal& arsenal = root.AddComponent<CharacterWeaponArsenal>();

    // The aim point starts straight behind the car, where the enemies come from.
    engine::GameObject& aim = engine::GameObject::Create("AimTarget", &root.transform());
    // As a child of the root, the point moves with the fighter until UpdateAim drives it. Its
    // height matches the chest's 1.3, so the resting aim is level. ShootingCharacter::Init records
    // its world position as the place to return to when there is no target.
    aim.transform().localPosition(glm::vec3(0.0f, 1.3f, -20.0f));
    engine::GameObject& chest = engine::GameObject::Create("Chest", &root.transform());
    chest.transform().localPosition(glm::vec3(0.0f, 1.3f, 0.0f));
    // The chest follows the aim point, and the weapons are children of the chest, so moving this
    // one point turns the guns and their muzzles together.
    auto& constraint = chest.AddComponent<engine::AimConstraint>();
    constraint.AddSource(aim.transform());

    std::vector<engine::Handle<CharacterWeapon>> weapons;
    for (int i = 0; i < models; ++i) {
        // Kinds repeat when there are more models than kinds, so the list must not be empty or the
        // remainder divides by zero. The player passes one kind per model and a companion passes
        // one kind for its single model, so neither wraps.
        const WeaponType kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        CharacterWeapon& weapon =
            CreateWeapon("Weapon" + std::to_string(i), chest.transform(), kind, glm::vec3(0.0f, 0.0f, 0.3f));
        // The outer weapon stays the entry in the arsenal's list and the two guns become its
        // children, 0.25 to each side, so they sit 0.5 apart. Each gun gets its own muzzle and
        // flash from CreateWeapon.
        if (kind == WeaponType::DualPistol) {
            // A pair: two guns that show and hide together.
            CharacterWeapon& left =
                CreateWeapon("Left", weapon.transform(), kind, glm::vec3(-0.25f, 0.0f, 0.0f));
            CharacterWeapon& right =
                CreateWeapon("Right", weapon.transform(), kind, glm::vec3(0.25f, 0.0f, 0.0f));
            weapon.SetMultipleModels({left, right});
        }
        // Added in loop order, so a weapon's place in the list is its model id. Inserting a model
        // in the middle would shift the ids of those after it, along with their entries in
        // PlayerModelKinds.
        weapons.emplace_back(weapon);
        // Model 0 is the one left showing. The others are switched off after any pair has been
        // attached, so the call is made on a complete weapon.
        if (i > 0)
            weapon.SwitchWeaponModel(false);
    }
    arsenal.SetAnimator(animator);
    arsenal.SetWeaponObjects(std::move(weapons));
    arsenal.SetChestAimConstraint(constraint);

    fighter.SetArsenal(arsenal);
    fighter.SetAimTarget(aim.transform());
    fighter.SetAnimator(animator);
    return fighter;
}

engine::GameObject& BuildPlayer() {
    // BuildFighter takes a vector so that the player's full table and a companion's single kind
    // can use the same code.
    const std::vector<WeaponType> kinds(PlayerModelKinds.begin(), PlayerModelKinds.end());
    PlayerCharacter& player = BuildFighter<PlayerCharacter>(FighterNames::Player, PlayerWeaponModels, kinds);
    engine::GameObject& root = player.gameObject();
    std::vector<engine::Handle<engine::GameObject>> shields;
    // The index is the id that ShootingCharacter::SetShield compares against, so shield 2 is shown
    // by SetShield(2). All of them start hidden, and an id with no model, such as -1, leaves them
    // hidden.
    for (int i = 0; i < PlayerShieldModels; ++i) {
        engine::GameObject& shield =
            engine::GameObject::Create("Shield" + std::to_string(i), &root.transform());
        shield.transform().localPosition(glm::vec3(-0.4f, 1.1f, 0.2f));
        shield.SetActive(false);
        shields.emplace_back(shield);
    }
    // SetShield also switches this object: it is shown for ids -1, 0 and 2 and hidden for the
    // others.
    engine::GameObject& backpack = engine::GameObject::Create("Backpack", &root.transform());
    backpack.transform().localPosition(glm::vec3(0.0f, 1.2f, 0.3f));
    engine::GameObject& upgrade = engine::GameObject::Create("UpgradeParticle", &root.transform());
    auto& particle = upgrade.AddComponent<engine::ParticleSystem>(1.0f, false, false);
    PlayerSkills& skills = root.AddComponent<PlayerSkills>();
    // The skills use the same arsenal as the fighter, so normal and skill weapons come from one
    // list of models. UpdateAttackTime relies on this when it asks that arsenal whether a skill
    // weapon is in use.
    skills.SetArsenal(engine::Handle<CharacterWeaponArsenal>(&player.Arsenal()));
    player.SetShieldModels(std::move(shields));
    player.SetBackpack(backpack);
    player.SetUpgradeParticle(particle);
    // Required: PlayerCharacter::Init calls Skills(), which throws when no PlayerSkills has been
    // set.
    player.SetPlayerSkills(skills);
    return root;
}

// Equipment data made in code for a companion's fixed weapon. RPG gets animation id 4 and any
// other kind gets 2, so a new companion kind with its own pose needs a case here.
std::shared_ptr<const WeaponEquipData> CompanionWeapon(const char* name, WeaponType kind) {
    auto data = std::make_shared<WeaponEquipData>();
    data->ItemName = name;
    data->AnimationID = kind == WeaponType::RPG ? 4.0f : 2.0f;
    // BuildCompanion asks for exactly one weapon model, so 0 is the only id that exists.
    data->ModelID = 0;
    data->Type = kind;
    return data;
}

// T must be a companion type, since SetWeaponData is called on it. The data is handed over here
// and equipped later, when CompanionCharacter::Init passes it to SetWeapon. The same kind goes to
// the model and to the equipment data, which keeps the two in agreement.
template <class T>
engine::GameObject& BuildCompanion(std::string_view templateName, WeaponType kind, const char* weaponName) {
    T& companion = BuildFighter<T>(templateName, 1, {kind});
    companion.SetWeaponData(CompanionWeapon(weaponName, kind));
    return companion.gameObject();
}

// A skill template is a bare root with the one skill component. It loads no CharacterData, so a
// skill name needs no config under the character path.
template <class TSkill>
engine::GameObject& BuildSkill(std::string_view templateName) {
    engine::GameObject& root = engine::GameObject::Create(std::string(templateName));
    root.AddComponent<TSkill>();
    return root;
}

// One world stat button: its icon, level label, button with a hold trigger, and a line to what it upgrades.
WorldStatItem& BuildWorldStatItem(const std::string& name, engine::RectTransform& parent,
                                  const glm::vec2& position) {
    engine::RectTransform& node = engine::ui::CreateNode(name, parent);
    // Cells are 120 wide and BuildWorldStats places them 150 apart, which leaves gaps of 30. A
    // wider cell would need wider spacing there too.
    engine::ui::Place(node, {0.5f, 0.5f}, position, {120.0f, 60.0f});
    WorldStatItem& item = node.gameObject().AddComponent<WorldStatItem>();
    engine::Image& icon = engine::ui::CreateImage("Icon", node);
    engine::ui::Place(icon.rectTransform(), {0.0f, 0.5f}, {30.0f, 0.0f}, {50.0f, 50.0f});
    engine::Button& button = engine::ui::CreateButton("Upgrade", node);
    // The button fills the whole cell, so the icon and label areas also belong to the pressable
    // area.
    engine::ui::Stretch(button.rectTransform());
    auto& trigger = button.gameObject().AddComponent<engine::PointerTrigger>();
    auto& group = button.gameObject().AddComponent<engine::CanvasGroup>();
    engine::Label& level = engine::ui::CreateLabel("Level", node);
    engine::ui::Place(level.rectTransform(), {0.5f, 0.0f}, {0.0f, 10.0f}, {120.0f, 20.0f});
    auto& line = node.gameObject().AddComponent<engine::LineRenderer>();
    // Two points, one for each end of the line; the equal widths below keep it from tapering.
    line.positionCount(2);
    line.startWidth = 0.06f;
    line.endWidth = 0.06f;
    item.SetWidgets(level, icon, button, trigger, group, line);
    return item;
}

// Called once per camera setup. The canvas hangs under the car root and not under the seats, so
// the panel stays at the same height over the car whatever the seat layout is.
WorldStats& BuildWorldStats(int setup, engine::Transform& car) {
    engine::Canvas& canvas = engine::ui::CreateCanvas("WorldStats" + std::to_string(setup),
                                                      engine::RenderMode::WorldSpace, 0, &car);
    canvas.transform().localPosition(glm::vec3(0.0f, 3.0f, 0.0f));
    // A hundred reference pixels to the world unit: the three buttons span about four units above the car.
    canvas.transform().localScale(glm::vec3(0.01f));
    auto& group = canvas.gameObject().AddComponent<engine::CanvasGroup>();
    WorldStats& stats = canvas.gameObject().AddComponent<WorldStats>();
    // The outer cells reach from -210 to 210, or 420 pixels, which the 0.01 scale turns into 4.2
    // world units.
    WorldStatItem& atk = BuildWorldStatItem("ATK", canvas.rectTransform(), {-150.0f, 0.0f});
    WorldStatItem& aspd = BuildWorldStatItem("ASPD", canvas.rectTransform(), {0.0f, 0.0f});
    WorldStatItem& hp = BuildWorldStatItem("HP", canvas.rectTransform(), {150.0f, 0.0f});
    stats.SetItems(atk, aspd, hp);
    std::vector<std::shared_ptr<const engine::Sprite>> icons;
    // Six icons go in although there are three buttons, and the order is not that of the buttons:
    // ASPD is the second button but the fourth icon. Keep the order when adding to the list.
    for (const char* icon : {"StatIcon_ATK", "StatIcon_HP", "StatIcon_HPRecovery", "StatIcon_ASPD",
                             "StatIcon_CritChance", "StatIcon_CritDamage"}) {
        icons.push_back(engine::Sprite::Create(icon, engine::Color::white));
    }
    stats.SetStatIcons(std::move(icons));
    stats.SetCanvas(canvas, group);
    // Setup 0 is the one showing at first. The canvases of setups 1 and 2 are built in full but
    // start inactive.
    canvas.gameObject().SetActive(setup == 0);
    return stats;
}

// The seats of the three camera setups: the player in the middle, companions around; the close setup (1)
// draws them in.
struct SeatLayout {
    glm::vec3 player;
    std::array<glm::vec3, CharacterSetup::CompanionSeats> companions;
};
// The row is the setup number and the place within a row is the seat number, so reordering entries
// moves companions between seats. Seats 0 to 3 form mirrored left and right pairs and seat 4 lies
// on the centre line. For example, seat 0 moves from x -1.5 in setup 0 to -1.1 in setup 1.
constexpr std::array<SeatLayout, 3> SeatLayouts{{
    {{0.0f, 1.2f, 0.0f},
     {{{-1.5f, 1.2f, -1.0f},
       {1.5f, 1.2f, -1.0f},
       {-1.5f, 1.2f, 1.0f},
       {1.5f, 1.2f, 1.0f},
       {0.0f, 1.2f, 1.6f}}}},
    {{0.0f, 1.2f, 0.3f},
     {{{-1.1f, 1.2f, -0.8f},
       {1.1f, 1.2f, -0.8f},
       {-1.1f, 1.2f, 0.9f},
       {1.1f, 1.2f, 0.9f},
       {0.0f, 1.2f, 1.4f}}}},
    {{0.0f, 1.2f, -0.2f},
     {{{-1.6f, 1.2f, -1.2f},
       {1.6f, 1.2f, -1.2f},
       {-1.6f, 1.2f, 0.8f},
       {1.6f, 1.2f, 0.8f},
       {0.0f, 1.2f, 1.8f}}}},
}};

// Every position set here is local to the car or to a setup node under it, so seats, enemy places
// and stat panels travel with the car.
engine::GameObject& BuildCar() {
    engine::GameObject& root = engine::GameObject::Create(std::string(FighterNames::Car));
    Car& car = root.AddComponent<Car>();
    auto& engineSound = root.AddComponent<engine::AudioSource>(nullptr, false);
    car.SetAudioSource(engineSound);

    // Enemies stand behind the car in rows of four, 2.5 apart; the boss straight behind.
    engine::GameObject& enemyPos = engine::GameObject::Create("EnemyPos", &root.transform());
    // The first place of the grid. Steps of 2.5 from -3.75 give x values of -3.75, -1.25, 1.25 and
    // 3.75, so a row of four is centred on the car. A second row, one step of -2.5 further back,
    // lies at z -8.5. Changing the spacing or the row length means changing this start as well.
    enemyPos.transform().localPosition(glm::vec3(-3.75f, 0.0f, -6.0f));
    engine::GameObject& bossPos = engine::GameObject::Create("EnemyBossPos", &root.transform());
    bossPos.transform().localPosition(glm::vec3(0.0f, 0.0f, -8.0f));
    car.SetEnemyPlaces(enemyPos.transform(), bossPos.transform(), glm::vec3(2.5f, 0.0f, -2.5f));

    std::vector<CharacterSetup> setups;
    // The setups are built in table order, so an index into the car's list matches the row in
    // SeatLayouts and the number in the object names.
    for (std::size_t s = 0; s < SeatLayouts.size(); ++s) {
        engine::GameObject& seats =
            engine::GameObject::Create("Setup" + std::to_string(s), &root.transform());
        CharacterSetup setup;
        engine::GameObject& playerSeat = engine::GameObject::Create("PlayerPos", &seats.transform());
        playerSeat.transform().localPosition(SeatLayouts[s].player);
        setup.PlayerPos = playerSeat.transform();
        // Seat k of the setup takes its position from entry k of the row. Both arrays are sized by
        // CompanionSeats, so one bound serves both.
        for (std::size_t k = 0; k < CharacterSetup::CompanionSeats; ++k) {
            engine::GameObject& seat =
                engine::GameObject::Create("Seat" + std::to_string(k), &seats.transform());
            seat.transform().localPosition(SeatLayouts[s].companions[k]);
            setup.CharacterPositions[k] = seat.transform();
        }
        // The setup must have its seats and panel filled in before it is added to the list,
        // because push_back stores a copy.
        setup.WorldStats = BuildWorldStats(static_cast<int>(s), root.transform());
        setups.push_back(setup);
    }
    car.SetSetups(std::move(setups));
    return root;
}

engine::GameObject& BuildSquad() {
    engine::GameObject& root = engine::GameObject::Create(std::string(FighterNames::Squad));
    root.AddComponent<CharacterSquad>();
    return root;
}

}  // namespace

// The one place that forms the config path. A template named X loads from Configs/Characters/X, so
// renaming a fighter template means moving its config too.
std::string CharacterDataPath(std::string_view templateName) {
    return "Configs/Characters/" + std::string(templateName);
}

// Built once, on the first call, and then shared by every fighter made here. It is handed out as
// const because a change would reach all of them.
std::shared_ptr<const engine::AnimatorController> FighterAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Fighter";
        c->AddParameter("Shoot", engine::AnimatorParameterType::Trigger);
        c->AddParameter("WeaponSwap", engine::AnimatorParameterType::Trigger);
        c->AddParameter("UseSkill", engine::AnimatorParameterType::Trigger);
        c->AddParameter("CurrentWeapon", engine::AnimatorParameterType::Float);
        c->AddParameter("Crouch", engine::AnimatorParameterType::Bool);
        engine::AnimatorLayer& layer = c->AddLayer("Base Layer");
        // Idle is the hub: the swap and skill states are entered from it, and all three timed
        // states return to it.
        layer.defaultState = "Idle";
        layer.AddState("Idle", 1.0f).loop = true;
        layer.AddState("Weapon Swap", 0.3f);
        layer.AddState("Use Skill", 0.3f);
        // Swaps start from the idle pose only, so a swap never cuts a shot before its event.
        layer.AddState("Weapon Shoot Blend Tree", ShootStateLength)
            .AddEvent(std::string(CharacterWeaponArsenal::ShootEvent), ShotEventTime);
        // Each trigger is paired with one state by name, so a misspelt parameter or state name
        // would not be caught by the compiler.
        layer.AddTransition("Idle", "Weapon Swap").When(engine::AnimatorConditionMode::If, "WeaponSwap");
        layer.AddTransition("Idle", "Use Skill").When(engine::AnimatorConditionMode::If, "UseSkill");
        // These returns carry no condition; exit time alone ends the state. No transition leads
        // into the shoot state, so it has to be entered directly through Animator::Play, and its
        // event then marks the moment of the shot.
        layer.AddTransition("Weapon Swap", "Idle").hasExitTime = true;
        layer.AddTransition("Use Skill", "Idle").hasExitTime = true;
        layer.AddTransition("Weapon Shoot Blend Tree", "Idle").hasExitTime = true;
        return c;
    }();
    return controller;
}

// Only hands over functions; a template's objects come into being when its function is called. The
// lambdas capture nothing, so they stay valid after this call returns.
void RegisterFighterContent(engine::Runtime& runtime) {
    runtime.RegisterTemplate(std::string(FighterNames::Player),
                             []() -> engine::GameObject& { return BuildPlayer(); });
    // The name appears twice on purpose: once as the key for the runtime and once for the builder,
    // which uses it for the root object and the config path. The two must stay the same.
    runtime.RegisterTemplate(std::string(FighterNames::BulletCompanion), []() -> engine::GameObject& {
        return BuildCompanion<BulletShootingCharacter>(FighterNames::BulletCompanion, WeaponType::Rifle,
                                                       "Companion Rifle");
    });
    runtime.RegisterTemplate(std::string(FighterNames::RocketCompanion), []() -> engine::GameObject& {
        return BuildCompanion<RocketShootingCharacter>(FighterNames::RocketCompanion, WeaponType::RPG,
                                                       "Companion RPG");
    });
    runtime.RegisterTemplate(std::string(FighterNames::DynamiteSkill), []() -> engine::GameObject& {
        return BuildSkill<DynamiteSkill>(FighterNames::DynamiteSkill);
    });
    runtime.RegisterTemplate(std::string(FighterNames::GrenadeSkill), []() -> engine::GameObject& {
        return BuildSkill<GrenadeSkill>(FighterNames::GrenadeSkill);
    });
    runtime.RegisterTemplate(std::string(FighterNames::SecondGunSkill), []() -> engine::GameObject& {
        return BuildSkill<SecondGunSkill>(FighterNames::SecondGunSkill);
    });
    runtime.RegisterTemplate(std::string(FighterNames::RifleSkill), []() -> engine::GameObject& {
        return BuildSkill<RifleSkill>(FighterNames::RifleSkill);
    });
    runtime.RegisterTemplate(std::string(FighterNames::M16Skill), []() -> engine::GameObject& {
        return BuildSkill<M16Skill>(FighterNames::M16Skill);
    });
    runtime.RegisterTemplate(std::string(FighterNames::RPGSkill), []() -> engine::GameObject& {
        return BuildSkill<RPGSkill>(FighterNames::RPGSkill);
    });
    runtime.RegisterTemplate(std::string(FighterNames::Car),
                             []() -> engine::GameObject& { return BuildCar(); });
    runtime.RegisterTemplate(std::string(FighterNames::Squad),
                             []() -> engine::GameObject& { return BuildSquad(); });
}

}  // namespace Vexmoor
