/*
 * Offers one type of equip item for summoning, by two paid buttons or by watching a rewarded
 * video. The paid buttons call Summon after taking the currency, while the video path runs from
 * PlaySummonAdd to GiveSummonAdReward. Both open the result dialog and bind its buttons to the
 * same type. _rewardRequest holds the state of the running video, and EndRewardRequest is where it
 * is cleared.
 */
#include "game/ui/summon/SummonTypeScrollItem.h"

#include "engine/core/GameObject.h"
#include "game/characters/CharacterSquad.h"
#include "game/configs/ConfigEnums.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/ui/summon/SummonAmounts.h"
#include "game/ui/summon/SummonResultPanel.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

void SummonTypeScrollItem::Init(engine::Handle<SummonResultPanel> resultPanel,
                                std::shared_ptr<const AssetProvider> assetProvider,
                                engine::Handle<CharacterSquad> squad, EquipItemType type,
                                const std::string& name) {
    _resultPanel = resultPanel;
    _assetProvider = std::move(assetProvider);
    _squad = squad;
    _type = type;
    if (engine::Label* title = _itemNameText.Get())
        title->text(name);
    CurrencyService& currency = ServiceContainer::Instance().Get<CurrencyService>();
    // The callbacks read _type, _squad and _resultPanel when pressed, so they follow the values of
    // the latest Init.
    if (SummonButton* small = _smallSummonButton.Get())
        small->Init([this] { Summon(SmallSummon.amount); }, currency, SmallSummon.cost, *_assetProvider);
    if (SummonButton* big = _bigSummonButton.Get())
        big->Init([this] { Summon(BigSummon.amount); }, currency, BigSummon.cost, *_assetProvider);
    RewardButton* reward = _rewardButton.Get();
    engine::Button* rewardButton = reward != nullptr ? reward->Button() : nullptr;
    // Bound once even if Init is repeated, otherwise one press would call PlaySummonAdd several
    // times.
    if (rewardButton != nullptr && !_rewardBound) {
        _rewardBound = true;
        rewardButton->onClick.Add(this, &SummonTypeScrollItem::PlaySummonAdd);
    }
}

void SummonTypeScrollItem::CheckAds() {
    if (RewardButton* reward = _rewardButton.Get())
        reward->CheckAdAvailable();
}

void SummonTypeScrollItem::PlaySummonAdd() {
    // A second request would overwrite the stored subscriptions, and the first ones could no
    // longer be removed.
    if (_rewardRequest.running)
        return;
    _rewardRequest.running = true;
    if (RewardButton* reward = _rewardButton.Get())
        reward->Interactable(false);
    using OttaroSDK::Ottaro;
    // The handlers are in place before ShowRewardVideo, so a result reported during that call is
    // heard too.
    _rewardRequest.reward =
        Ottaro::OnRewardedVideoAdRewarded.Add(this, &SummonTypeScrollItem::GiveSummonAdReward);
    // The reward, when earned, comes before the close.
    _rewardRequest.closed = Ottaro::OnAdClosed.Add(this, &SummonTypeScrollItem::OnVideoEnded);
    _rewardRequest.failed = Ottaro::OnAdShowFailed.Add(this, &SummonTypeScrollItem::OnVideoEnded);
    Ottaro::ShowRewardVideo(std::string(ShowPlacementPrefix) + std::string(EnumName(_type)));
}

void SummonTypeScrollItem::GiveSummonAdReward() {
    if (!_rewardRequest.running)
        return;
    // Ending the request first removes the close and failure handlers and clears running, so the
    // reward is given once and the close that follows has nothing to cancel.
    EndRewardRequest();
    SummonResultPanel* dialog = _resultPanel.Get();
    CharacterSquad* squad = _squad.Get();
    if (dialog == nullptr || squad == nullptr)
        return;
    dialog->ShowSummon(*squad, _assetProvider, _type, RewardSummonAmount);
    dialog->InitSummonButtons(*dialog, _assetProvider, *squad, _type);
}

void SummonTypeScrollItem::OnVideoEnded(RewardButton::AdType type) {
    // Closing and failing are handled alike, without a reward. Events for other ad types leave the
    // request running.
    if (type == RewardButton::AdType::RewardedVideo)
        CancelRewardRequest();
}

void SummonTypeScrollItem::CancelRewardRequest() {
    if (_rewardRequest.running)
        EndRewardRequest();
}

void SummonTypeScrollItem::EndRewardRequest() {
    using OttaroSDK::Ottaro;
    // The stored subscriptions are needed for removal, so the reset of _rewardRequest has to come
    // after these calls.
    Ottaro::OnRewardedVideoAdRewarded.Remove(_rewardRequest.reward);
    Ottaro::OnAdClosed.Remove(_rewardRequest.closed);
    Ottaro::OnAdShowFailed.Remove(_rewardRequest.failed);
    _rewardRequest = RewardRequest{};
    // Enabled again, or waiting with its loading image until the next video has loaded.
    if (RewardButton* reward = _rewardButton.Get()) {
        // The order matters: CheckAdAvailable may disable the button again, and enabling it
        // afterwards would undo that.
        reward->Interactable(true);
        reward->CheckAdAvailable();
    }
}

void SummonTypeScrollItem::Summon(int amount) {
    SummonResultPanel* dialog = _resultPanel.Get();
    CharacterSquad* squad = _squad.Get();
    if (dialog == nullptr || squad == nullptr)
        return;
    dialog->ShowSummon(*squad, _assetProvider, _type, amount);
    // Rebinds the dialog's own buttons, so drawing again there uses this item's type and squad.
    dialog->InitSummonButtons(*dialog, _assetProvider, *squad, _type);
}

void SummonTypeScrollItem::SwitchLockTint(bool value) {
    if (engine::GameObject* tint = _lockedTint.Get())
        tint->SetActive(value);
}

std::string SummonTypeScrollItem::Title() const {
    const engine::Label* title = _itemNameText.Get();
    return title != nullptr ? title->text() : std::string();
}

bool SummonTypeScrollItem::IsLocked() const {
    const engine::GameObject* tint = _lockedTint.Get();
    // The tint itself is the lock state; without a tint object the item counts as unlocked.
    return tint != nullptr && tint->activeSelf();
}

}  // namespace Vexmoor
