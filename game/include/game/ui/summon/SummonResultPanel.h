#pragma once
// The dialog that shows the items a summon drew: one item card per drawn item, each growing from nothing in
// 0.25 s, card i starting i x 0.05 s after the first. Its small and big buttons summon the last summoned kind
// again (bound after the first summon from a card); its close button hides it. In the tutorial's summon
// stages it points at its close button and, when closed, moves the tutorial on.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/equip/SquadEquipment.h"
#include "game/configs/ConfigEnums.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class CharacterSquad;
class EquipItemInfo;
class SummonButton;

class SummonResultPanel : public UIPanel {
public:
    static constexpr float CardGrowTime = 0.25f;
    static constexpr float CardDelayStep = 0.05f;

    // The base; the close button hides the dialog.
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;
    // The base, then the tutorial's finger on the close button in its summon stages.
    void EnablePanel() override;
    // The base, then the tutorial's next step after its summon stages.
    void DisablePanel() override;

    // Binds the dialog's small (11 items for 500) and big (35 items for 1500) buttons to summons of `type`
    // shown in `resultPanel`.
    void InitSummonButtons(SummonResultPanel& resultPanel, std::shared_ptr<const AssetProvider> assetProvider,
                           CharacterSquad& squad, EquipItemType type);
    // Replaces the cards by one per item of `data` (made from the asset provider's item card template),
    // growing in one after the other, and plays the soft haptic. `types` (the kind of each item) is not
    // shown.
    void InitResult(const std::vector<EquipItemRef>& data, const std::vector<EquipItemType>& types,
                    const AssetProvider& assetProvider);
    // The draw of `amount` items of `type` by the squad, shown in the dialog, which is then enabled.
    void ShowSummon(CharacterSquad& squad, const std::shared_ptr<const AssetProvider>& assetProvider,
                    EquipItemType type, int amount);

    std::vector<EquipItemInfo*> Cards() const;
    SummonButton* SmallButton() const noexcept { return _summonSmallButton.Get(); }
    SummonButton* BigButton() const noexcept { return _summonBigButton.Get(); }
    engine::Button* CloseButton() const noexcept { return _closeButton.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::RectTransform> scrollContent, engine::Handle<engine::Button> closeButton,
              engine::Handle<SummonButton> small, engine::Handle<SummonButton> big) noexcept {
        _scrollContent = scrollContent;
        _closeButton = closeButton;
        _summonSmallButton = small;
        _summonBigButton = big;
    }

private:
    engine::Handle<engine::RectTransform> _scrollContent;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<SummonButton> _summonSmallButton;
    engine::Handle<SummonButton> _summonBigButton;
};

}  // namespace Vexmoor
