/*
 * Holds nothing but strings, lists and colours, so reading one from JSON loads no other asset.
 * Each database reference keeps a resource path, and the asset behind it is fetched when Get() is
 * called on that reference. A wrong path therefore passes the read and surfaces later as
 * MissingAssetError. The JSON codec reaches the members through the static field list, which
 * serves reading and writing alike, while the rarity lookups index the two lists filled that way.
 */
#pragma once
// The root of the game's content: every database, object template and icon the game uses. Databases are
// references to other configuration assets; templates and images are names registered with the engine.

#include <vector>

#include "game/configs/AssetNames.h"
#include "game/configs/AssetRef.h"
#include "game/configs/AudioDatabase.h"
#include "game/configs/BonusLevelData.h"
#include "game/configs/Color.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/LevelDatabase.h"
#include "game/configs/quests/QuestDatabase.h"

namespace Vexmoor {

// A forward declaration is enough here, because AssetRef stores just a path and the members need
// no complete type. Code that loads one of these databases includes its definition itself.
struct ItemEquipDatabase;

struct AssetProvider {
    // The type is qualified because the member has the same name: once declared, the plain name
    // means the member inside this struct.
    AssetRef<Vexmoor::LevelDatabase> LevelDatabase;
    AssetRef<ItemEquipDatabase> WeaponEquipDatabase;
    AssetRef<ItemEquipDatabase> ShieldEquipDatabase;
    AssetRef<ItemEquipDatabase> SkillsEquipDatabase;
    AssetRef<ItemEquipDatabase> CompanionsEquipDatabase;
    AssetRef<Vexmoor::QuestDatabase> QuestDatabase;
    // Position carries the meaning, so reordering the JSON array swaps the modes. Reading does not
    // check the length, and a one-entry array leaves no entry 1.
    std::vector<AssetRef<BonusLevelData>> BonusLevelTypes;  // entry 0 the boss rush, entry 1 the gold rush
    AssetRef<Vexmoor::AudioDatabase> AudioDatabase;
    TemplateName CameraPrefab;
    TemplateName TutorialPrefab;
    TemplateName AudioServicePrefab;
    TemplateName SquadPrefab;
    TemplateName ProjectileManagerPrefab;
    TemplateName DamageParticlePrefab;
    TemplateName SoftCurrencyDrop;
    TemplateName SoftCurrencyPoolItem;
    TemplateName CarPrefab;
    SpriteName SoftCurrencyIconSprite;
    SpriteName HardCurrencyIconSprite;
    SpriteName BossKeyIconSprite;
    SpriteName GoldKeyIconSprite;
    TemplateName PlayerPrefab;
    TemplateName TestRocketCharacterPrefab;
    TemplateName TestBulletCharacterPrefab;
    TemplateName RocketProjectilePrefab;
    TemplateName BulletProjectilePrefab;
    TemplateName GrenadeProjectilePrefab;
    TemplateName DynamiteProjectilePrefab;
    TemplateName ComicsCanvasPrefab;
    TemplateName PlayerStatsItemPrefab;
    TemplateName BonusLevelItemPrefab;
    TemplateName EquipItemScrollTogglePrefab;
    TemplateName EquipItemInfoPrefab;
    std::vector<SpriteName> RaritySprites;  // indexed by ItemRarity
    std::vector<Color> RarityColor;         // indexed by ItemRarity

    // The entry of RaritySprites / RarityColor for `rarity`; std::out_of_range when the list is too short.
    const SpriteName& GetSpriteByRarity(ItemRarity rarity) const;
    const Color& GetColorByRarity(ItemRarity rarity) const;

    // Self deduces to a const type when writing and a mutable one when reading, so one list serves
    // both. A member left out here is neither saved nor loaded and raises no error.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        // The quoted names are the JSON keys: changing one stops existing assets from matching,
        // which fails in Required mode and silently keeps the current value in Overlay mode.
        visit("LevelDatabase", self.LevelDatabase);
        visit("WeaponEquipDatabase", self.WeaponEquipDatabase);
        visit("ShieldEquipDatabase", self.ShieldEquipDatabase);
        visit("SkillsEquipDatabase", self.SkillsEquipDatabase);
        visit("CompanionsEquipDatabase", self.CompanionsEquipDatabase);
        visit("QuestDatabase", self.QuestDatabase);
        visit("BonusLevelTypes", self.BonusLevelTypes);
        visit("AudioDatabase", self.AudioDatabase);
        visit("CameraPrefab", self.CameraPrefab);
        visit("TutorialPrefab", self.TutorialPrefab);
        visit("AudioServicePrefab", self.AudioServicePrefab);
        visit("SquadPrefab", self.SquadPrefab);
        visit("ProjectileManagerPrefab", self.ProjectileManagerPrefab);
        visit("DamageParticlePrefab", self.DamageParticlePrefab);
        visit("SoftCurrencyDrop", self.SoftCurrencyDrop);
        visit("SoftCurrencyPoolItem", self.SoftCurrencyPoolItem);
        visit("CarPrefab", self.CarPrefab);
        visit("SoftCurrencyIconSprite", self.SoftCurrencyIconSprite);
        visit("HardCurrencyIconSprite", self.HardCurrencyIconSprite);
        visit("BossKeyIconSprite", self.BossKeyIconSprite);
        visit("GoldKeyIconSprite", self.GoldKeyIconSprite);
        visit("PlayerPrefab", self.PlayerPrefab);
        visit("TestRocketCharacterPrefab", self.TestRocketCharacterPrefab);
        visit("TestBulletCharacterPrefab", self.TestBulletCharacterPrefab);
        visit("RocketProjectilePrefab", self.RocketProjectilePrefab);
        visit("BulletProjectilePrefab", self.BulletProjectilePrefab);
        visit("GrenadeProjectilePrefab", self.GrenadeProjectilePrefab);
        visit("DynamiteProjectilePrefab", self.DynamiteProjectilePrefab);
        visit("ComicsCanvasPrefab", self.ComicsCanvasPrefab);
        visit("PlayerStatsItemPrefab", self.PlayerStatsItemPrefab);
        visit("BonusLevelItemPrefab", self.BonusLevelItemPrefab);
        visit("EquipItemScrollTogglePrefab", self.EquipItemScrollTogglePrefab);
        visit("EquipItemInfoPrefab", self.EquipItemInfoPrefab);
        // A list present in the JSON replaces the old one whole, even in Overlay mode: four
        // sprites overlaid with two leave two.
        visit("RaritySprites", self.RaritySprites);
        visit("RarityColor", self.RarityColor);
    }
};

}  // namespace Vexmoor
