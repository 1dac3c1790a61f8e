/*
 * Exercises ObjectPool through Coin, a pooled component that counts its trips in and out. The pool
 * builds its objects up front from one template or a list of them, then moves each between an idle
 * list and an active list. The fixture supplies a session, a runtime and a scripted random source,
 * so which template each object comes from is predictable. The tests cover the build order, the
 * hand-over between lists, exhaustion, refused input and survival across frames.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Session.h"
#include "game/common/pool/ObjectPool.h"
#include "game/common/pool/PoolItem.h"

namespace {

using Vexmoor::ObjectPool;
using Vexmoor::PoolItem;

// A pooled object that counts how it was used.
class Coin : public PoolItem {
public:
    int fromPool = 0;
    int toPool = 0;
    // The count shows that the pool goes through the virtual method. The base call has to stay, or
    // the object would miss the normal pooling work.
    void ToPool() override {
        ++toPool;
        PoolItem::ToPool();
    }
    void FromPool(const glm::vec3& position) override {
        ++fromPool;
        PoolItem::FromPool(position);
    }
};

// The lambda captures the name by value because the template runs it later, after this function
// has returned. Each object carries its template's name, which is how the tests tell where it came
// from.
engine::Template CoinTemplate(const std::string& name) {
    return engine::Template(name, [name]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(name);
        root.AddComponent<Coin>();
        return root;
    });
}

class HelpersObjectPool : public ::testing::Test {
protected:
    // Installed before the test body builds a pool, so random template draws come from the numbers
    // the test has queued.
    void SetUp() override { engine::Random::SetSource(script); }

    static std::vector<std::string> Names(const std::vector<engine::Handle<Coin>>& list) {
        std::vector<std::string> names;
        for (const auto& coin : list)
            names.push_back(coin->name());
        return names;
    }

    engine::Session session;  // the scripted source ends with it
    engine::Runtime runtime;
    std::shared_ptr<engine::ScriptedRandom> script = std::make_shared<engine::ScriptedRandom>();
    std::vector<engine::Template> templates{CoinTemplate("A"), CoinTemplate("B"), CoinTemplate("C")};
};

TEST_F(HelpersObjectPool, ListTemplatesAreUsedInCyclicOrder) {
    engine::GameObject& container = engine::GameObject::Create("Coins");
    // Object i uses template i % 3: index 3 wraps round to A, and index 11 ends on C.
    ObjectPool<Coin> pool(templates, 12, &container.transform(), false);

    EXPECT_EQ(Names(pool.PooledObjects),
              (std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A", "B", "C", "A", "B", "C"}));
    EXPECT_TRUE(pool.ActiveObjects.empty());
    EXPECT_EQ(container.transform().childCount(), 12);
    for (const auto& coin : pool.PooledObjects) {
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_EQ(coin->transform().parent(), &container.transform());
    }
}

TEST_F(HelpersObjectPool, RandomTemplatesAreDrawnPerObject) {
    // Each number is an index into the templates: 2, 2, 0, 1 gives C, C, A, B. Nothing remaining
    // afterwards proves there was one draw per object.
    script->PushInt(2).PushInt(2).PushInt(0).PushInt(1);
    ObjectPool<Coin> pool(templates, 4, nullptr, true);
    EXPECT_EQ(Names(pool.PooledObjects), (std::vector<std::string>{"C", "C", "A", "B"}));
    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_EQ(pool.PooledObjects[0]->transform().parent(), nullptr);
}

TEST_F(HelpersObjectPool, TakingAndReturningMoveObjectsBetweenTheLists) {
    ObjectPool<Coin> pool(templates[0], 3, nullptr);
    // A copy of the handle, since the pool's own entry moves to another list when the object is
    // taken.
    const engine::Handle<Coin> first = pool.PooledObjects[0];
    int returned = 0;
    first->OnReturnToPool.Set([&] { ++returned; });

    // Taking uses the front of the idle list, and the object is active and in position by the time
    // the reference comes back.
    Coin& taken = pool.TakeFromPool(glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(&taken, first.Get());
    EXPECT_TRUE(taken.gameObject().activeSelf());
    EXPECT_EQ(taken.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(taken.fromPool, 1);
    ASSERT_EQ(pool.ActiveObjects.size(), 1u);
    EXPECT_EQ(pool.PooledObjects.size(), 2u);

    pool.ReturnToPool(taken);
    EXPECT_FALSE(taken.gameObject().activeSelf());
    EXPECT_EQ(taken.toPool, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(pool.ActiveObjects.empty());
    ASSERT_EQ(pool.PooledObjects.size(), 3u);
    EXPECT_EQ(pool.PooledObjects.back(), first) << "returned objects go to the end of the idle list";

    // Returning it again does not list it twice.
    pool.ReturnToPool(taken);
    EXPECT_EQ(pool.PooledObjects.size(), 3u);
    EXPECT_EQ(returned, 1);
}

TEST_F(HelpersObjectPool, APoolOfNHoldsExactlyNActiveObjects) {
    ObjectPool<Coin> pool(templates, 5, nullptr, false);
    std::vector<Coin*> taken;
    for (int i = 0; i < 5; ++i)
        taken.push_back(&pool.TakeFromPool(glm::vec3(0.0f)));
    EXPECT_EQ(Names(pool.ActiveObjects), (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    // An exhausted pool throws instead of growing, and the failed call leaves the active list as
    // it was.
    EXPECT_THROW(pool.TakeFromPool(glm::vec3(0.0f)), std::out_of_range);
    EXPECT_EQ(pool.ActiveObjects.size(), 5u);

    // The least recently returned object comes out first.
    pool.ReturnToPool(*taken[3]);
    // Index 3 goes back before index 1, so the order they come out in follows the time of return
    // and not the order of creation.
    pool.ReturnToPool(*taken[1]);
    EXPECT_EQ(&pool.TakeFromPool(glm::vec3(0.0f)), taken[3]);
    EXPECT_EQ(&pool.TakeFromPool(glm::vec3(0.0f)), taken[1]);
}

TEST_F(HelpersObjectPool, AnEmptyTemplateListIsRefused) {
    const std::vector<engine::Template> none;
    // A count of 3 with nothing to build from is an error, while a count of 0 with templates
    // present simply gives an empty pool.
    EXPECT_THROW(ObjectPool<Coin>(none, 3, nullptr, false), std::invalid_argument);
    ObjectPool<Coin> empty(templates, 0, nullptr, false);
    EXPECT_TRUE(empty.PooledObjects.empty());
}

TEST_F(HelpersObjectPool, PooledObjectsLiveInTheWorldAcrossFrames) {
    ObjectPool<Coin> pool(templates[1], 2, nullptr);
    Coin& coin = pool.TakeFromPool(glm::vec3(0.0f, 0.0f, 5.0f));
    runtime.RunFrames(3, 1.0f / 60.0f);
    pool.ReturnToPool(coin);
    runtime.RunFrames(3, 1.0f / 60.0f);
    // Returning an object deactivates it but does not destroy it, so its handle is still valid
    // after more frames have run.
    EXPECT_TRUE(pool.PooledObjects.back().IsValid());
    EXPECT_EQ(pool.TakeFromPool(glm::vec3(0.0f)).name(), "B");
}

}  // namespace
