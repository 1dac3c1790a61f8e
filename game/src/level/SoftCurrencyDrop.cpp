/*
 * Splits a reward over pooled coins that hop out and then fly to the currency counter. A drop
 * starts the hops, the end of a hop marks the coin as ready, and UpdateDropedCurrency moves ready
 * coins towards the target. A shown coin's share is paid by its return event, whether it arrives,
 * has no target or is collected early. Init creates the pool and must come before a drop, while
 * updating or collecting without it does nothing.
 */
#include "game/level/SoftCurrencyDrop.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/world/TweenTransform.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/level/LevelMath.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"

namespace Vexmoor {

void SoftCurrencyDrop::Init(const engine::Template& moneyPrefab, MainUI& mainUI) {
    ServiceContainer& services = ServiceContainer::Instance();
    // A missing camera service leaves the handle empty. TryGetTarget then fails, and coins are
    // paid as soon as their hop ends.
    engine::Handle<engine::Camera> camera =
        services.Has<CameraService>() ? services.Get<CameraService>().CurrentCamera() : nullptr;
    engine::Handle<engine::RectTransform> barRect;
    // Only a bar on a screen rectangle has a screen position to fly to.
    if (CurrencyBar* bar = mainUI.GetPanel<MainGameplayPanel>().SoftCurrencyBar()) {
        barRect = bar->GetComponent<engine::RectTransform>();
    }
    Init(moneyPrefab, camera, barRect);
}

void SoftCurrencyDrop::Init(const engine::Template& moneyPrefab, engine::Handle<engine::Camera> camera,
                            engine::Handle<engine::RectTransform> currencyBar) {
    _softCurrencyPool =
        std::make_unique<ObjectPool<SoftCurrencyPoolItem>>(moneyPrefab, PoolSize, &transform());
    _camera = camera;
    _currencyBarObject = currencyBar;
}

ObjectPool<SoftCurrencyPoolItem>& SoftCurrencyDrop::Pool() const {
    if (!_softCurrencyPool)
        throw std::logic_error("SoftCurrencyDrop: Init has not run");
    return *_softCurrencyPool;
}

// Divides the reward into whole shares that add up to it exactly. For 10 over 4 coins, 2.5 rounds
// up to 3 and the shares are 3, 3, 3 and 1. A negative reward counts as zero, and a coin count of
// zero or less gives no shares.
std::vector<int> SoftCurrencyDrop::CoinShares(int amountToGive, int amountToDrop) {
    std::vector<int> shares;
    if (amountToDrop <= 0)
        return shares;
    const int reward = std::max(amountToGive, 0);
    const float perCoin = static_cast<float>(reward) / static_cast<float>(amountToDrop);
    const int giveForOne = CeilToInt(perCoin);
    shares.reserve(static_cast<std::size_t>(amountToDrop));
    int left = reward;
    for (int id = 0; id < amountToDrop; ++id) {
        // The minimum stops early coins from overspending: 3 over 5 gives 1, 1, 1, 0, 0. The last
        // coin takes whatever is left, so rounding cannot lose any of the reward.
        const int share = id + 1 == amountToDrop ? left : std::min(giveForOne, left);
        shares.push_back(share);
        left -= share;
    }
    return shares;
}

void SoftCurrencyDrop::Credit(int amount) {
    ServiceContainer& services = ServiceContainer::Instance();
    if (amount > 0 && services.Has<CurrencyService>())
        services.Get<CurrencyService>().AddSoftCurrency(amount);
}

void SoftCurrencyDrop::DropSoftCurrency(int amountToGive, int amountToDrop, const glm::vec3& pos) {
    const std::vector<int> shares = CoinShares(amountToGive, amountToDrop);
    // Fetched before the loop, so a missing Init throws before any share is paid.
    ObjectPool<SoftCurrencyPoolItem>& pool = Pool();
    for (int id = 0; id < static_cast<int>(shares.size()); ++id) {
        const int share = shares[static_cast<std::size_t>(id)];
        if (pool.PooledObjects.empty()) {
            // Every coin is in the air: this one is not shown, its share is paid now.
            Credit(share);
            continue;
        }
        SoftCurrencyPoolItem& coin = pool.TakeFromPool(pos);
        engine::Transform& coinTransform = coin.transform();
        const glm::vec3 euler = coinTransform.eulerAngles();
        coinTransform.eulerAngles(glm::vec3(euler.x, engine::Random::Range(-180.0f, 180.0f), euler.z));

        // A reused coin still carries the listener from its last flight, which would pay that old
        // share again if it were not cleared.
        coin.OnReturnToPool.Clear();
        // Stays false during the hop, so the update leaves the coin to the tween until it has
        // landed.
        coin.InCollectState = false;
        coin.OnReturnToPool.Add([share] { Credit(share); });

        const glm::vec3 offset = engine::Random::insideUnitSphere();
        const glm::vec3 landing(pos.x + offset.x, pos.y + offset.y, pos.z + offset.z);
        // Coins leave one after another: the first has no delay and each later one waits one more
        // step.
        const float delay = static_cast<float>(id) * HopDelayStep;
        engine::Handle<SoftCurrencyPoolItem> coinHandle = &coin;
        // Ends a hop left over from earlier use, so two tweens never pull the same coin.
        coin.Hop().Kill();
        coin.Hop() = engine::DOJump(coinTransform, landing, HopPower, HopCount, HopSeconds, false)
                         .SetDelay(delay)
                         .OnComplete([coinHandle] {
                             // The callback runs later, so it goes through a handle and does
                             // nothing if the coin no longer exists.
                             if (SoftCurrencyPoolItem* c = coinHandle.Get())
                                 c->InCollectState = true;
                         });
    }
}

// Reports false and leaves the target untouched if either the camera or the bar is gone, which is
// checked afresh on each call.
bool SoftCurrencyDrop::TryGetTarget(glm::vec3& target) const {
    const engine::Camera* camera = _camera.Get();
    const engine::RectTransform* bar = _currencyBarObject.Get();
    if (camera == nullptr || bar == nullptr)
        return false;
    target = camera->ScreenToWorldPoint(bar->position());
    return true;
}

void SoftCurrencyDrop::UpdateDropedCurrency() {
    if (!_softCurrencyPool)
        return;
    glm::vec3 target(0.0f);
    const bool hasTarget = TryGetTarget(target);
    // Clamped to 1, so a long frame puts the coin on the target instead of past it.
    const float t = std::clamp(engine::Time::deltaTime() * FlightRate, 0.0f, 1.0f);
    // Over a copy: coins that arrive leave the active list during the walk.
    _flightSnapshot = _softCurrencyPool->ActiveObjects;
    for (const engine::Handle<SoftCurrencyPoolItem>& handle : _flightSnapshot) {
        SoftCurrencyPoolItem* coin = handle.Get();
        if (coin == nullptr || !coin->InCollectState)
            continue;
        if (!hasTarget) {
            // No counter to fly to: the coin arrives at once.
            _softCurrencyPool->ReturnToPool(*coin);
            continue;
        }
        const glm::vec3 from = coin->transform().position();
        // Moves the coin by the fraction t of the remaining way. At t 0.25 a distance of 8 becomes
        // 6, then 4.5, so it slows down as it nears the target.
        const glm::vec3 moved(from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t,
                              from.z + (target.z - from.z) * t);
        coin->transform().position(moved);
        // The shrinking steps may never hit the target exactly, so being close enough counts as
        // arrival.
        if (glm::distance(moved, target) < CollectDistance)
            _softCurrencyPool->ReturnToPool(*coin);
    }
    _flightSnapshot.clear();
}

// Returns all active coins at once, including those still hopping, so their shares are paid
// without waiting for the flight.
void SoftCurrencyDrop::CollectDropedCurrency() {
    if (!_softCurrencyPool)
        return;
    // A copy is walked because each return changes the active list.
    const std::vector<engine::Handle<SoftCurrencyPoolItem>> inAir = _softCurrencyPool->ActiveObjects;
    for (const engine::Handle<SoftCurrencyPoolItem>& handle : inAir) {
        if (SoftCurrencyPoolItem* coin = handle.Get())
            _softCurrencyPool->ReturnToPool(*coin);
    }
}

}  // namespace Vexmoor
