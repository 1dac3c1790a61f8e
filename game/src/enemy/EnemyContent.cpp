/*
 * Builds the enemy templates in code and registers them with the runtime. BuildBody makes the
 * object tree common to the ordinary kinds and the boss: body, hit point, limbs with their bursts
 * and health bar, then hands the parts to the enemy component. BuildBoss adds a camera and
 * materials to that. Building a template loads its EnemyData, so missing data shows up at that
 * point and not at registration.
 */
#include "game/enemy/EnemyContent.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/world/Animator.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics.h"
#include "game/configs/EnemyData.h"
#include "game/enemy/BossEnemy.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyMaterial.h"
#include "game/ui/HealthBar.h"

namespace Vexmoor {

namespace {

// Positions are local to the enemy's root and grow with its scale: the head at 1.85 sits at about
// 2.5 on a kind scaled 1.35.
struct LimbPlacement {
    const char* name;
    glm::vec3 position;
};

// The parts a heavy hit can blow off: arms, head, and for the bigger kinds a back growth.
constexpr std::array<LimbPlacement, 4> LimbLayout{{
    {"LeftArm", {-0.45f, 1.3f, 0.0f}},
    {"RightArm", {0.45f, 1.3f, 0.0f}},
    {"Head", {0.0f, 1.85f, 0.0f}},
    {"BackSpikes", {0.0f, 1.5f, -0.35f}},
}};

// One row describes one template. limbGroups takes that many entries from the front of LimbLayout,
// so it must lie between 0 and 4 and the order there matters: 3 gives arms and head, 4 adds the
// back.
struct EnemyKind {
    std::string_view name;
    float scale;
    int limbGroups;
    // Height above the root after scaling, unlike the limb positions.
    float barHeight;
};

constexpr std::array<EnemyKind, 3> CommonKinds{{
    {EnemyNames::Dreel, 1.0f, 3, 2.5f},
    {EnemyNames::DreelRunner, 0.85f, 3, 2.2f},
    {EnemyNames::DreelBrute, 1.35f, 4, 3.2f},
}};
constexpr EnemyKind BossKind{EnemyNames::BossDreel, 2.2f, 4, 5.0f};

std::shared_ptr<const EnemyData> LoadData(std::string_view templateName) {
    const std::string path = EnemyDataPath(templateName);
    std::shared_ptr<const EnemyData> data = engine::Resources::Load<EnemyData>(path);
    if (!data)
        throw std::runtime_error("no EnemyData at \"" + path + "\" for the enemy template \"" +
                                 std::string(templateName) + "\"");
    return data;
}

// The body shared by every kind; T is Enemy or BossEnemy.
template <class T>
T& BuildBody(const EnemyKind& kind) {
    // Loaded before any object is created, so a throw leaves no half-built enemy in the world.
    std::shared_ptr<const EnemyData> data = LoadData(kind.name);
    engine::GameObject& root = engine::GameObject::Create(std::string(kind.name));
    root.layer(EnemyLayer);
    root.transform().localScale(glm::vec3(kind.scale));
    T& enemy = root.AddComponent<T>();
    root.AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f, 1.0f, 0.0f), 0.5f, 2.0f);
    engine::Animator& animator = root.AddComponent<engine::Animator>(EnemyAnimatorController());

    engine::GameObject& hit = engine::GameObject::Create("HitPosition", &root.transform());
    hit.transform().localPosition(glm::vec3(0.0f, 1.2f, 0.0f));

    std::vector<LimbObject> limbs;
    for (int i = 0; i < kind.limbGroups; ++i) {
        const LimbPlacement& part = LimbLayout[static_cast<std::size_t>(i)];
        engine::GameObject& limb = engine::GameObject::Create(part.name, &root.transform());
        limb.transform().localPosition(part.position);
        // Beside the limb, not under it: it plays on once the limb is hidden.
        engine::GameObject& burst =
            engine::GameObject::Create(std::string(part.name) + "Burst", &root.transform());
        burst.transform().localPosition(part.position);
        auto& particle = burst.AddComponent<engine::ParticleSystem>(0.6f, false, false);
        LimbObject group;
        group.Limbs.emplace_back(limb);
        group.LimbParticle = particle;
        limbs.push_back(std::move(group));
    }

    // The root's scale would stretch the height, so it is divided out first: for the boss 5.0 /
    // 2.2 is about 2.27, which the root scales back to 5.0.
    HealthBar& bar = CreateWorldHealthBar("HealthBar", root.transform(),
                                          glm::vec3(0.0f, kind.barHeight / kind.scale, 0.0f));

    // Enemy::Init throws without this data, so it has to be set while the template is built.
    enemy.SetEnemyData(std::move(data));
    enemy.SetLimbsToExplode(std::move(limbs));
    enemy.SetHealthBar(bar);
    enemy.SetAnimator(animator);
    enemy.SetHitPosition(hit.transform());
    return enemy;
}

engine::GameObject& BuildBoss() {
    BossEnemy& boss = BuildBody<BossEnemy>(BossKind);
    engine::GameObject& cameraObject = engine::GameObject::Create("BossCamera", &boss.transform());
    // Off until the level's boss introduction raises it above the follow camera.
    auto& camera = cameraObject.AddComponent<engine::VirtualCamera>(-1);
    camera.follow(boss.transform());
    camera.followOffset(glm::vec3(0.0f, 4.0f, 9.0f));
    boss.SetBossCamera(camera);
    // New material objects per build, because BossEnemy writes its damage detail into them; shared
    // ones would show one boss's wounds on another.
    boss.SetMaterials(
        {std::make_shared<EnemyMaterial>("BossSkin"), std::make_shared<EnemyMaterial>("BossArmor")});
    return boss.gameObject();
}

}  // namespace

std::string EnemyDataPath(std::string_view templateName) {
    return "Configs/Enemies/" + std::string(templateName);
}

std::shared_ptr<const engine::AnimatorController> EnemyAnimatorController() {
    // Made on the first call and then shared by the enemies, so it must hold no state of a single
    // one.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter(Enemy::RandomRunParameter, engine::AnimatorParameterType::Float);
        c->AddParameter(Enemy::RandomAttackParameter, engine::AnimatorParameterType::Float);
        c->AddParameter(Enemy::RandomDamageParameter, engine::AnimatorParameterType::Float);
        c->AddParameter(Enemy::RandomDeathParameter, engine::AnimatorParameterType::Float);
        c->AddParameter(Enemy::AttackTrigger, engine::AnimatorParameterType::Trigger);
        c->AddParameter(Enemy::DamageTrigger, engine::AnimatorParameterType::Trigger);
        engine::AnimatorLayer& layer = c->AddLayer("Base Layer");
        layer.AddState("Run Blend Tree", 0.8f).loop = true;
        layer.AddState("Attack Blend Tree", 0.9f);
        layer.AddState("Damage Blend Tree", 0.35f);
        layer.defaultState = "Run Blend Tree";
        // These two triggers are the only way out of running; both states fall back to it by exit
        // time. The trigger names must be the ones Enemy sets.
        layer.AddTransition("", "Attack Blend Tree")
            .When(engine::AnimatorConditionMode::If, Enemy::AttackTrigger);
        layer.AddTransition("", "Damage Blend Tree")
            .When(engine::AnimatorConditionMode::If, Enemy::DamageTrigger);
        layer.AddTransition("Attack Blend Tree", "Run Blend Tree").hasExitTime = true;
        layer.AddTransition("Damage Blend Tree", "Run Blend Tree").hasExitTime = true;
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void RegisterEnemyContent(engine::Runtime& runtime) {
    engine::LayerMask::SetLayerName(EnemyLayer, std::string(EnemyLayerName));
    for (const EnemyKind& kind : CommonKinds) {
        // kind is captured by copy, so the builder carries its own row when it runs later.
        runtime.RegisterTemplate(std::string(kind.name), [kind]() -> engine::GameObject& {
            return BuildBody<Enemy>(kind).gameObject();
        });
    }
    runtime.RegisterTemplate(std::string(BossKind.name), BuildBoss);
}

}  // namespace Vexmoor
