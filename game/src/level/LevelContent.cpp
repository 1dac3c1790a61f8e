/*
 * Registers named builders for levels, road pieces and coin objects with the runtime. Level data
 * is read from JSON during registration, held by the level's builder, and passed to a new Level
 * component when that builder runs. The asset loader has to be registered before the level lists
 * are walked, because walking a list loads its data at once. Road pieces are looked up by name
 * when a level is built, so they must be registered by then.
 */
#include "game/level/LevelContent.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/world/Collider.h"
#include "game/characters/FighterContent.h"
#include "game/common/json/JsonCodec.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/BonusLevelData.h"
#include "game/configs/LevelDatabase.h"
#include "game/core/Templates.h"
#include "game/effects/HitEffectContent.h"
#include "game/enemy/EnemyContent.h"
#include "game/level/Level.h"
#include "game/level/LevelBackgroundChunk.h"
#include "game/level/LevelTemplateData.h"
#include "game/level/SoftCurrencyDrop.h"
#include "game/level/SoftCurrencyPoolItem.h"
#include "game/projectiles/ProjectileContent.h"

namespace Vexmoor {

namespace {

struct RoadKind {
    std::string_view name;
    float length;
};

constexpr std::array<RoadKind, 3> RoadKinds{{
    {LevelContentNames::RoadStraight, 40.0f},
    {LevelContentNames::RoadCrossing, 30.0f},
    {LevelContentNames::RoadOverpass, 50.0f},
}};

constexpr float RoadWidth = 24.0f;
constexpr float SpawnSide = 10.0f;

// Builds one road piece centred on its root, with the collider that gives its length and four
// child spawn points.
engine::GameObject& BuildRoad(const RoadKind& kind) {
    engine::GameObject& root = engine::GameObject::Create(std::string(kind.name));
    LevelBackgroundChunk& chunk = root.AddComponent<LevelBackgroundChunk>();
    // The box is 0.5 high and shifted down by 0.25, so its top lies at the root's height. Its z
    // size is what ChunkLength reads later.
    auto& box = root.AddComponent<engine::BoxCollider>(glm::vec3(RoadWidth, 0.5f, kind.length),
                                                       glm::vec3(0.0f, -0.25f, 0.0f));
    std::vector<engine::Handle<engine::Transform>> points;
    // Points sit a quarter of the length either side of the centre: for length 40 they are at z
    // -10 and 10, with x at -10 and 10, inside the half width of 12.
    const float quarter = kind.length * 0.25f;
    const std::array<glm::vec3, 4> places{{{-SpawnSide, 0.0f, -quarter},
                                           {SpawnSide, 0.0f, -quarter},
                                           {-SpawnSide, 0.0f, quarter},
                                           {SpawnSide, 0.0f, quarter}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::GameObject& point =
            engine::GameObject::Create("SpawnPoint" + std::to_string(i), &root.transform());
        // The position is local to the root, so the points follow the road when it is moved into
        // place.
        point.transform().localPosition(places[i]);
        points.emplace_back(point.transform());
    }
    chunk.SetChunkCollider(box);
    chunk.SetEnemySpawnpoints(std::move(points));
    return root;
}

engine::GameObject& BuildLevel(const std::string& name, const LevelTemplateData& data) {
    // Road templates are resolved before any object is created, so a lookup that throws leaves no
    // half-built level behind.
    std::vector<engine::Template> chunks;
    chunks.reserve(data.RoadChunks.size());
    for (const TemplateName& chunkName : data.RoadChunks) {
        chunks.push_back(RequireTemplate(chunkName, "LevelTemplateData.RoadChunks"));
    }
    engine::GameObject& root = engine::GameObject::Create(name);
    Level& level = root.AddComponent<Level>();
    level.LevelName = data.LevelName;
    level.LevelType = data.LevelType;
    level.IsWavesLooping = data.IsWavesLooping;
    level.BonusLevelReward = data.BonusLevelReward;
    level.EnemyHealth = data.EnemyHealth;
    level.BossHealth = data.BossHealth;
    level.EnemyDamage = data.EnemyDamage;
    level.BossDamage = data.BossDamage;
    level.EnemiesPerWave = data.EnemiesPerWave;
    level.SetWaves(data.Waves, data.BossWave);
    level.SetLevelChunkPrefabs(std::move(chunks));
    // Road pieces get their own child object as container, which keeps them apart from the level
    // root itself.
    engine::GameObject& road = engine::GameObject::Create("Road", &root.transform());
    level.SetChunkContainer(road.transform());
    return root;
}

// Turns an empty load result into an exception that names both the path and the template, so
// callers can use the returned pointer without a check.
std::shared_ptr<const LevelTemplateData> LoadLevelData(const std::string& templateName) {
    const std::string path = LevelDataPath(templateName);
    std::shared_ptr<const LevelTemplateData> data = engine::Resources::Load<LevelTemplateData>(path);
    if (!data) {
        throw std::runtime_error("no level data at \"" + path + "\" for the level template \"" +
                                 templateName + "\"");
    }
    return data;
}

// Loads the data of each listed level straight away, so a missing file stops registration instead
// of surfacing when the level is first built.
void RegisterList(engine::Runtime& runtime, const LevelDatabase& database) {
    for (const TemplateName& name : database.Levels)
        RegisterLevelTemplate(runtime, name, LoadLevelData(name));
}

}  // namespace

std::string LevelDataPath(std::string_view templateName) {
    return "Levels/" + std::string(templateName);
}

void RegisterLevelAssetLoaders() {
    engine::Resources::RegisterLoader<LevelTemplateData>([](const std::string& text, const std::string&) {
        auto asset = std::make_shared<LevelTemplateData>();
        // Parsing fills the new asset in place. The wave check comes after it because a present
        // but empty list is a separate case from a missing field.
        ReadJsonText(text, *asset, JsonReadMode::Required);
        if (asset->Waves.empty())
            throw JsonFieldError("Waves", "a level needs at least one wave");
        return asset;
    });
}

void RegisterLevelRunTemplates(engine::Runtime& runtime) {
    for (const RoadKind& kind : RoadKinds) {
        // The builder keeps its own copy of the entry, since it runs long after this loop has
        // ended.
        runtime.RegisterTemplate(std::string(kind.name),
                                 [kind]() -> engine::GameObject& { return BuildRoad(kind); });
    }
    runtime.RegisterTemplate(std::string(LevelContentNames::SoftCurrencyCoin), []() -> engine::GameObject& {
        engine::GameObject& coin =
            engine::GameObject::Create(std::string(LevelContentNames::SoftCurrencyCoin));
        coin.AddComponent<SoftCurrencyPoolItem>();
        return coin;
    });
    runtime.RegisterTemplate(std::string(LevelContentNames::SoftCurrencyDrop), []() -> engine::GameObject& {
        engine::GameObject& drop =
            engine::GameObject::Create(std::string(LevelContentNames::SoftCurrencyDrop));
        drop.AddComponent<SoftCurrencyDrop>();
        return drop;
    });
}

void RegisterLevelTemplate(engine::Runtime& runtime, const std::string& name,
                           std::shared_ptr<const LevelTemplateData> data) {
    if (!data)
        throw std::invalid_argument("RegisterLevelTemplate: no level data for \"" + name + "\"");
    // The shared pointer is captured by value, so the data lives as long as the builder does, and
    // repeated builds of the level read the same unchanged asset.
    runtime.RegisterTemplate(name, [name, data]() -> engine::GameObject& { return BuildLevel(name, *data); });
}

// The order matters: the list steps call Resources::Load for level data, which needs the loader
// registered first.
void RegisterLevelContent(engine::Runtime& runtime, const AssetProvider& assetProvider) {
    RegisterLevelAssetLoaders();
    RegisterLevelRunTemplates(runtime);
    RegisterList(runtime, *assetProvider.LevelDatabase);
    // Each bonus mode brings its own level list, whose levels are registered in the same way as
    // those of the main list.
    for (const AssetRef<BonusLevelData>& mode : assetProvider.BonusLevelTypes) {
        RegisterList(runtime, *mode.Get()->LevelDatabase);
    }
}

void RegisterGameplayContent(engine::Runtime& runtime, const AssetProvider& assetProvider) {
    RegisterFighterContent(runtime);
    RegisterEnemyContent(runtime);
    RegisterProjectileContent(runtime);
    RegisterHitEffectContent(runtime);
    RegisterLevelContent(runtime, assetProvider);
}

}  // namespace Vexmoor
