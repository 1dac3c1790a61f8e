/*
 * Sets up the three world stat buttons for the squad's player and passes each frame's hold check
 * on to them. InitWorldStats has to succeed first, as it gives the buttons their stats and seller
 * and records the position that SetDefaultPosition returns to. The attack buttons point at the
 * weapon, the health button at the car.
 */
#include "game/ui/stats/WorldStats.h"

#include <stdexcept>

#include "engine/ui/UiTweens.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/PlayerCharacter.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/level/Car.h"

namespace Vexmoor {

std::shared_ptr<const engine::Sprite> WorldStats::Icon(std::size_t id) const {
    return id < _statIcons.size() ? _statIcons[id] : nullptr;
}

void WorldStats::InitWorldStats(CharacterSquad& squad) {
    // Keeps a repeated call from subscribing the buttons twice. The flag is set at the very end,
    // so a call that threw can be made again.
    if (_isInited)
        return;
    PlayerCharacter* player = squad.Player();
    if (player == nullptr)
        throw std::logic_error("the world stat buttons need the squad's player character");
    const std::shared_ptr<WorldStatItem::Stats>& stats = player->SharedStats();
    if (!stats)
        throw std::logic_error("the world stat buttons need the player's stats");
    // With no weapon or car the handle stays empty, and that end of the button's line is not
    // moved.
    engine::Handle<engine::Transform> weapon;
    if (CharacterWeapon* held = player->Arsenal().CurrentWeapon())
        weapon = held->transform();
    engine::Handle<engine::Transform> car;
    if (Car* c = squad.GetCar())
        car = c->transform();
    const StatSeller seller(ServiceContainer::Instance().Get<CurrencyService>(), stats,
                            player->CharacterData ? player->CharacterData->Name : std::string());
    if (WorldStatItem* atk = _atkWorldStat.Get())
        atk->Init(weapon, Icon(0), seller, stats->AttackDamage);
    // The icon numbers follow the order of _statIcons, not that of the buttons. A short list gives
    // a null icon.
    if (WorldStatItem* aspd = _aspdWorldStat.Get())
        aspd->Init(weapon, Icon(3), seller, stats->AttackSpeed);
    if (WorldStatItem* hp = _hpWorldStat.Get())
        hp->Init(car, Icon(1), seller, stats->Health);
    if (engine::Canvas* canvas = _canvas.Get()) {
        ServiceContainer& services = ServiceContainer::Instance();
        canvas->worldCamera(services.Has<CameraService>() ? services.Get<CameraService>().CurrentCamera()
                                                          : nullptr);
    }
    _defaultPos = transform().localPosition();
    _isInited = true;
}

void WorldStats::UpdateStats() {
    if (WorldStatItem* atk = _atkWorldStat.Get())
        atk->OnHold();
    if (WorldStatItem* aspd = _aspdWorldStat.Get())
        aspd->OnHold();
    if (WorldStatItem* hp = _hpWorldStat.Get())
        hp->OnHold();
}

// True fades the buttons out and false brings them back.
void WorldStats::Fade(bool value) {
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        engine::DOFade(*group, value ? 0.0f : 1.0f, FadeTime);
}

void WorldStats::SetDefaultPosition() {
    transform().localPosition(_defaultPos);
}

}  // namespace Vexmoor
