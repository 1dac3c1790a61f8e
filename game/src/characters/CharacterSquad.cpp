/*
 * Runs the player and up to five companions who ride on a car: it seats them, gives them stats,
 * lets them aim and fire each frame, and ties equipment, quests and menus to those stats. The
 * first Init builds all this, while later calls keep the fighters and move them to the new level.
 * Equipment records drive the rest: OnEquip swaps gear, and OnSaveUpdated turns a record's level
 * into a stat modifier keyed by the record's address. Init attaches these listeners to the records
 * that exist at that moment, so the equipment has to be loaded before it.
 */
#include "game/characters/CharacterSquad.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "clients/EventParameters.h"
#include "engine/base/Geometry.h"
#include "engine/core/Template.h"
#include "engine/platform/Log.h"
#include "game/characters/CompanionCharacters.h"
#include "game/common/helpers/AppMetricaReport.h"
#include "game/common/helpers/Utils.h"
#include "game/configs/ConstNames.h"
#include "game/core/PrefsSaver.h"
#include "game/core/Templates.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/enemy/Enemy.h"
#include "game/level/Car.h"
#include "game/projectiles/ProjectileManager.h"
#include "game/ui/HealthBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "game/ui/summon/SummonResultPanel.h"

namespace Vexmoor {

namespace {

using Dulm::CharacterStats::CharacterStat;
using Dulm::CharacterStats::StatModType;
using Stats = Dulm::CharacterStats::CharacterStats;

// A gameplay event with one integer parameter.
void ReportIndexEvent(const char* eventName, const char* key, int index) {
    clients::EventParameters parameters;
    parameters.Add(key, index);
    ReportToAppMetrica(eventName, parameters);
}

void RequireCompanionSeat(int posID) {
    // Callers cast the seat to an unsigned index right after this check; a negative seat would
    // otherwise become a huge index.
    if (posID < 0 || posID >= CharacterSquad::CompanionSeats) {
        throw std::out_of_range("companion seat " + std::to_string(posID) + " outside 0..4");
    }
}

std::shared_ptr<const ItemEquipDatabase> Database(const AssetProvider& provider, EquipItemType kind) {
    // Weapons are the fallback, so a new kind of item without its own case would silently get the
    // weapon database.
    switch (kind) {
        case EquipItemType::Shield:
            return provider.ShieldEquipDatabase.Get();
        case EquipItemType::Arsenal:
            return provider.SkillsEquipDatabase.Get();
        case EquipItemType::Companion:
            return provider.CompanionsEquipDatabase.Get();
        default:
            return provider.WeaponEquipDatabase.Get();
    }
}

}  // namespace

// ---- set-up ----

void CharacterSquad::Init(Car& car, std::shared_ptr<const AssetProvider> assetProvider,
                          ProjectileManager& projectileManager, std::shared_ptr<const GameConfig> config,
                          MainUI& ui, ICombatLevel& level) {
    // Checked before the first assignment, so a rejected call leaves the squad as it was.
    if (!assetProvider || !config)
        throw std::invalid_argument("CharacterSquad::Init needs the provider and config");
    _gameConfig = std::move(config);
    _assetProvider = std::move(assetProvider);
    _car = car;
    _projectileManager = projectileManager;
    // A living player marks a repeated call. The fighters hang under the car, so moving the car
    // brings them along. The events are not attached again, because a second set of listeners
    // would report each equip twice.
    if (_player.IsValid()) {
        SetSquadParent(&level.LevelTransform());
        for (const auto& seat : _characters)
            if (ShootingCharacter* fighter = seat.Get())
                fighter->SetToDefaultPos();
    } else {
        // The order matters: SeatPlayer fills the seat that LoadCharacters gives stats to, and the
        // event set-up further down reads those stats. The first weapon in the database is only a
        // default, which SetEquipEvents replaces when a record is marked as equipped.
        SeatPlayer(ui);
        LoadCharacters();
        const std::shared_ptr<const ItemEquipDatabase> weapons = _assetProvider->WeaponEquipDatabase.Get();
        if (weapons->EquipDatas.empty())
            throw std::logic_error("the weapon database is empty");
        _player->SetWeapon(std::dynamic_pointer_cast<const WeaponEquipData>(weapons->EquipDatas.front()));
        _playerQuests = ui.GetPanel<MainGameplayPanel>().Quests();
        SetQuestEvents();
        SetEquipEvents();
        SetModifierEvents();
        car.Init(*this);
    }
    SetCameraSettings();
}

void CharacterSquad::SeatPlayer(MainUI& ui) {
    Car& car = *_car;
    const engine::Template playerTemplate =
        RequireTemplate(_assetProvider->PlayerPrefab, "AssetProvider.PlayerPrefab");
    PlayerCharacter& player = engine::Instantiate<PlayerCharacter>(playerTemplate, &car.transform());
    player.transform().localPosition(car.PlayerPosition());
    player.Init(*_projectileManager);
    MainGameplayPanel& display = ui.GetPanel<MainGameplayPanel>();
    player.SetGameplayUI(display);
    player.HealthBar(engine::Handle<Vexmoor::HealthBar>(display.PlayerHealthBar()));
    // Holds only until the end of Init, where SetCameraSettings sets the crouch again from the
    // chosen camera row.
    if (_gameConfig->CurrentCameraSetupID == 1)
        player.EnableCrouch();
    // The player is kept twice: through _player for direct access, and in a seat so that the loops
    // over _characters treat the player like the companions.
    _player = player;
    _characters[PlayerSeat] = engine::Handle<ShootingCharacter>(&player);
}

void CharacterSquad::SetSquadParent(engine::Transform* newParent) {
    // Only the car is moved; the fighters were instantiated under its transform and follow it.
    if (Car* car = _car.Get())
        car->transform().SetParent(newParent, true);
}

void CharacterSquad::LoadCharacters() {
    SaveService& saves = ServiceContainer::Instance().Get<SaveService>();
    for (const auto& seat : _characters) {
        ShootingCharacter* fighter = seat.Get();
        if (fighter == nullptr)
            continue;
        const std::string& name = fighter->CharacterData->Name;
        std::optional<Stats> loaded;
        // The character's name is the key of the save. Without a save the fighter starts from the
        // default stats.
        if (saves.CheckFileExists(name))
            loaded = saves.LoadCharacterStats<Stats>(name);
        // The loaded stats are copied into shared ownership through the copy constructor, which
        // rebuilds StatList for the new object; a raw copy of the pointers would lead back into
        // `loaded`.
        fighter->SetStats(loaded ? std::make_shared<Stats>(*loaded) : std::make_shared<Stats>());
    }
}

void CharacterSquad::SetCameraSettings() {
    Car* car = _car.Get();
    if (car == nullptr || !_gameConfig)
        return;
    if (_gameConfig->CameraSetups.empty())
        throw std::logic_error("the game configuration has no camera setups");
    // The stored choice may not fit the current configuration. With three setups, a stored 5 or -1
    // falls back to setup 0, and the corrected index is also what the car receives at the end.
    int setup = PrefsSaver::CameraSetupID();
    if (setup < 0 || static_cast<std::size_t>(setup) >= _gameConfig->CameraSetups.size())
        setup = 0;
    const CameraSetup& row = _gameConfig->CameraSetups[static_cast<std::size_t>(setup)];
    for (int k = 0; k < CompanionSeats; ++k) {
        if (ShootingCharacter* fighter = _characters[static_cast<std::size_t>(k)].Get()) {
            fighter->transform().localPosition(car->GetCharacterPosition(k));
        }
    }
    // The player is placed apart from the companions because the car has a separate position for
    // the player, and because the camera row decides only the player's crouch.
    if (PlayerCharacter* player = _player.Get()) {
        player->transform().localPosition(car->PlayerPosition());
        if (row.IsPlayerCrouching) {
            player->EnableCrouch();
        } else {
            player->DisableCrouch();
        }
    }
    ServiceContainer& services = ServiceContainer::Instance();
    // The camera is optional: without the service or a current camera, the fighters are still
    // placed and the car still switches its stats display.
    if (services.Has<CameraService>()) {
        if (engine::VirtualCamera* camera = services.Get<CameraService>().CurrentVirtualCamera()) {
            camera->follow(car->transform());
            camera->followOffset(row.CameraOffset);
            camera->trackedObjectOffset(row.CameraRotation);
            camera->transform().eulerAngles(row.CameraRotation);
        }
    }
    car->SwitchWorldStats(setup);
}

namespace {
// Runs `fill` with the panel registered under TPanel. A screen that the game canvas does not hold (yet) is
// skipped with a warning, so that the squad's other screens are still filled.
template <class TPanel, class F>
void FillPanel(MainUI& ui, const char* what, F&& fill) {
    TPanel* panel = nullptr;
    // Only the lookup is guarded. An out_of_range thrown by `fill` itself is not mistaken for a
    // missing panel and reaches the caller.
    try {
        panel = &ui.GetPanel<TPanel>();
    } catch (const std::out_of_range&) {
        engine::Log::Warning(std::string("CharacterSquad.InitUI: the game canvas has no ") + what);
        return;
    }
    fill(*panel);
}
}  // namespace

void CharacterSquad::InitUI(std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui) {
    if (!assetProvider)
        throw std::invalid_argument("CharacterSquad::InitUI needs the asset provider");
    _assetProvider = assetProvider;
    // The player must already be seated and have stats, so InitUI belongs after Init; the skills
    // and stats panels are filled from the player.
    PlayerCharacter& player = *_player;
    FillPanel<SummonPanel>(ui, "summon panel", [&](SummonPanel& summon) {
        // Stays empty when the result panel is missing, and the summon panel is initialised with
        // the empty handle all the same.
        engine::Handle<SummonResultPanel> results;
        FillPanel<SummonResultPanel>(ui, "summon result panel",
                                     [&](SummonResultPanel& panel) { results = panel; });
        summon.Init(results, assetProvider, engine::Handle<CharacterSquad>(this));
    });
    FillPanel<PlayerWeaponsEquipPanel>(ui, "weapon inventory", [&](PlayerWeaponsEquipPanel& weapons) {
        weapons.InitGearItems(assetProvider->WeaponEquipDatabase.Get(), assetProvider,
                              GetSaveData(EquipItemType::Weapon), ConstNames::Weapons);
        weapons.InitEnhanceButton(EquipItemType::Weapon, *this, ui, assetProvider);
    });
    FillPanel<PlayerShieldsEquipPanel>(ui, "armour inventory", [&](PlayerShieldsEquipPanel& shields) {
        shields.InitGearItems(assetProvider->ShieldEquipDatabase.Get(), assetProvider,
                              GetSaveData(EquipItemType::Shield), ConstNames::Shield);
        shields.InitEnhanceButton(EquipItemType::Shield, *this, ui, assetProvider);
    });
    FillPanel<PlayerSkillsPanel>(ui, "skills panel", [&](PlayerSkillsPanel& skills) {
        skills.InitSkillItems(assetProvider->SkillsEquipDatabase.Get(), assetProvider,
                              GetSaveData(EquipItemType::Arsenal), ConstNames::Skills, ui, player.Skills(),
                              *this);
        skills.InitEnhanceButton(EquipItemType::Arsenal, *this, ui, assetProvider);
    });
    FillPanel<CompanionsPanel>(ui, "companions panel", [&](CompanionsPanel& companions) {
        companions.InitCompanionsItems(assetProvider->CompanionsEquipDatabase.Get(), assetProvider,
                                       GetSaveData(EquipItemType::Companion), ConstNames::Companions, ui,
                                       engine::Handle<CharacterSquad>(this));
        companions.InitEnhanceButton(EquipItemType::Companion, *this, ui, assetProvider);
    });
    FillPanel<PlayerStatsPanel>(ui, "stat list", [&](PlayerStatsPanel& stats) {
        stats.InitStatsPanel(player.SharedStats(), assetProvider, player);
    });
    // This lookup is not wrapped in FillPanel, so a missing gameplay panel raises an exception
    // here instead of a warning.
    ui.GetPanel<MainGameplayPanel>().InitCameraSwitch(*this);
}

// ---- companions ----

const EquipLevelData* CharacterSquad::RowOf(const EquipItemData& item, int level) {
    // A level without a row of its own, such as one past the end of the table, uses the last row.
    // The result is null when the last level has no row either, so callers have to test it.
    if (const EquipLevelData* row = item.LevelRow(level))
        return row;
    return item.LevelRow(item.LastLevel());
}

ShootingCharacter& CharacterSquad::AddCharacter(const CompanionItemData& data, int posID,
                                                EquipItemSaveData& save) {
    // The seat is not emptied here; SetCharacter does that first. `data` and `save` are kept by
    // address in the listener below, so both must outlive the companion.
    RequireCompanionSeat(posID);
    Car& car = *_car;
    PlayerCharacter& player = *_player;
    const engine::Template companionTemplate =
        RequireTemplate(data.CompanionPrefab, "CompanionItemData.CompanionPrefab");
    ShootingCharacter& companion =
        engine::Instantiate<ShootingCharacter>(companionTemplate, &car.transform());
    companion.transform().localPosition(car.GetCharacterPosition(posID));
    companion.Init(*_projectileManager);

    auto stats = std::make_shared<Stats>();
    stats->AttackDamage.BaseValue(data.AttackDamage);
    stats->AttackSpeed.BaseValue(data.AttackSpeed);

    // The companion's share of the player's power, by the record's level row.
    const auto companionBonus = [](const CompanionItemData& item, const EquipItemSaveData& record,
                                   float power) {
        // Subtracting 1 turns the multiplier into a plain share: with a multiplier of 1.5 and a
        // player power of 200 the companion gains 100 attack. Without a level row the effect
        // counts as 0.
        const EquipLevelData* row = RowOf(item, record.ItemLevel);
        const float effect = row != nullptr ? row->EquippedEffect : 0.0f;
        const float share = Utils::GetMultiplierFromPercent(effect) - 1.0f;
        return power * share;
    };
    const float power = player.CharacterStats().CalculatePower();
    // The record's address is the modifier's source. The listener below passes its record in the
    // same way, so a level-up replaces this bonus instead of adding a second one.
    stats->AddModifier(StatType::ATK, companionBonus(data, save, power), StatModType::Flat, &save);

    // The bonus follows the record's level, from the player's last computed power, while the companion lives.
    const std::weak_ptr<Stats> weakStats = stats;
    const engine::Handle<PlayerCharacter> playerHandle = player;
    const CompanionItemData* item = &data;
    CompanionBonus& bonus = _companionBonuses[static_cast<std::size_t>(posID)];
    // Drops the subscription still held for this seat before its token is overwritten; after that
    // it could no longer be removed.
    if (bonus.record != nullptr)
        bonus.record->OnSaveUpdated.Remove(bonus.token);
    bonus.record = &save;
    bonus.token = save.OnSaveUpdated.Add(
        companion.Lifetime(), [weakStats, playerHandle, item, companionBonus](EquipItemSaveData& record) {
            // The listener holds the stats weakly and the player by handle, so it keeps neither
            // alive and does nothing once either is gone.
            const std::shared_ptr<Stats> s = weakStats.lock();
            const PlayerCharacter* p = playerHandle.Get();
            if (!s || p == nullptr || !p->HasStats())
                return;
            s->AddModifier(StatType::ATK, companionBonus(*item, record, p->CharacterStats().Power()),
                           StatModType::Flat, &record);
        });

    companion.SetStats(stats);
    _characters[static_cast<std::size_t>(posID)] = companion;
    // Companions in the first two seats crouch; the others keep the pose their template gives
    // them.
    if (posID == 0 || posID == 1)
        companion.EnableCrouch();
    return companion;
}

void CharacterSquad::SetCharacter(const EquipItemData* data,
                                  std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData& save,
                                  int slot) {
    (void)assetProvider;
    engine::Log::Debug("SetCharacter slot " + std::to_string(slot));
    RequireCompanionSeat(slot);
    // The seat is emptied whatever `data` is. A null pointer or an item that is not a companion
    // fails the cast below, so such a call simply clears the seat.
    RemoveCharacterFromPos(slot);
    if (const auto* companion = dynamic_cast<const CompanionItemData*>(data))
        AddCharacter(*companion, slot, save);
}

void CharacterSquad::RemoveCharacterFromPos(int posID) {
    RequireCompanionSeat(posID);
    CompanionBonus& bonus = _companionBonuses[static_cast<std::size_t>(posID)];
    // The record lives on after the companion, so its listener is removed by token before the
    // fighter is destroyed. On an empty seat there is nothing to remove and only the fields are
    // reset.
    if (bonus.record != nullptr)
        bonus.record->OnSaveUpdated.Remove(bonus.token);
    bonus = CompanionBonus{};
    engine::Handle<ShootingCharacter>& seat = _characters[static_cast<std::size_t>(posID)];
    if (ShootingCharacter* fighter = seat.Get())
        engine::Destroy(fighter->gameObject());
    seat.Reset();
}

std::vector<engine::Handle<ShootingCharacter>> CharacterSquad::Characters() const {
    // Empty seats are included, so an index in the result is still the seat number.
    return std::vector<engine::Handle<ShootingCharacter>>(_characters.begin(), _characters.end());
}

// ---- per frame ----

engine::Handle<Enemy> CharacterSquad::GetClosestEnemy(const std::vector<engine::Handle<Enemy>>& enemies) {
    const Enemy* best = nullptr;
    engine::Handle<Enemy> found;
    float bestZ = std::numeric_limits<float>::infinity();
    for (const engine::Handle<Enemy>& handle : enemies) {
        const Enemy* enemy = handle.Get();
        if (enemy == nullptr || enemy->Health() <= 0.0f)
            continue;
        // Closest means the smallest world z, not the shortest distance. With living enemies at z
        // 12 and 9 and a dead one at 7, the one at 9 is chosen. On a tie the earlier entry wins,
        // and without a living enemy the handle stays empty.
        const float z = enemy->transform().position().z;
        if (best == nullptr || z < bestZ) {
            best = enemy;
            bestZ = z;
            found = handle;
        }
    }
    return found;
}

void CharacterSquad::UpdateSquad(const std::vector<engine::Handle<Enemy>>& enemies) {
    PlayerCharacter* player = _player.Get();
    if (player == nullptr)
        return;
    // The loop works on its own copy, since an attack may lead to changes in the caller's list
    // while fighters are still being handled. The member keeps its capacity between frames.
    _enemySnapshot.assign(enemies.begin(), enemies.end());
    for (const auto& seat : _characters) {
        ShootingCharacter* fighter = seat.Get();
        if (fighter == nullptr)
            continue;
        if (fighter->IsAttackReady()) {
            // With the player dead, the first fighter who is ready ends the whole update,
            // UpdatePlayer included.
            if (!player->IsAlive())
                return;
            // Searched anew for each fighter, so an enemy that an earlier fighter has just killed
            // is not targeted again in the same frame.
            const engine::Handle<Enemy> target = GetClosestEnemy(_enemySnapshot);
            const Enemy* enemy = target.Get();
            if (enemy == nullptr)
                continue;
            fighter->SetCurrentEnemyTarget(target);
            fighter->UpdateAim();
            const CharacterWeapon* weapon = fighter->Arsenal().CurrentWeapon();
            // Aim is measured from the weapon when there is one, because its direction can differ
            // from the body's; otherwise the fighter's own transform serves.
            const engine::Transform& aimFrom = weapon != nullptr ? weapon->transform() : fighter->transform();
            const glm::vec3 targetPosition = enemy->transform().position();
            // Height is removed from both vectors, so the angle compares headings only and a
            // target above or below the weapon can still be hit.
            glm::vec3 forward = aimFrom.forward();
            forward.y = 0.0f;
            glm::vec3 toTarget = targetPosition - aimFrom.position();
            toTarget.y = 0.0f;
            const float angle = engine::geo::Angle(forward, toTarget);
            // Unlike the angle, the range is measured from the fighter rather than the weapon, and
            // includes the height difference.
            const float distance = engine::geo::Distance(fighter->transform().position(), targetPosition);
            // Both limits are strict. A fighter who misses either one has not attacked, and gets
            // another try on a later frame with the target chosen afresh.
            if (angle < AimToleranceDegrees && distance < fighter->CharacterData->AttackRange)
                fighter->Attack(target);
        } else if (player->IsAlive()) {
            fighter->UpdateAttackTime();
        }
    }
    player->UpdatePlayer();
}

// ---- wiring ----

const QuestData* CharacterSquad::RunningQuest(QuestType type) const {
    // Gives null when there is no quest list, no current quest or one of another type. The
    // callers' dynamic_cast passes null through, so they need a single test.
    const PlayerQuests* quests = _playerQuests.Get();
    const QuestData* quest = quests != nullptr ? quests->CurrentQuest() : nullptr;
    return quest != nullptr && quest->QuestType == type ? quest : nullptr;
}

void CharacterSquad::FeedSummonQuest() {
    const auto* quest = dynamic_cast<const SummonQuestData*>(RunningQuest(QuestType::summon));
    if (quest == nullptr)
        return;
    // An empty optional means there is no count for this type and leaves the progress alone; a
    // count of 0 is still passed on.
    if (const std::optional<int> count = SquadEquipment::SummonedCount(quest->SummonType)) {
        _playerQuests->UpdateProgress(*count);
    }
}

void CharacterSquad::SetQuestEvents() {
    PlayerQuests* quests = _playerQuests.Get();
    // Without a current quest at this moment no listener is attached at all, so quests that appear
    // later are not fed from here.
    if (quests == nullptr || quests->CurrentQuest() == nullptr)
        return;
    quests->OnNewQuest.Add(Lifetime(), [this] { FeedSummonQuest(); });
    Stats& stats = _player->CharacterStats();
    for (std::size_t k = 0; k < stats.StatList.size(); ++k) {
        // Relies on StatList being in the order of the StatType values. If the two drift apart,
        // levelling one stat would advance the quest of another.
        const auto type = static_cast<StatType>(k);
        const auto feed = [this, type](int level) {
            const auto* quest = dynamic_cast<const StatQuestData*>(RunningQuest(QuestType::enhanceStat));
            if (quest != nullptr && quest->StatType == type)
                _playerQuests->UpdateProgress(level);
        };
        // A new quest is fed the present level at once. If attack is already at level 12 when an
        // attack quest begins, the quest learns of the 12 without waiting for another upgrade.
        quests->OnNewQuest.Add(Lifetime(), [this, feed, type] {
            if (const PlayerCharacter* player = _player.Get(); player != nullptr && player->HasStats()) {
                feed(player->CharacterStats().GetStat(type).StatLevel());
            }
        });
        // Listens on the stats object the player has now. A different object given to the player
        // later would raise its events without reaching these quests.
        stats.StatList[k]->OnStatLevelChanged.Add(Lifetime(),
                                                  [feed](CharacterStat& stat) { feed(stat.StatLevel()); });
    }
}

void CharacterSquad::SetEquipEvents() {
    PlayerCharacter& player = *_player;
    const std::shared_ptr<const ItemEquipDatabase> weapons = _assetProvider->WeaponEquipDatabase.Get();
    std::vector<EquipItemSaveData>& weaponRecords = _equipment.GetSaveData(EquipItemType::Weapon);
    // Records and database entries belong together by index, so the loop stops at the shorter of
    // the two.
    for (std::size_t i = 0; i < weaponRecords.size() && i < weapons->EquipDatas.size(); ++i) {
        const auto weapon = std::dynamic_pointer_cast<const WeaponEquipData>(weapons->EquipDatas[i]);
        const int index = static_cast<int>(i);
        weaponRecords[i].OnEquip.Add(Lifetime(), [this, weapon, index](EquipItemSaveData&) {
            if (PlayerCharacter* p = _player.Get(); p != nullptr && weapon)
                p->SetWeapon(weapon);
            ReportIndexEvent("WeaponEquiped", "weaponID", index);
        });
    }
    // Equipment restored from the records is applied directly rather than through OnEquip, so
    // start-up sends no equip reports. An EquipSlot of -1 means not equipped; if several weapons
    // are marked, the last one wins.
    for (std::size_t i = 0; i < weaponRecords.size() && i < weapons->EquipDatas.size(); ++i) {
        const auto weapon = std::dynamic_pointer_cast<const WeaponEquipData>(weapons->EquipDatas[i]);
        if (weaponRecords[i].EquipSlot != -1 && weapon)
            player.SetWeapon(weapon);
    }

    std::vector<EquipItemSaveData>& shieldRecords = _equipment.GetSaveData(EquipItemType::Shield);
    // Starts from no shield, so the player has one only if a record below is marked as equipped.
    player.SetShield(-1);
    for (std::size_t i = 0; i < shieldRecords.size(); ++i) {
        const int index = static_cast<int>(i);
        shieldRecords[i].OnEquip.Add(Lifetime(), [this, index](EquipItemSaveData&) {
            if (PlayerCharacter* p = _player.Get())
                p->SetShield(index);
        });
    }
    for (std::size_t i = 0; i < shieldRecords.size(); ++i) {
        if (shieldRecords[i].EquipSlot != -1)
            player.SetShield(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < shieldRecords.size(); ++i) {
        const int index = static_cast<int>(i);
        // A second listener on the same event, which only reports; it needs no player, unlike the
        // one that changes the shield.
        shieldRecords[i].OnEquip.Add(Lifetime(), [index](EquipItemSaveData&) {
            ReportIndexEvent("ShieldEquiped", "shieldID", index);
        });
    }

    std::vector<EquipItemSaveData>& skillRecords = _equipment.GetSaveData(EquipItemType::Arsenal);
    // Skills and companions are only reported here. Neither list changes the player in this
    // method, unlike weapons and shields.
    for (std::size_t i = 0; i < skillRecords.size(); ++i) {
        const int index = static_cast<int>(i);
        skillRecords[i].OnEquip.Add(
            Lifetime(), [index](EquipItemSaveData&) { ReportIndexEvent("SkillEquiped", "skillID", index); });
    }
    std::vector<EquipItemSaveData>& companionRecords = _equipment.GetSaveData(EquipItemType::Companion);
    for (std::size_t i = 0; i < companionRecords.size(); ++i) {
        const int index = static_cast<int>(i);
        companionRecords[i].OnEquip.Add(Lifetime(), [index](EquipItemSaveData&) {
            ReportIndexEvent("CompanionEquiped", "companionID", index);
        });
    }
}

void CharacterSquad::SetItemModifier(EquipItemType kind, const EquipItemData& item,
                                     const EquipItemSaveData& record) {
    PlayerCharacter* player = _player.Get();
    if (player == nullptr || !player->HasStats())
        return;
    // The level may lie beyond the item's table; RowOf then answers with the last row.
    const EquipLevelData* row = RowOf(item, record.ItemLevel);
    if (row == nullptr)
        return;  // an item without level rows gives nothing
    const bool gear = kind == EquipItemType::Weapon || kind == EquipItemType::Shield;
    // Only weapons and shields switch to the equipped effect. Skills and companions give their
    // owned effect here even when in use; a companion's equipped effect goes into its own attack
    // in AddCharacter.
    const float effect = gear && record.EquipSlot != -1 ? row->EquippedEffect : row->OwnedEffect;
    const StatType stat = kind == EquipItemType::Shield ? StatType::HP : StatType::ATK;
    // PercentAdd expects a multiplier, and the bonuses of adjacent items are summed: 1.1 and 1.2
    // on base 100 give 130, not 132. The record's address is the source, so a new level or equip
    // state replaces the item's earlier bonus.
    player->CharacterStats().AddModifier(stat, Utils::GetMultiplierFromPercent(effect),
                                         StatModType::PercentAdd, &record);
}

void CharacterSquad::SetModifierEvents() {
    for (const EquipItemType kind :
         {EquipItemType::Weapon, EquipItemType::Shield, EquipItemType::Arsenal, EquipItemType::Companion}) {
        const std::shared_ptr<const ItemEquipDatabase> database = Database(*_assetProvider, kind);
        // The records' addresses become modifier sources, so these vectors must not be reordered
        // or reallocated while the stats are in use.
        std::vector<EquipItemSaveData>& records = _equipment.GetSaveData(kind);
        for (std::size_t i = 0; i < records.size() && i < database->EquipDatas.size(); ++i) {
            const EquipItemRef item = database->EquipDatas[i];
            if (!item)
                continue;
            records[i].OnSaveUpdated.Add(Lifetime(), [this, kind, item](EquipItemSaveData& record) {
                SetItemModifier(kind, *item, record);
            });
            // Items already unlocked get their bonus now, and locked ones wait for their first
            // OnSaveUpdated. The listener above does not test IsUnlocked, so raising that event on
            // a locked record grants the bonus too.
            if (records[i].IsUnlocked)
                SetItemModifier(kind, *item, records[i]);
        }
    }
}

// ---- equipment ----

void CharacterSquad::LoadEquipItems(std::shared_ptr<const AssetProvider> assetProvider) {
    if (!assetProvider)
        throw std::invalid_argument("LoadEquipItems needs the asset provider");
    // Kept because Init and InitUI may follow later; each of them replaces it with the provider it
    // is given.
    _assetProvider = assetProvider;
    _equipment.LoadEquipItems(*assetProvider);
}

SummonResult CharacterSquad::RandomAndUnlockEquipItems(EquipItemType type, int amount,
                                                       const AssetProvider& assetProvider) {
    SummonResult result = _equipment.RandomAndUnlockEquipItems(type, amount, assetProvider);
    // Comes after the summon, so that the quest reads the counter once the new items have been
    // drawn.
    FeedSummonQuest();
    return result;
}

void CharacterSquad::OnApplicationFocus(bool hasFocus) {
    // Saves on losing focus only. A mobile system may end an app in the background without another
    // callback, which makes this a last dependable moment to store the equipment.
    if (!hasFocus)
        _equipment.SaveAllEquipItems();
}

}  // namespace Vexmoor
