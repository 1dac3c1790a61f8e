#pragma once
// The screen of the summon tab, one of the four screens the footer's tabs switch. Shown and hidden by its tab through
// the base operations; its content joins with the screen's own code.

#include <memory>

#include "engine/Handle.h"
#include "ui/UIPanel.h"

namespace Vexmoor {

class CharacterSquad;
class SummonResultPanel;

class SummonPanel : public UIPanel {
public:
    // Called once by the squad when it fills its panels: the result dialog, the provider and the squad that the
    // summon cards (gear, arsenal, companions) work with.
    void Init(engine::Handle<SummonResultPanel> resultPanel, std::shared_ptr<const AssetProvider> assetProvider,
              engine::Handle<CharacterSquad> squad) {
        _summonResultPanel = resultPanel;
        _summonAssetProvider = std::move(assetProvider);
        _summonSquad = squad;
    }
    const engine::Handle<SummonResultPanel>& ResultPanel() const noexcept { return _summonResultPanel; }
    const engine::Handle<CharacterSquad>& Squad() const noexcept { return _summonSquad; }

private:
    engine::Handle<SummonResultPanel> _summonResultPanel;
    std::shared_ptr<const AssetProvider> _summonAssetProvider;
    engine::Handle<CharacterSquad> _summonSquad;
};

}  // namespace Vexmoor
