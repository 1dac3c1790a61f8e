/*
 * Keeps four integer balances in memory, mirrors them in PrefsSaver and tells listeners about new
 * amounts. Soft, Hard, BossKeys and GoldKeys each bundle a balance's field, store function, event
 * and log name into a Balance, so the rules in Change, Add and Spend are written once for all
 * four. Add and Spend check the amount and compute the new total, then Change carries it out.
 */
#include "game/core/services/CurrencyService.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "game/core/PrefsSaver.h"

namespace Vexmoor {

CurrencyService::CurrencyService()
    : _softCurrencyAmount(PrefsSaver::SoftCurrency()),
      _hardCurrencyAmount(PrefsSaver::HardCurrency()),
      _bossRushKeysAmount(PrefsSaver::BossRushKeyCurrency()),
      _goldRushKeysAmount(PrefsSaver::GoldRushKeyCurrency()) {}

// The Balance refers to the member and the event instead of copying them, which is why Change can
// assign through a const Balance&. PrefsSaver::SoftCurrency also has a form without arguments; the
// type of the store field selects the one that takes an amount.
CurrencyService::Balance CurrencyService::Soft() {
    return {_softCurrencyAmount, &PrefsSaver::SoftCurrency, OnSoftCurrencyUpdated, "soft currency"};
}
CurrencyService::Balance CurrencyService::Hard() {
    return {_hardCurrencyAmount, &PrefsSaver::HardCurrency, OnHardCurrencyUpdated, "hard currency"};
}
CurrencyService::Balance CurrencyService::BossKeys() {
    return {_bossRushKeysAmount, &PrefsSaver::BossRushKeyCurrency, OnBossKeyCurrencyUpdated,
            "boss-rush keys"};
}
CurrencyService::Balance CurrencyService::GoldKeys() {
    return {_goldRushKeysAmount, &PrefsSaver::GoldRushKeyCurrency, OnGoldKeyCurrencyUpdated,
            "gold-rush keys"};
}

// Stores first, then updates memory, then raises the event, so a listener that asks for the
// balance finds the new amount. If storing throws, the amount in memory stays as it was.
void CurrencyService::Change(const Balance& balance, int amount) {
    balance.store(amount);
    balance.amount = amount;
    if (balance.updated.HasListeners())
        balance.updated.Raise(amount);
}

void CurrencyService::Add(const Balance& balance, int amount) {
    if (amount < 0) {
        engine::Log::Warning("Refused to add a negative amount (" + std::to_string(amount) + ") of " +
                             balance.name);
        return;
    }
    // Summed in 64 bits and capped, so a full purse stays full instead of wrapping to a negative
    // amount: 2147483600 + 100 gives 2147483647. Adding zero still stores and raises the event.
    const std::int64_t sum = static_cast<std::int64_t>(balance.amount) + amount;
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    Change(balance, static_cast<int>(sum > most ? most : sum));
}

// Takes the whole amount or nothing. With a balance of 30, spending 50 leaves a rest of -20, so it
// returns false and changes nothing; spending 30 leaves 0 and returns true.
bool CurrencyService::Spend(const Balance& balance, int amount) {
    if (amount < 0) {
        engine::Log::Warning("Refused to spend a negative amount (" + std::to_string(amount) + ") of " +
                             balance.name);
        return false;
    }
    const std::int64_t rest = static_cast<std::int64_t>(balance.amount) - amount;
    if (rest < 0)
        return false;
    Change(balance, static_cast<int>(rest));
    return true;
}

// The four public Change methods replace the balance and do not add to it: 50 followed by 20
// leaves 20.
void CurrencyService::ChangeSoftCurrency(int amount) {
    Change(Soft(), amount);
}
void CurrencyService::ChangeHardCurrency(int amount) {
    Change(Hard(), amount);
}
void CurrencyService::ChangeBossKeyCurrency(int amount) {
    Change(BossKeys(), amount);
}
void CurrencyService::ChangeGoldKeyCurrency(int amount) {
    Change(GoldKeys(), amount);
}

void CurrencyService::AddSoftCurrency(int amount) {
    Add(Soft(), amount);
}
void CurrencyService::AddHardCurrency(int amount) {
    Add(Hard(), amount);
}
void CurrencyService::AddBossKeyCurrency(int amount) {
    Add(BossKeys(), amount);
}
void CurrencyService::AddGoldKeyCurrency(int amount) {
    Add(GoldKeys(), amount);
}

bool CurrencyService::SpendSoftCurrency(int amount) {
    return Spend(Soft(), amount);
}
bool CurrencyService::SpendHardCurrency(int amount) {
    return Spend(Hard(), amount);
}
bool CurrencyService::SpendBossKeyCurrency(int amount) {
    return Spend(BossKeys(), amount);
}
bool CurrencyService::SpendGoldKeyCurrency(int amount) {
    return Spend(GoldKeys(), amount);
}

}  // namespace Vexmoor
