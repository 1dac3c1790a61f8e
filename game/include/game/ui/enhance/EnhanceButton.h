#pragma once
// The enhance button of one inventory screen: a press levels up every ready item of its kind at once
// (CharacterSquad.EnhanceAllItems) and opens the result dialog when something was enhanced. It turns
// interactable as soon as an item of its kind is or becomes enhance-ready; nothing makes it non-interactable
// again.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigEnums.h"

namespace Vexmoor {

class CharacterSquad;
class MainUI;

class EnhanceButton : public engine::Component {
public:
    // Binds the press for `type` and follows the enhance readiness of every record of that kind.
    void InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                           std::shared_ptr<const AssetProvider> assetProvider);
    // The press: enhance all, fill the result dialog, open it when it has rows.
    void OnEnhancePressed();

    engine::Button* EnhButton() const noexcept { return _enhanceButton.Get(); }

    // ---- template wiring ----
    void SetButton(engine::Handle<engine::Button> button) noexcept { _enhanceButton = button; }

private:
    engine::Handle<engine::Button> _enhanceButton;
    EquipItemType _type = EquipItemType::Weapon;
    engine::Handle<CharacterSquad> _squad;
    engine::Handle<MainUI> _mainUI;
    std::shared_ptr<const AssetProvider> _assetProvider;
};

}  // namespace Vexmoor
