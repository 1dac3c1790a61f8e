#pragma once
// The pages of the debug panel: each fills its scroll container with rows made from the panel's row templates
// when the panel is initialised. The game-configuration page edits the live game configuration (saved when
// the panel closes); the level page edits the data the main level templates are built from (kept in memory
// only).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace Vexmoor {
struct GameConfig;
struct LevelDatabase;
struct LevelTemplateData;
}  // namespace Vexmoor

// What the debug tools edit: the live game configuration and the main level list.
struct DebugAssets {
    std::shared_ptr<Vexmoor::GameConfig> gameConfig;
    std::shared_ptr<const Vexmoor::LevelDatabase> levelDatabase;
};

class DebugPage : public engine::Component {
public:
    // Fills the page from the row templates; the base adds nothing.
    virtual void Init(const engine::Template& itemPrefab, const engine::Template& itemVector3Prefab,
                      const engine::Template& boolItemPrefab, const engine::Template& levelPrefab);
    // Hands the page what it edits (the panel does, before Init); the base keeps nothing.
    virtual void SetAssets(const DebugAssets& assets);

    void EnablePage();
    void DisablePage();

    engine::Transform* PageScrollContainer() const noexcept { return _pageScrollContainer.Get(); }

    // ---- template wiring ----
    void SetPageScrollContainer(engine::Handle<engine::Transform> container) noexcept {
        _pageScrollContainer = container;
    }

protected:
    // A copy of `prefab` under the scroll container, as its component T.
    template <class T>
    T& AddRow(const engine::Template& prefab) {
        return engine::Instantiate<T>(prefab, _pageScrollContainer.Get());
    }

private:
    engine::Handle<engine::Transform> _pageScrollContainer;
};

// "Car Speed", "Soft Currency Drop Multiplier", "Bullet Speed", "Rocket Speed" and "Camera Setup ID".
class GameConfigDebugPage : public DebugPage {
public:
    void Init(const engine::Template& itemPrefab, const engine::Template& itemVector3Prefab,
              const engine::Template& boolItemPrefab, const engine::Template& levelPrefab) override;
    void SetAssets(const DebugAssets& assets) override;

private:
    std::shared_ptr<Vexmoor::GameConfig> _gameConfig;
};

namespace Vexmoor {

// One row per main level template, in order.
class LevelConfigDebugPage : public DebugPage {
public:
    void Init(const engine::Template& itemPrefab, const engine::Template& itemVector3Prefab,
              const engine::Template& boolItemPrefab, const engine::Template& levelPrefab) override;
    void SetAssets(const DebugAssets& assets) override;

private:
    std::shared_ptr<const LevelDatabase> _levelDatabase;
};

}  // namespace Vexmoor
