#pragma once
// The world-space stat buttons of one camera setup of the car: attack and attack speed (with lines to the
// player's weapon) and health (a line to the car). Initialised once per object; stepped every frame by the
// car; faded out while the in-level display hides its stats.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "game/ui/stats/WorldStatItem.h"

namespace Vexmoor {

class CharacterSquad;

class WorldStats : public engine::Component {
public:
    static constexpr float FadeTime = 0.55f;

    // Once per object: the three buttons on the player's stats, the canvas's camera, the default position.
    void InitWorldStats(CharacterSquad& squad);
    // The hold step of the three buttons.
    void UpdateStats();
    // Alpha to 0 when `value` is true, to 1 otherwise, over 0.55 s.
    void Fade(bool value);
    void SetDefaultPosition();

    bool IsInited() const noexcept { return _isInited; }
    WorldStatItem* AtkStat() const noexcept { return _atkWorldStat.Get(); }
    WorldStatItem* AspdStat() const noexcept { return _aspdWorldStat.Get(); }
    WorldStatItem* HpStat() const noexcept { return _hpWorldStat.Get(); }
    engine::CanvasGroup* Group() const noexcept { return _canvasGroup.Get(); }

    // ---- template wiring ----
    void SetItems(engine::Handle<WorldStatItem> atk, engine::Handle<WorldStatItem> aspd,
                  engine::Handle<WorldStatItem> hp) {
        _atkWorldStat = atk;
        _aspdWorldStat = aspd;
        _hpWorldStat = hp;
    }
    void SetStatIcons(std::vector<std::shared_ptr<const engine::Sprite>> icons) {
        _statIcons = std::move(icons);
    }
    void SetCanvas(engine::Handle<engine::Canvas> canvas, engine::Handle<engine::CanvasGroup> group) {
        _canvas = canvas;
        _canvasGroup = group;
    }

private:
    std::shared_ptr<const engine::Sprite> Icon(std::size_t id) const;

    engine::Handle<WorldStatItem> _atkWorldStat;
    engine::Handle<WorldStatItem> _aspdWorldStat;
    engine::Handle<WorldStatItem> _hpWorldStat;
    std::vector<std::shared_ptr<const engine::Sprite>> _statIcons;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Canvas> _canvas;
    glm::vec3 _defaultPos{0.0f};
    bool _isInited = false;
};

}  // namespace Vexmoor
