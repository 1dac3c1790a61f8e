#pragma once
// The four balances the player sees: soft and hard currency and the boss-rush and gold-rush keys. Each is
// kept in its preference; every change stores the preference, updates the balance and then announces the new
// balance on the balance's event, so a listener reading the balance sees the new value.
//
// Amounts below 0 are refused by Add (nothing happens) and Spend (returns false); a balance that would pass
// the int range stops at its largest value.

#include "engine/base/Event.h"
#include "game/core/services/IService.h"

namespace Vexmoor {

class CurrencyService : public IService {
public:
    // Reads the four balances from the preferences.
    CurrencyService();

    int SoftCurrencyAmount() const noexcept { return _softCurrencyAmount; }
    int HardCurrencyAmount() const noexcept { return _hardCurrencyAmount; }
    int BossRushKeysAmount() const noexcept { return _bossRushKeysAmount; }
    int GoldRushKeysAmount() const noexcept { return _goldRushKeysAmount; }

    // Stores `amount` as the balance and announces it.
    void ChangeSoftCurrency(int amount);
    void ChangeHardCurrency(int amount);
    void ChangeBossKeyCurrency(int amount);
    void ChangeGoldKeyCurrency(int amount);

    // Adds `amount` (0 or more) to the balance.
    void AddSoftCurrency(int amount);
    void AddHardCurrency(int amount);
    void AddBossKeyCurrency(int amount);
    void AddGoldKeyCurrency(int amount);

    // Takes `amount` (0 or more) from the balance when it holds that much; false (and no change) otherwise.
    bool SpendSoftCurrency(int amount);
    bool SpendHardCurrency(int amount);
    bool SpendBossKeyCurrency(int amount);
    bool SpendGoldKeyCurrency(int amount);

    // Each carries the new balance.
    engine::Event<int> OnSoftCurrencyUpdated;
    engine::Event<int> OnHardCurrencyUpdated;
    engine::Event<int> OnBossKeyCurrencyUpdated;
    engine::Event<int> OnGoldKeyCurrencyUpdated;

private:
    // One balance: its field, its preference setter and its event.
    struct Balance {
        int& amount;
        void (*store)(int);
        engine::Event<int>& updated;
        const char* name;
    };

    Balance Soft();
    Balance Hard();
    Balance BossKeys();
    Balance GoldKeys();

    static void Change(const Balance& balance, int amount);
    static void Add(const Balance& balance, int amount);
    static bool Spend(const Balance& balance, int amount);

    int _softCurrencyAmount = 0;
    int _hardCurrencyAmount = 0;
    int _bossRushKeysAmount = 0;
    int _goldRushKeysAmount = 0;
};

}  // namespace Vexmoor
