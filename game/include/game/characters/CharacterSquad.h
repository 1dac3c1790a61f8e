#pragma once
// The fighters on the car: the player character (seat 5) and up to five companions (seats 0 to 4). The squad
// creates and seats them by the chosen camera setup, loads their stats, wires the equipment records to the
// player (weapon, shield, stat modifiers), to the quest tracker and to the analytics reports, and runs the
// per-frame targeting and firing. It lives for the whole process; the car is made with the first level.
//
// Targets are weak: an enemy destroyed between frames is simply no longer found. The enemy list is walked
// over a snapshot, so a kill during the walk cannot change it under the squad.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/character_stats/CharacterStats.h"
#include "game/characters/ICombatLevel.h"
#include "game/characters/PlayerCharacter.h"
#include "game/characters/ShootingCharacter.h"
#include "game/characters/equip/SquadEquipment.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/GameConfig.h"
#include "game/configs/equip/EquipItemData.h"

namespace Vexmoor {

class Car;
class Enemy;
class MainUI;
class PlayerQuests;
class ProjectileManager;
class SaveService;

class CharacterSquad : public engine::Component {
public:
    static constexpr int SeatCount = 6;
    static constexpr int PlayerSeat = 5;
    static constexpr int CompanionSeats = 5;
    // A fighter fires only when its weapon points less than this many degrees (ground plane) from the target.
    static constexpr float AimToleranceDegrees = 5.0f;

    // Every level's set-up. The first call creates the player from the provider's player template on the car,
    // gives it the in-level display's health bar, seats it, loads the stats, gives it the first weapon of the
    // weapon database and wires quests, equipment and modifiers; later calls hang the car under the new level
    // and put every fighter back at its seat. Both end with SetCameraSettings. LoadEquipItems must have run.
    void Init(Car& car, std::shared_ptr<const AssetProvider> assetProvider,
              ProjectileManager& projectileManager, std::shared_ptr<const GameConfig> config, MainUI& ui,
              ICombatLevel& level);
    // Makes the car's transform a child of `newParent` (nullptr: the scene root), keeping its world pose.
    void SetSquadParent(engine::Transform* newParent);
    // Each seated fighter gets the stats saved under its CharacterData name, or fresh ones.
    void LoadCharacters();
    // Seats every fighter at the seats of the camera setup "CameraSetupID", crouches the player as the setup
    // says, points the current virtual camera at the car with the setup's offset and rotation and switches
    // the car's world stat buttons.
    void SetCameraSettings();
    // Fills the screens with the squad's records, in this order: the summon panel, the weapon and armour
    // inventories, the skills and companions panels (each with its enhance button), the stat list and the
    // in-level display's camera switch. A screen that the game canvas does not hold is skipped with a
    // warning; the in-level display is required.
    void InitUI(std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui);

    // Creates the companion of `data` in seat `posID` (0 to 4) with its own attack and attack speed plus a
    // flat attack bonus of the player's power times its level row's EquippedEffect percent; the bonus follows
    // the record's level while the companion lives.
    ShootingCharacter& AddCharacter(const CompanionItemData& data, int posID, EquipItemSaveData& save);
    // Empties seat `slot` (0 to 4) and, with companion data, seats that companion there.
    void SetCharacter(const EquipItemData* data, std::shared_ptr<const AssetProvider> assetProvider,
                      EquipItemSaveData& save, int slot);
    // Destroys the companion in seat `posID` (0 to 4), if any; its record's bonus listener goes with it.
    void RemoveCharacterFromPos(int posID);

    // The per-frame step with the level's current enemies.
    void UpdateSquad(const std::vector<engine::Handle<Enemy>>& enemies);
    // The live enemy with the least world z (the first of equal ones); empty when none qualifies.
    static engine::Handle<Enemy> GetClosestEnemy(const std::vector<engine::Handle<Enemy>>& enemies);

    void SetQuestEvents();
    void SetEquipEvents();
    void SetModifierEvents();

    // ---- equipment records ----
    void LoadEquipItems(std::shared_ptr<const AssetProvider> assetProvider);
    std::vector<EquipItemSaveData>& GetSaveData(EquipItemType type) { return _equipment.GetSaveData(type); }
    // The summon; then a running summon quest gets the kind's summon counter as its progress.
    SummonResult RandomAndUnlockEquipItems(EquipItemType type, int amount,
                                           const AssetProvider& assetProvider);
    std::vector<EnhanceData> EnhanceAllItems(EquipItemType type, const AssetProvider& assetProvider) {
        return _equipment.EnhanceAllItems(type, assetProvider);
    }
    static void RecursiveEnhance(EquipItemSaveData& saveData, const EquipItemData& itemData, int& toLevel) {
        SquadEquipment::RecursiveEnhance(saveData, itemData, toLevel);
    }
    SquadEquipment& Equipment() noexcept { return _equipment; }

    // The six seats in order, empty seats included.
    std::vector<engine::Handle<ShootingCharacter>> Characters() const;
    PlayerCharacter* Player() const noexcept { return _player.Get(); }
    Car* GetCar() const noexcept { return _car.Get(); }
    void SetCar(engine::Handle<Car> car) noexcept { _car = car; }
    PlayerQuests* Quests() const noexcept { return _playerQuests.Get(); }

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct CompanionBonus {
        EquipItemSaveData* record = nullptr;
        engine::EventToken token{};
    };

    void SeatPlayer(MainUI& ui);
    // The percent of an item's level row: the row of the record's level (the last row past the end).
    static const EquipLevelData* RowOf(const EquipItemData& item, int level);
    void SetItemModifier(EquipItemType kind, const EquipItemData& item, const EquipItemSaveData& record);
    // The quest tracker's running quest when it is of `type`.
    const QuestData* RunningQuest(QuestType type) const;
    void FeedSummonQuest();

    std::array<engine::Handle<ShootingCharacter>, SeatCount> _characters{};
    engine::Handle<PlayerCharacter> _player;
    engine::Handle<Car> _car;
    engine::Handle<ProjectileManager> _projectileManager;
    SquadEquipment _equipment;
    engine::Handle<PlayerQuests> _playerQuests;
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<const GameConfig> _gameConfig;
    std::array<CompanionBonus, CompanionSeats> _companionBonuses{};
    std::vector<engine::Handle<Enemy>> _enemySnapshot;
};

}  // namespace Vexmoor
