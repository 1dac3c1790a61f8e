#pragma once
// One summon card of the summon tab (gear, skills or companions): its title, the small summon (11 items for
// 500 hard currency) and the big one (35 for 1500), the rewarded-video summon (11 items for watching a
// video), and the lock overlay the tutorial shows until it introduces the card. Every summon opens the result
// dialog, whose buttons then summon this card's kind again.
//
// One rewarded request runs at a time: from the press until the reward, or until the video closes without it
// or fails to show (or the summon tab is closed), the reward button is disabled and the card listens for the
// reward; after that a reward no longer pays, and the button waits for the next video to load.

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/configs/ConfigEnums.h"
#include "game/ui/summon/RewardButton.h"
#include "game/ui/summon/SummonButton.h"

namespace Vexmoor {

class CharacterSquad;
class SummonResultPanel;
struct AssetProvider;

class SummonTypeScrollItem : public engine::Component {
public:
    // The placement of a shown video is this followed by the kind's name ("SummonGear", ...).
    static constexpr const char* ShowPlacementPrefix = "Summon";

    // Keeps the references, shows `name`, binds the two summon buttons (once more on every call) and the
    // reward button (once).
    void Init(engine::Handle<SummonResultPanel> resultPanel,
              std::shared_ptr<const AssetProvider> assetProvider, engine::Handle<CharacterSquad> squad,
              EquipItemType type, const std::string& name);
    // Shows (true) or hides the lock overlay.
    void SwitchLockTint(bool value);
    // The reward button's availability check.
    void CheckAds();
    // Starts the rewarded video (the reward button's press).
    void PlaySummonAdd();
    // Pays the video's reward: a free summon of 11 items of the card's kind.
    void GiveSummonAdReward();
    // Ends a running rewarded request without its reward.
    void CancelRewardRequest();
    bool IsRewardRequestRunning() const noexcept { return _rewardRequest.running; }

    SummonButton* SmallSummonButton() const noexcept { return _smallSummonButton.Get(); }
    SummonButton* BigSummonButton() const noexcept { return _bigSummonButton.Get(); }
    RewardButton* GetRewardButton() const noexcept { return _rewardButton.Get(); }
    EquipItemType Type() const noexcept { return _type; }
    std::string Title() const;
    bool IsLocked() const;

    // ---- template wiring ----
    void Wire(engine::Handle<SummonButton> small, engine::Handle<SummonButton> big,
              engine::Handle<RewardButton> reward, engine::Handle<engine::Label> title,
              engine::Handle<engine::GameObject> lockedTint) noexcept {
        _smallSummonButton = small;
        _bigSummonButton = big;
        _rewardButton = reward;
        _itemNameText = title;
        _lockedTint = lockedTint;
    }

private:
    // The draw of `amount` items, shown in the result dialog, whose buttons then summon this kind.
    void Summon(int amount);
    void OnVideoEnded(RewardButton::AdType type);
    void EndRewardRequest();

    struct RewardRequest {
        bool running = false;
        engine::EventToken reward, closed, failed;
    };

    engine::Handle<SummonButton> _smallSummonButton;
    engine::Handle<SummonButton> _bigSummonButton;
    engine::Handle<RewardButton> _rewardButton;
    engine::Handle<engine::Label> _itemNameText;
    engine::Handle<engine::GameObject> _lockedTint;
    engine::Handle<CharacterSquad> _squad;
    engine::Handle<SummonResultPanel> _resultPanel;
    std::shared_ptr<const AssetProvider> _assetProvider;
    EquipItemType _type = EquipItemType::Gear;
    bool _rewardBound = false;
    RewardRequest _rewardRequest;
};

}  // namespace Vexmoor
