/*
 * Fills one bonus-level card from its data: key counter and limit, icon, name and enter button.
 * The data's entry currency decides which key count, update event and icon the card takes. Init
 * can run again on the same card, because it drops the earlier key subscription and click handler
 * before it adds new ones. A click opens BonusLevelEnterPanel and hands it the same data.
 */
#include "game/ui/panels/BonusLevelItem.h"

#include <string>

#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/ui/MainUI.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/panels/BonusLevelEnterPanel.h"

namespace Vexmoor {

void BonusLevelItem::Init(std::shared_ptr<const BonusLevelData> bonusLevelData, MainUI& mainUI,
                          std::shared_ptr<const AssetProvider> assetProvider) {
    if (!bonusLevelData)
        throw std::invalid_argument("BonusLevelItem::Init: no bonus mode");
    // 1.
    _currencyService = &ServiceContainer::Instance().Get<CurrencyService>();
    CurrencyBar* bar = _currencyBar.Get();
    if (bar != nullptr)
        bar->SetFormat("F0");
    // 2.
    if (engine::Label* max = _maxCurrencyText.Get())
        max->text("/ " + std::to_string(bonusLevelData->CurrencyMaxAmount));
    if (engine::Image* icon = _bonusLevelIcon.Get())
        icon->sprite(GameSprite(bonusLevelData->BonusLevelIcon));
    // 3.
    if (_keysEvent != nullptr)
        _keysEvent->Remove(_keysToken);
    // Cleared before the choice below, so a card whose currency is neither key type ends with no
    // event, and the next Init does not remove the old token a second time.
    _keysEvent = nullptr;
    if (bar != nullptr) {
        const bool boss = bonusLevelData->CurrencyToEnter == CurrencyType::keyBossRush;
        const bool gold = bonusLevelData->CurrencyToEnter == CurrencyType::keyGoldRush;
        if (boss || gold) {
            // The present amount is set by hand, so the bar is right before the first update event
            // arrives; the subscription below then keeps it current.
            bar->SetCurrencyAmount(boss ? _currencyService->BossRushKeysAmount()
                                        : _currencyService->GoldRushKeysAmount());
            _keysEvent = boss ? &_currencyService->OnBossKeyCurrencyUpdated
                              : &_currencyService->OnGoldKeyCurrencyUpdated;
            _keysToken = _keysEvent->Add(bar, &CurrencyBar::SetCurrencyAmount);
            if (assetProvider)
                bar->SetIcon(
                    GameSprite(boss ? assetProvider->BossKeyIconSprite : assetProvider->GoldKeyIconSprite));
        }
    }
    // 4.
    if (engine::Label* name = _bonusLevelName.Get())
        name->text(bonusLevelData->BonusLevelName);
    // 5.
    if (engine::Button* enter = _enterButton.Get()) {
        // The click can come long after Init: the handle lets it find out that MainUI is gone, and
        // the captured shared pointer keeps the level data alive until then.
        engine::Handle<MainUI> ui(&mainUI);
        enter->onClick.Clear();
        enter->onClick.Add(Lifetime(), [ui, bonusLevelData] {
            MainUI* root = ui.Get();
            if (root == nullptr)
                return;
            BonusLevelEnterPanel& dialog = root->GetPanel<BonusLevelEnterPanel>();
            dialog.EnablePanel();
            dialog.SetBonusLevelData(bonusLevelData);
        });
    }
}

}  // namespace Vexmoor
