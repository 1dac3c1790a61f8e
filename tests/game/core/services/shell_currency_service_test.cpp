/*
 * Runs the same checks over four currency balances through a table of member pointers. A
 * CurrencyService loads its balances from PlayerPrefs when built, stores each change there and
 * then raises the event of that balance, so a listener finds the event value, the getter and the
 * preference in agreement. Negative amounts, and spending beyond the balance, change nothing and
 * raise nothing. The preferences outlive a service, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CurrencyService.h"

namespace {

using Vexmoor::CurrencyService;
using Vexmoor::PrefsSaver;

// The same operations exist for each of the four balances.
struct BalanceOps {
    const char* name;
    // Has to match the key the service uses, because the tests read the preference directly.
    const char* key;
    // Pointers to members are called on an object, as in (currency.*b.amount)(), so one loop body
    // serves each row.
    int (CurrencyService::*amount)() const noexcept;
    void (CurrencyService::*change)(int);
    void (CurrencyService::*add)(int);
    bool (CurrencyService::*spend)(int);
    // Points to the event member itself, which also lets two rows be told apart by comparing it.
    engine::Event<int> CurrencyService::*updated;
};

const std::vector<BalanceOps> kBalances = {
    {"soft", "SoftCurrency", &CurrencyService::SoftCurrencyAmount, &CurrencyService::ChangeSoftCurrency,
     &CurrencyService::AddSoftCurrency, &CurrencyService::SpendSoftCurrency,
     &CurrencyService::OnSoftCurrencyUpdated},
    {"hard", "HardCurrency", &CurrencyService::HardCurrencyAmount, &CurrencyService::ChangeHardCurrency,
     &CurrencyService::AddHardCurrency, &CurrencyService::SpendHardCurrency,
     &CurrencyService::OnHardCurrencyUpdated},
    {"boss keys", "BossRushKeyCurrency", &CurrencyService::BossRushKeysAmount,
     &CurrencyService::ChangeBossKeyCurrency, &CurrencyService::AddBossKeyCurrency,
     &CurrencyService::SpendBossKeyCurrency, &CurrencyService::OnBossKeyCurrencyUpdated},
    {"gold keys", "GoldRushKeyCurrency", &CurrencyService::GoldRushKeysAmount,
     &CurrencyService::ChangeGoldKeyCurrency, &CurrencyService::AddGoldKeyCurrency,
     &CurrencyService::SpendGoldKeyCurrency, &CurrencyService::OnGoldKeyCurrencyUpdated},
};

class ShellCurrencyService : public ::testing::Test {
protected:
    // A service reads its starting balances on construction, so a value left behind would shift
    // the expected numbers.
    void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
};

TEST_F(ShellCurrencyService, BalancesStartFromTheirPreferences) {
    engine::PlayerPrefs::SetInt("SoftCurrency", 10);
    engine::PlayerPrefs::SetInt("HardCurrency", 20);
    engine::PlayerPrefs::SetInt("BossRushKeyCurrency", 3);
    engine::PlayerPrefs::SetInt("GoldRushKeyCurrency", 4);
    // Built after the preferences are set, as they are read here. Four different values would show
    // up a mix-up between balances.
    const CurrencyService currency;
    EXPECT_EQ(currency.SoftCurrencyAmount(), 10);
    EXPECT_EQ(currency.HardCurrencyAmount(), 20);
    EXPECT_EQ(currency.BossRushKeysAmount(), 3);
    EXPECT_EQ(currency.GoldRushKeysAmount(), 4);
}

TEST_F(ShellCurrencyService, EveryChangeAnnouncesAfterThePreferenceAndTheBalanceAreUpdated) {
    for (const BalanceOps& b : kBalances) {
        SCOPED_TRACE(b.name);
        CurrencyService currency;
        std::vector<std::string> seen;
        (currency.*b.updated).Add([&](int value) {
            // Taken inside the callback, where a store that is updated too late would still show
            // the old number.
            seen.push_back(std::to_string(value) + "/" + std::to_string((currency.*b.amount)()) + "/" +
                           std::to_string(engine::PlayerPrefs::GetInt(b.key)));
        });
        (currency.*b.change)(50);
        (currency.*b.add)(25);
        EXPECT_TRUE((currency.*b.spend)(30));
        // 50, then 50 + 25 = 75, then 75 - 30 = 45; three equal numbers mean both stores were
        // updated before the event.
        EXPECT_EQ(seen, (std::vector<std::string>{"50/50/50", "75/75/75", "45/45/45"}));
        // Only its own event fires.
        for (const BalanceOps& other : kBalances) {
            if (other.updated != b.updated) {
                EXPECT_FALSE((currency.*other.updated).HasListeners());
            }
        }
    }
}

TEST_F(ShellCurrencyService, SpendingExactlyTheBalanceSucceedsAndOneMoreFails) {
    for (const BalanceOps& b : kBalances) {
        SCOPED_TRACE(b.name);
        CurrencyService currency;
        (currency.*b.change)(40);
        // The listener joins after the opening balance is set, so the counter sees the spends
        // alone.
        int raised = 0;
        (currency.*b.updated).Add([&](int) { ++raised; });

        // 41 against a balance of 40 fails as a whole: nothing is taken in part and no event is
        // raised.
        EXPECT_FALSE((currency.*b.spend)(41));
        EXPECT_EQ((currency.*b.amount)(), 40);
        EXPECT_EQ(raised, 0);

        EXPECT_TRUE((currency.*b.spend)(40));
        EXPECT_EQ((currency.*b.amount)(), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(b.key), 0);
        EXPECT_EQ(raised, 1);

        EXPECT_FALSE((currency.*b.spend)(1));
        EXPECT_EQ((currency.*b.amount)(), 0);
    }
}

TEST_F(ShellCurrencyService, NegativeAmountsAreRefused) {
    for (const BalanceOps& b : kBalances) {
        SCOPED_TRACE(b.name);
        CurrencyService currency;
        (currency.*b.change)(10);
        int raised = 0;
        (currency.*b.updated).Add([&](int) { ++raised; });
        // Capturing starts after the opening balance is set, so the count of 4 below is one
        // refusal for each of the next four calls.
        engine::LogCapture log;

        (currency.*b.add)(-5);
        EXPECT_FALSE((currency.*b.spend)(-5));
        (currency.*b.add)(std::numeric_limits<int>::min());
        // The smallest int has no positive counterpart, so code that negated the amount before
        // checking its sign would overflow here.
        EXPECT_FALSE((currency.*b.spend)(std::numeric_limits<int>::min()));

        EXPECT_EQ((currency.*b.amount)(), 10);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(b.key), 10);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(log.Count("Refused"), 4u);
    }
}

TEST_F(ShellCurrencyService, BalancesSaturateAtTheIntLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const BalanceOps& b : kBalances) {
        SCOPED_TRACE(b.name);
        CurrencyService currency;
        (currency.*b.change)(kMax - 10);
        (currency.*b.add)(25);
        // kMax - 10 + 25 would pass the limit by 15; the sum stops at kMax instead of wrapping to
        // a negative balance.
        EXPECT_EQ((currency.*b.amount)(), kMax);
        (currency.*b.add)(kMax);
        EXPECT_EQ((currency.*b.amount)(), kMax);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(b.key), kMax);
        // A capped balance can still be spent in one go and ends at exactly 0.
        EXPECT_TRUE((currency.*b.spend)(kMax));
        EXPECT_EQ((currency.*b.amount)(), 0);
    }
}

TEST_F(ShellCurrencyService, ANewServiceSeesWhatAnEarlierOneStored) {
    {
        // Destroyed at the end of the block, so its balances can reach the next service through
        // the preferences alone.
        CurrencyService currency;
        currency.AddSoftCurrency(120);
        currency.AddHardCurrency(7);
    }
    const CurrencyService later;
    EXPECT_EQ(later.SoftCurrencyAmount(), 120);
    EXPECT_EQ(later.HardCurrencyAmount(), 7);
    EXPECT_EQ(PrefsSaver::SoftCurrency(), 120);
}

}  // namespace
