/*
 * Checks how the game's config assets load from JSON, using both the shipped content and files
 * written on the spot. The fixture registers the loaders, and its Author helper writes a file to a
 * scratch folder and makes that folder the resource root, after which the shipped files are out of
 * reach. On this rest tests of default values, error messages, enumerations, quests of mixed
 * kinds, the stored level preference, references between assets and lists indexed by rarity. The
 * last test pins the fixed texts and number formats.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/AudioDatabase.h"
#include "game/configs/BonusLevelData.h"
#include "game/configs/CharacterData.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/ConstNames.h"
#include "game/configs/EnemyData.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LevelDatabase.h"
#include "game/configs/LevelWave.h"
#include "game/configs/TutorialNarratorMessageData.h"
#include "game/configs/quests/QuestDatabase.h"
#include "game/core/PrefsSaver.h"
#include "support/TempFolder.h"

namespace {

using namespace Vexmoor;

class ShellConfigAssets : public ::testing::Test {
protected:
    // The loaders must be known before a test body loads a config type, and this runs ahead of
    // each one.
    void SetUp() override { RegisterConfigAssetLoaders(); }

    engine::Session session;  // the default content folder, fresh assets and preferences

    // Points the resources at a scratch folder holding the given file.
    void Author(const std::string& path, const std::string& json) {
        // The path is a resource path without its extension. Adding .json here lets a test use the
        // same string for writing and for loading.
        const auto file = scratch.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything loads it.
        std::ofstream(file) << json;
        // Set on each call, and earlier files stay in the folder, so a test can author several
        // assets that refer to one another.
        engine::Resources::SetRoot(scratch.Path());
    }

    // The message of the load failure of `path` as a T.
    template <class T>
    std::string LoadError(const std::string& path) {
        // Only ResourceLoadError is turned into text. A file that is absent gives null without an
        // error, so it would also end in the marker below.
        try {
            engine::Resources::Load<T>(path);
        } catch (const engine::ResourceLoadError& e) {
            return e.what();
        }
        return "<loaded>";
    }

    // Declared after the session and so destroyed before it, in reverse order of declaration.
    shell_test::TempFolder scratch;
};

// No file is involved: these are the member defaults of the record. CarSpeed and
// SoftCurrencyMultiplier start at 0, so usable values have to come from the content.
TEST_F(ShellConfigAssets, ANewGameConfigHasItsStartingValues) {
    const GameConfig config;
    EXPECT_EQ(config.CameraFollowSpeed, 8.0f);
    EXPECT_EQ(config.InterstitialAdsCooldown, 30.0f);
    EXPECT_EQ(config.FirstInterstitialAdsCooldown, 300.0f);
    EXPECT_EQ(config.CarSpeed, 0.0f);
    EXPECT_EQ(config.SoftCurrencyMultiplier, 0.0f);
    EXPECT_EQ(config.CameraOffset, glm::vec3(0.0f));
    EXPECT_EQ(config.CurrentCameraSetupID, 0);
    EXPECT_TRUE(config.CameraSetups.empty());
}

TEST_F(ShellConfigAssets, TheShippedContentLoads) {
    const auto config = engine::Resources::Load<GameConfig>(ConfigPaths::GameConfig);
    ASSERT_NE(config, nullptr);
    EXPECT_GT(config->CarSpeed, 0.0f);
    EXPECT_GT(config->BulletProjectileSpeed, 0.0f);
    EXPECT_EQ(config->SoftCurrencyMultiplier, 1.0f);
    // A later test breaks a field of CameraSetups[1], so it also depends on there being two
    // setups.
    EXPECT_GE(config->CameraSetups.size(), 2u);
    EXPECT_EQ(config->CameraFollowSpeed, 8.0f);

    const auto provider = engine::Resources::Load<AssetProvider>(ConfigPaths::AssetProvider);
    ASSERT_NE(provider, nullptr);
    EXPECT_FALSE(provider->CameraPrefab.empty());
    EXPECT_FALSE(provider->AudioServicePrefab.empty());
    // One image and colour per rarity.
    EXPECT_NO_THROW(provider->GetSpriteByRarity(ItemRarity::epic));
    // An epic item indexes past the entries for common, uncommon and rare, so when it resolves the
    // lower rarities have entries too.
    EXPECT_NO_THROW(provider->GetColorByRarity(ItemRarity::epic));

    const std::shared_ptr<const AudioDatabase> audio = provider->AudioDatabase.Get();
    // Compares pointers, not contents: the reference and a direct load by path must yield the same
    // shared object.
    EXPECT_EQ(audio, engine::Resources::Load<AudioDatabase>(ConfigPaths::AudioDatabase));
    EXPECT_FALSE(audio->MainTheme.empty());
    EXPECT_FALSE(audio->BossRoar.empty());
    EXPECT_FALSE(audio->CarHits.empty());
    EXPECT_FALSE(audio->BulletHits.empty());
}

TEST_F(ShellConfigAssets, AMissingFieldNamesTheResourceAndTheField) {
    // CarHits and BulletHits are absent as well, yet the message has to name BossRoar.
    Author("Configs/AudioDatabase", R"({"MainTheme": "m", "CarEngineLoop": "c"})");
    const std::string error = LoadError<AudioDatabase>("Configs/AudioDatabase");
    EXPECT_NE(error.find("Configs/AudioDatabase"), std::string::npos) << error;
    EXPECT_NE(error.find("'BossRoar'"), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(ShellConfigAssets, AMistypedFieldNamesItsPathInsideTheAsset) {
    // Read while the root still points at the shipped content, because Author below moves it to
    // the scratch folder.
    std::string json = *engine::Resources::LoadText(ConfigPaths::GameConfig);
    // Matched as exact text, spacing included. If the shipped file is reformatted, the assertion
    // after the search stops the test before replace is given an invalid position.
    const std::string good = "\"IsPlayerCrouching\": true";
    const auto at = json.find(good);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, good.size(), "\"IsPlayerCrouching\": \"yes\"");
    Author("Configs/GameConfig", json);

    const std::string error = LoadError<GameConfig>("Configs/GameConfig");
    EXPECT_NE(error.find("Configs/GameConfig"), std::string::npos) << error;
    EXPECT_NE(error.find("GameConfig.json"), std::string::npos) << error;
    // The replacement hits the first match in the file, which is expected to lie in the second
    // setup. Reordering the shipped setups would change the index in this path.
    EXPECT_NE(error.find("'CameraSetups[1].IsPlayerCrouching'"), std::string::npos) << error;
    EXPECT_NE(error.find("expected a boolean, found a string"), std::string::npos) << error;
}

TEST_F(ShellConfigAssets, EnumerationsAreAuthoredByNameOrNumber) {
    // AttackType is given by name here, and the wave below gives its Type as the number 1, which
    // stands for boss.
    Author("Characters/Rifleman",
           R"({"Name": "Rifleman", "AttackType": "Rocket", "AttackRange": 30, "ProjectileSpeed": 2.5})");
    const auto character = engine::Resources::Load<CharacterData>("Characters/Rifleman");
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->AttackType, AttackType::Rocket);
    EXPECT_EQ(character->AttackRange, 30.0f);

    Author("Waves/Boss", R"({"EnemyPrefabs": ["BossDreel"], "EnemiesAmount": 1, "Type": 1})");
    const auto wave = engine::Resources::Load<LevelWave>("Waves/Boss");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->Type, WaveType::boss);

    // A name or a number outside the enumeration is refused, and the message quotes the value as
    // it was written: the name in quotes, the number bare.
    Author("Waves/Odd", R"({"EnemyPrefabs": [], "EnemiesAmount": 1, "Type": "huge"})");
    EXPECT_NE(LoadError<LevelWave>("Waves/Odd").find("'Type': \"huge\" is not a member"), std::string::npos);
    Author("Waves/Odd2", R"({"EnemyPrefabs": [], "EnemiesAmount": 1, "Type": 7})");
    EXPECT_NE(LoadError<LevelWave>("Waves/Odd2").find("7 is not a member"), std::string::npos);
}

TEST_F(ShellConfigAssets, QuestsOfEveryKindComeFromOneDatabase) {
    // Kind selects the record class of each entry, and with it the extra field that is needed:
    // StatType, SummonType or RushType. A plain QuestData has none.
    Author("Quests/QuestDatabase", R"({"Quests": [
        {"Kind": "QuestData", "QuestType": "defeatEnemies", "TargetQuestValue": 10, "RewardAmount": 50, "RewardType": "hard"},
        {"Kind": "StatQuestData", "QuestType": "enhanceStat", "TargetQuestValue": 3, "RewardAmount": 20, "RewardType": "hard", "StatType": "ASPD"},
        {"Kind": "SummonQuestData", "QuestType": "summon", "TargetQuestValue": 11, "RewardAmount": 1, "RewardType": "keyBossRush", "SummonType": "Arsenal"},
        {"Kind": "RushQuestData", "QuestType": "clearRush", "TargetQuestValue": 1, "RewardAmount": 2, "RewardType": "keyGoldRush", "RushType": "Gold"}
    ]})");
    const auto quests = engine::Resources::Load<QuestDatabase>("Quests/QuestDatabase");
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(quests->Quests.size(), 4u);
    EXPECT_EQ(quests->Quests[0]->Kind(), "QuestData");
    EXPECT_EQ(quests->Quests[0]->TargetQuestValue, 10);
    // The list holds base pointers, so the cast succeeds only if Kind really produced the derived
    // record.
    const auto* stat = dynamic_cast<const StatQuestData*>(quests->Quests[1].get());
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->StatType, StatType::ASPD);
    const auto* summon = dynamic_cast<const SummonQuestData*>(quests->Quests[2].get());
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->SummonType, EquipItemType::Arsenal);
    EXPECT_EQ(summon->RewardType, CurrencyType::keyBossRush);
    const auto* rush = dynamic_cast<const RushQuestData*>(quests->Quests[3].get());
    ASSERT_NE(rush, nullptr);
    EXPECT_EQ(rush->RushType, LevelType::Gold);

    Author("Quests/Bad", R"({"Quests": [{"Kind": "LotteryQuestData"}]})");
    EXPECT_NE(LoadError<QuestDatabase>("Quests/Bad").find("'Quests[0].Kind'"), std::string::npos);
    // Kind is valid and the shared fields are filled, with enumerations given as numbers, so the
    // field that only StatQuestData adds is the one reported.
    Author(
        "Quests/Bad2",
        R"({"Quests": [{"Kind": "StatQuestData", "QuestType": 1, "TargetQuestValue": 3, "RewardAmount": 1, "RewardType": 1}]})");
    EXPECT_NE(LoadError<QuestDatabase>("Quests/Bad2").find("'Quests[0].StatType': missing"),
              std::string::npos);
}

// Each derived kind is checked as well as the base, so a kind that changed the inherited default
// would be noticed.
TEST_F(ShellConfigAssets, ANewQuestOfAnyKindRewardsHardCurrency) {
    EXPECT_EQ(QuestData{}.RewardType, CurrencyType::hard);
    EXPECT_EQ(RushQuestData{}.RewardType, CurrencyType::hard);
    EXPECT_EQ(StatQuestData{}.RewardType, CurrencyType::hard);
    EXPECT_EQ(SummonQuestData{}.RewardType, CurrencyType::hard);
}

TEST_F(ShellConfigAssets, LevelDatabaseReadsAndSetsTheCurrentLevelPreference) {
    Author("Levels/Main", R"({"Levels": ["Level1", "Level2"]})");
    const auto levels = engine::Resources::Load<LevelDatabase>("Levels/Main");
    ASSERT_NE(levels, nullptr);
    // The preferences are fresh with the session, so the level starts at 0, the first entry.
    EXPECT_EQ(levels->CurrentLevelID(), 0);
    EXPECT_EQ(levels->CurrentLevel(), "Level1");
    // The level is kept in the preferences and not in the asset. SetLevel(1) stores 1, PrefsSaver
    // reads the same 1 back, and CurrentLevel uses it as an index to give Level2.
    levels->SetLevel(1);
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 1);
    EXPECT_EQ(levels->CurrentLevel(), "Level2");
    // Not capped: past the end is an index failure.
    levels->SetLevel(2);
    EXPECT_THROW(levels->CurrentLevel(), std::out_of_range);
    // A negative level is stored like any other, and the failure comes only when the level is
    // looked up.
    levels->SetLevel(-1);
    EXPECT_THROW(levels->CurrentLevel(), std::out_of_range);
}

TEST_F(ShellConfigAssets, ReferencesBetweenAssetsResolveThroughTheResources) {
    Author("Levels/Gold", R"({"Levels": ["GoldLevel1"]})");
    // LevelDatabase holds a resource path. Get on that reference finds the file authored just
    // before, since both are in the same scratch folder.
    Author("Bonus/GoldRush", R"({"BonusLevelName": "Gold Rush", "CurrencyToEnter": "keyGoldRush",
        "CurrencyMaxAmount": 5, "LevelDatabase": "Levels/Gold", "BonusLevelIcon": "GoldIcon"})");
    const auto bonus = engine::Resources::Load<BonusLevelData>("Bonus/GoldRush");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->CurrencyToEnter, CurrencyType::keyGoldRush);
    EXPECT_EQ(bonus->LevelDatabase.Get()->Levels, std::vector<TemplateName>{"GoldLevel1"});

    // Both an empty reference and one whose path has no file throw. This differs from
    // Resources::Load, which answers a missing file with null.
    EXPECT_THROW(AssetRef<LevelDatabase>().Get(), MissingAssetError);
    EXPECT_THROW(AssetRef<LevelDatabase>("Levels/Nowhere").Get(), MissingAssetError);
}

TEST_F(ShellConfigAssets, OtherRecordsLoad) {
    Author("Enemies/Dreel", R"({"Name": "Dreel", "AttackRange": 2, "AttackDamage": 5.5, "AttackRate": 1,
        "Health": 40, "MoveSpeed": 3.25})");
    const auto enemy = engine::Resources::Load<EnemyData>("Enemies/Dreel");
    ASSERT_NE(enemy, nullptr);
    // 5.5 and 3.25 have exact binary forms, so comparing them for equality holds without a
    // tolerance.
    EXPECT_EQ(enemy->AttackDamage, 5.5f);
    EXPECT_EQ(enemy->MoveSpeed, 3.25f);

    Author("Tutorial/Msg", R"({"TriggerQuestID": 2, "TutorialMessage": "Upgrade your attack!"})");
    const auto message = engine::Resources::Load<TutorialNarratorMessageData>("Tutorial/Msg");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->TriggerQuestID, 2);
    EXPECT_EQ(message->TutorialMessage, "Upgrade your attack!");
}

TEST_F(ShellConfigAssets, RarityListsNeedOneEntryPerRarity) {
    AssetProvider provider;
    // The rarity is the index into these lists: rare is 2 and finds r, while epic lies past the
    // end and throws. The colour list has one entry, so common is the only rarity it can answer.
    provider.RaritySprites = {"c", "u", "r"};
    provider.RarityColor = {Color{1, 0, 0, 1}};
    EXPECT_EQ(provider.GetSpriteByRarity(ItemRarity::rare), "r");
    EXPECT_THROW(provider.GetSpriteByRarity(ItemRarity::epic), std::out_of_range);
    EXPECT_EQ(provider.GetColorByRarity(ItemRarity::common), (Color{1, 0, 0, 1}));
    EXPECT_THROW(provider.GetColorByRarity(ItemRarity::uncommon), std::out_of_range);
    // A value below the first rarity must be rejected too, and not used as an index.
    EXPECT_THROW(provider.GetColorByRarity(static_cast<ItemRarity>(-1)), std::out_of_range);
}

// These strings are compared in full, and some differ from their constant's name: Weapons holds
// the singular Weapon, and Shield holds Armor.
TEST_F(ShellConfigAssets, ConstNamesHoldTheGameTexts) {
    EXPECT_EQ(ConstNames::AttackName, "ATK");
    EXPECT_EQ(ConstNames::HealthName, "HP");
    EXPECT_EQ(ConstNames::HealthRecoveryName, "HP Recovery");
    EXPECT_EQ(ConstNames::CritChanceName, "Crit Hit Chance");
    EXPECT_EQ(ConstNames::CritDamageName, "Crit Hit Damage");
    EXPECT_EQ(ConstNames::AttackSpeedName, "ASPD");
    EXPECT_EQ(ConstNames::Weapons, "Weapon");
    EXPECT_EQ(ConstNames::Shield, "Armor");
    EXPECT_EQ(ConstNames::Skills, "PlayerSkills");
    EXPECT_EQ(ConstNames::Companions, "Companions");
    // The digit is the number of decimals, in the form ValueFormatter takes: F2 prints 12.345 as
    // 12.35, and F0 prints 999 with no separator.
    EXPECT_EQ(ConstNames::FormatWithTwoDecimals, "F2");
    EXPECT_EQ(ConstNames::FormatWithOneDecimals, "F1");
    EXPECT_EQ(ConstNames::FormatNoDecimals, "F0");
}

}  // namespace
