#pragma once
// The coins that burst out of killed enemies: each burst shares a kill's reward among its coins; every coin
// hops once and then flies to the soft-currency counter of the in-level display, crediting its share to the
// CurrencyService when it arrives. One drop lives for the whole process and serves every level; the level
// drives the flight every frame it runs.
//
// Shares are fixed when a burst is made: every coin but the last carries the ceiling of reward / coins (as
// far as the reward reaches), the last what is left, so the shares of a burst add up to its reward exactly. A
// coin that cannot be shown because every pooled coin is in the air is credited at once;
// CollectDropedCurrency credits every coin still in the air (the level calls it when it is torn down).

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/common/pool/ObjectPool.h"
#include "game/level/SoftCurrencyPoolItem.h"

namespace Vexmoor {

class MainUI;

class SoftCurrencyDrop : public engine::Component {
public:
    static constexpr int PoolSize = 50;
    static constexpr float HopPower = 1.0f;
    static constexpr int HopCount = 1;
    static constexpr float HopSeconds = 0.35f;
    // Each coin of a burst starts its hop this much later than the one before.
    static constexpr float HopDelayStep = 0.1f;
    // The share of the way to the counter flown per second (applied as a fraction of one frame).
    static constexpr float FlightRate = 9.0f;
    // A coin this close to the counter arrives.
    static constexpr float CollectDistance = 1.0f;

    // Builds the pool of 50 copies of the coin template under this object and takes the current camera and
    // the in-level display's soft-currency bar as the coins' goal.
    void Init(const engine::Template& moneyPrefab, MainUI& mainUI);
    // The same with the goal given directly: the coins fly to `camera`'s world point of `currencyBar`'s
    // screen position (with either missing they arrive as soon as their hop is over).
    void Init(const engine::Template& moneyPrefab, engine::Handle<engine::Camera> camera,
              engine::Handle<engine::RectTransform> currencyBar);
    // A burst of `amountToDrop` coins at `pos` sharing `amountToGive`. Nothing for a count of 0 or less; a
    // negative reward is paid as 0.
    void DropSoftCurrency(int amountToGive, int amountToDrop, const glm::vec3& pos);
    // The per-frame flight of the coins whose hop is over.
    void UpdateDropedCurrency();
    // Returns every coin in the air to the pool, each crediting its share.
    void CollectDropedCurrency();

    // The shares of a burst in launch order (empty for a count of 0 or less).
    static std::vector<int> CoinShares(int amountToGive, int amountToDrop);
    // Where the coins fly: the camera's world point of the bar's screen position; none without either.
    bool TryGetTarget(glm::vec3& target) const;

    ObjectPool<SoftCurrencyPoolItem>& Pool() const;
    bool IsInitialized() const noexcept { return _softCurrencyPool != nullptr; }

private:
    // Credits `amount` to the registered CurrencyService (nothing when none is registered).
    static void Credit(int amount);

    std::unique_ptr<ObjectPool<SoftCurrencyPoolItem>> _softCurrencyPool;
    engine::Handle<engine::RectTransform> _currencyBarObject;
    engine::Handle<engine::Camera> _camera;
    std::vector<engine::Handle<SoftCurrencyPoolItem>> _flightSnapshot;
};

}  // namespace Vexmoor
