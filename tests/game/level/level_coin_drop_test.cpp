// The coin drop: the shares of a burst, the hop and the flight to the counter, crediting on arrival, the pool
// of 50 (coins past it credited at once), coins in the air credited when collected, and bursts that drop
// nothing.

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Session.h"
#include "engine/ui/Factory.h"
#include "engine/world/Camera.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/level/LevelContent.h"
#include "game/level/SoftCurrencyDrop.h"
#include "game/level/SoftCurrencyPoolItem.h"
#include "support/TempFolder.h"

namespace {

using Vexmoor::SoftCurrencyDrop;
using Vexmoor::SoftCurrencyPoolItem;

// Follows coins from a burst to the credited balance. A burst splits its reward into shares and
// takes coins from a pool; each coin hops, enters its collect state, flies to the counter, pays
// its share into the currency service and goes back to the pool. Hops advance with the runtime
// step and the flight with the drop's own update, so a test has to run both for a coin to arrive.
// Results are read from the drop's pool lists and the service's balance.
constexpr float kFrame = 1.0f / 60.0f;

class LevelCoinDrop : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the engine's random draws repeat from run to run.
        engine::Random::InitState(3u);
        currency = std::make_shared<Vexmoor::CurrencyService>();
        Vexmoor::ServiceContainer::Instance().Set<Vexmoor::CurrencyService>(currency);
        // The templates must be registered before the lookups below ask for them by name.
        Vexmoor::RegisterLevelRunTemplates(runtime);

        engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
        cameraObject.transform().position(glm::vec3(0.0f, 10.0f, -10.0f));
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::Canvas& canvas = engine::ui::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay);
        bar = &engine::ui::CreateNode("SoftCurrencyBar", canvas.rectTransform());
        bar->position(glm::vec3(100.0f, 1800.0f, 0.0f));

        drop = &engine::Instantiate<SoftCurrencyDrop>(
            runtime.FindTemplate(std::string(Vexmoor::LevelContentNames::SoftCurrencyDrop)));
        drop->Init(runtime.FindTemplate(std::string(Vexmoor::LevelContentNames::SoftCurrencyCoin)), camera,
                   bar);
    }

    // Frames with the drop's flight, as the running level gives it.
    void Frames(int n) {
        // The step comes first, so a hop that ends in it is already over when the flight update of
        // the same frame runs.
        for (int i = 0; i < n; ++i) {
            runtime.Step(kFrame);
            drop->UpdateDropedCurrency();
        }
    }
    std::size_t InAir() const { return drop->Pool().ActiveObjects.size(); }

    // Declared before the session, which takes its path. Destruction runs in reverse, so the
    // folder outlives both the session and the runtime.
    shell_test::TempFolder folder;
    engine::Session session{folder.Path()};  // ended after the runtime
    engine::Runtime runtime;
    std::shared_ptr<Vexmoor::CurrencyService> currency;
    engine::Camera* camera = nullptr;
    engine::RectTransform* bar = nullptr;
    SoftCurrencyDrop* drop = nullptr;
};

TEST(LevelCoinShares, EveryBurstPaysItsRewardExactly) {
    struct Case {
        int reward;
        int coins;
        std::vector<int> shares;
    };
    // Each coin takes the reward divided by the coins, rounded up, until nothing is left: 12 in 5
    // is 2.4, so four coins take 3 and the fifth gets 0. The largest int is here because rounding
    // up by adding coins - 1 first would overflow an int.
    const std::vector<Case> cases{
        {5, 2, {3, 2}},
        {12, 5, {3, 3, 3, 3, 0}},
        {11, 5, {3, 3, 3, 2, 0}},  // the last coin would take -1: the shares stop at the reward
        {10, 5, {2, 2, 2, 2, 2}},
        {1, 5, {1, 0, 0, 0, 0}},
        {7, 1, {7}},
        {0, 2, {0, 0}},
        {-4, 2, {0, 0}},
        {9, 0, {}},
        {9, -3, {}},
        {2147483647, 2, {1073741824, 1073741823}},
    };
    for (const Case& c : cases) {
        const std::vector<int> shares = SoftCurrencyDrop::CoinShares(c.reward, c.coins);
        EXPECT_EQ(shares, c.shares) << c.reward << " in " << c.coins;
        if (c.reward >= 0 && c.coins > 0) {
            // Starting from 0LL keeps the sum in 64 bits. Negative rewards and empty bursts are
            // left out because their shares do not add up to the reward.
            EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0LL), static_cast<long long>(c.reward));
        }
    }
}

TEST_F(LevelCoinDrop, CoinsHopThenFlyToTheCounterAndCreditTheirShares) {
    std::vector<int> balances;
    // Records the balance after each credit, so {3, 5} shows two separate payments, the share of 3
    // first.
    currency->OnSoftCurrencyUpdated.Add([&balances](int balance) { balances.push_back(balance); });
    const glm::vec3 at(3.0f, 0.0f, 20.0f);
    drop->DropSoftCurrency(5, 2, at);
    ASSERT_EQ(InAir(), 2u);
    for (const auto& coin : drop->Pool().ActiveObjects) {
        EXPECT_FALSE(coin->InCollectState);
        EXPECT_EQ(coin->transform().position(), at);
    }

    // The first hop ends after 0.35 s, the second 0.1 s later.
    Frames(22);
    // 22 frames are about 0.367 s: past the first hop's 0.35 s but short of the second's 0.45 s.
    EXPECT_TRUE(drop->Pool().ActiveObjects[0]->InCollectState);
    EXPECT_FALSE(drop->Pool().ActiveObjects[1]->InCollectState);
    EXPECT_EQ(currency->SoftCurrencyAmount(), 0);

    Frames(120);
    EXPECT_EQ(InAir(), 0u);
    EXPECT_EQ(balances, (std::vector<int>{3, 5}));
    EXPECT_EQ(drop->Pool().PooledObjects.size(), 50u);
}

TEST_F(LevelCoinDrop, CoinsWithinOneUnitArriveInTheSameFrameAlsoAfterAnEarlierArrival) {
    drop->DropSoftCurrency(4, 2, glm::vec3(0.0f));
    glm::vec3 target(0.0f);
    ASSERT_TRUE(drop->TryGetTarget(target));
    for (const auto& coin : drop->Pool().ActiveObjects) {
        // The hop is killed so that it cannot go on moving the coin after the test places it by
        // hand.
        coin->Hop().Kill();
        coin->InCollectState = true;
        coin->transform().position(target + glm::vec3(0.0f, 0.0f, 0.5f));
    }
    runtime.Step(kFrame);
    drop->UpdateDropedCurrency();
    // Both coins must go in one update: the first arrival leaves the active list, and that must
    // not make the loop skip the second.
    EXPECT_EQ(InAir(), 0u);
    EXPECT_EQ(currency->SoftCurrencyAmount(), 4);
}

TEST_F(LevelCoinDrop, CoinsPastTheFiftiethAreCreditedAtOnce) {
    drop->DropSoftCurrency(600, 60, glm::vec3(0.0f));
    EXPECT_EQ(InAir(), 50u);
    // 600 in 60 is 10 a coin. 50 coins use up the pool, and the other ten pay 100 straight away.
    EXPECT_TRUE(drop->Pool().PooledObjects.empty());
    // Ten coins of 10 could not be shown.
    EXPECT_EQ(currency->SoftCurrencyAmount(), 100);
    drop->DropSoftCurrency(5, 2, glm::vec3(0.0f));
    // With the pool still empty, both coins of this burst pay at once: 100 + 3 + 2.
    EXPECT_EQ(currency->SoftCurrencyAmount(), 105);

    Frames(400);
    EXPECT_EQ(InAir(), 0u);
    // The 50 coins in the air bring 500 on top of the 105.
    EXPECT_EQ(currency->SoftCurrencyAmount(), 605);
}

TEST_F(LevelCoinDrop, CollectingCreditsEveryCoinInTheAirAndStopsTheirHops) {
    drop->DropSoftCurrency(12, 5, glm::vec3(0.0f));
    Frames(25);  // two hops over, three still running
    drop->CollectDropedCurrency();
    EXPECT_EQ(InAir(), 0u);
    EXPECT_EQ(currency->SoftCurrencyAmount(), 12);

    // Extra frames give a hop that was not stopped the chance to show itself on a pooled coin.
    Frames(60);
    for (const auto& coin : drop->Pool().PooledObjects) {
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_FALSE(coin->Hop().IsActive());
    }
    // A reused coin starts its hop afresh and pays only its new share.
    drop->DropSoftCurrency(2, 2, glm::vec3(0.0f));
    Frames(200);
    // 12 + 1 + 1. A share left over from the first burst would push the total higher.
    EXPECT_EQ(currency->SoftCurrencyAmount(), 14);
}

TEST_F(LevelCoinDrop, BurstsOfNoCoinsOrNoRewardPayNothing) {
    drop->DropSoftCurrency(10, 0, glm::vec3(0.0f));
    drop->DropSoftCurrency(10, -2, glm::vec3(0.0f));
    EXPECT_EQ(InAir(), 0u);
    // A negative reward still sends out two coins, each with a share of 0, while a count of zero
    // or less sends none.
    drop->DropSoftCurrency(-8, 2, glm::vec3(0.0f));
    EXPECT_EQ(InAir(), 2u);
    Frames(200);
    EXPECT_EQ(InAir(), 0u);
    EXPECT_EQ(currency->SoftCurrencyAmount(), 0);
}

TEST_F(LevelCoinDrop, WithoutACounterCoinsArriveWhenTheirHopEnds) {
    // Initialises the drop a second time, taking away the camera and counter that SetUp gave it.
    drop->Init(runtime.FindTemplate(std::string(Vexmoor::LevelContentNames::SoftCurrencyCoin)), nullptr,
               nullptr);
    drop->DropSoftCurrency(5, 2, glm::vec3(0.0f));
    Frames(22);
    EXPECT_EQ(currency->SoftCurrencyAmount(), 3);
    // 32 frames are about 0.533 s, past the second hop's 0.45 s, so the share of 2 follows with no
    // flight.
    Frames(10);
    EXPECT_EQ(currency->SoftCurrencyAmount(), 5);
}

}  // namespace
