// The bonus-level screens over the game canvas: the cards of the bonus levels tab, the entry dialog's level
// choice and key spend, the free entry of a mode never won, and the modal reward dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/configs/BonusLevelData.h"
#include "game/configs/LevelDatabase.h"
#include "game/core/PrefsSaver.h"
#include "game/core/ShellContent.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelTemplateData.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/canvas/BonusLevelBuilders.h"
#include "game/ui/panels/BonusLevelEnterPanel.h"
#include "game/ui/panels/BonusLevelItem.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/BonusLevelRewardPanel.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;

// Runs the bonus-level panels of the game canvas against two modes made up here, one for boss keys
// and one for gold keys. SetUp publishes the modes as resources and lists them in a copied asset
// provider; a test then starts the UI and works the panels mostly through button presses. The
// saved progress of a mode decides what a card press does: a mode won before opens the entry
// dialog, and one never won goes straight to its first level. Results are read from labels, active
// flags, balances and the recorded level templates.
constexpr int kLevels = 5;

class BonusLevelsTest : public uipanels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        // Edits a copy and swaps it in at the end, so the provider from the base fixture stays as
        // it was. StartUI has to come after the swap for the cards to appear.
        auto provider = std::make_shared<AssetProvider>(*assetProvider);
        // The order here fixes the card indexes: 0 is the boss mode and 1 the gold mode, which
        // PressCard relies on.
        provider->BonusLevelTypes = {
            Mode("Test/BossMode", "Boss Rush", CurrencyType::keyBossRush, "TestBoss"),
            Mode("Test/GoldMode", "Gold Rush", CurrencyType::keyGoldRush, "TestGold")};
        // The same constant names the template registered below, from which the tab's cards are
        // built; the two have to agree.
        provider->BonusLevelItemPrefab = std::string(ShellNames::BonusLevelItemTemplate);
        provider->BossKeyIconSprite = "BossKeyIcon";
        provider->GoldKeyIconSprite = "GoldKeyIcon";
        assetProvider = provider;
        runtime.RegisterTemplate(
            std::string(ShellNames::BonusLevelItemTemplate),
            []() -> engine::GameObject& { return canvas::BuildBonusLevelItemTemplate(); });
    }
    // The resource registry is reached through static calls and is not a member of the fixture, so
    // the entries are taken back by hand. The list keeps paths without their types, so each path
    // is set to null for all three types.
    void TearDown() override {
        for (const std::string& path : registered) {
            engine::Resources::Register<BonusLevelData>(path, nullptr);
            engine::Resources::Register<LevelDatabase>(path, nullptr);
            engine::Resources::Register<LevelTemplateData>(path, nullptr);
        }
        PanelsFixture::TearDown();
    }

    // A mode of five levels "<prefix>1".."<prefix>5" paying 1000, 2000, ... and their templates.
    AssetRef<BonusLevelData> Mode(const std::string& path, const std::string& name, CurrencyType key,
                                  const std::string& prefix) {
        auto levels = std::make_shared<LevelDatabase>();
        for (int i = 1; i <= kLevels; ++i) {
            const std::string level = prefix + std::to_string(i);
            levels->Levels.push_back(level);
            auto data = std::make_shared<LevelTemplateData>();
            data->LevelName = level;
            // Level 3 pays 3000, which the entry dialog shows as "3a".
            data->BonusLevelReward = 1000 * i;
            engine::Resources::Register<LevelTemplateData>(LevelDataPath(level), data);
            registered.push_back(LevelDataPath(level));
            // The name is captured by value because the builder is kept and called after this loop
            // pass has ended.
            runtime.RegisterTemplate(
                level, [level]() -> engine::GameObject& { return engine::GameObject::Create(level); });
        }
        engine::Resources::Register<LevelDatabase>(path + "Levels", levels);
        registered.push_back(path + "Levels");
        auto mode = std::make_shared<BonusLevelData>();
        mode->BonusLevelName = name;
        mode->CurrencyToEnter = key;
        // Shown on the card as "/ 3". It does not cap the balance: the card test adds 1500 gold
        // keys and reads "1.5a".
        mode->CurrencyMaxAmount = 3;
        // Refers to the database by path, for example "Test/BossModeLevels", so the string has to
        // match the one registered above.
        mode->LevelDatabase = AssetRef<LevelDatabase>(path + "Levels");
        mode->BonusLevelIcon = key == CurrencyType::keyBossRush ? "BossKeyIcon" : "GoldKeyIcon";
        engine::Resources::Register<BonusLevelData>(path, mode);
        registered.push_back(path);
        return AssetRef<BonusLevelData>(path);
    }

    // The accessors look the panel up again on each call and need StartUI to have run, since ui is
    // null before that.
    BonusLevelPanel& Panel() const { return ui->GetPanel<BonusLevelPanel>(); }
    BonusLevelEnterPanel& Entry() const { return ui->GetPanel<BonusLevelEnterPanel>(); }
    BonusLevelRewardPanel& Reward() const { return ui->GetPanel<BonusLevelRewardPanel>(); }
    FooterNavigationBar& Footer() const { return *ui->GetPanel<MainGameplayPanel>().Footer(); }
    // Opens the tab and presses a card's enter button.
    void PressCard(std::size_t index) {
        Panel().EnablePanel();
        Frames(1);
        // A null result means that the press did not reach the button. A failed ASSERT leaves just
        // this helper, so the calling test would still go on.
        ASSERT_NE(input.Click(*Panel().Items().at(index)->EnterButton()), nullptr);
    }
    void Click(engine::Button& button) {
        Frames(1);
        ASSERT_NE(input.Click(button), nullptr);
    }
    // Records the templates the entry raises.
    void RecordEntries() {
        Entry().OnLoadBonusLevel().Add(
            [this](const engine::Template& level) { entered.push_back(level.name()); });
    }

    std::vector<std::string> registered;
    std::vector<std::string> entered;
};

TEST_F(BonusLevelsTest, TheCardsShowEachModeAndFollowItsKeys) {
    StartUI();
    ASSERT_EQ(Panel().Items().size(), 2u);
    BonusLevelItem& boss = *Panel().Items()[0];
    BonusLevelItem& gold = *Panel().Items()[1];
    EXPECT_EQ(boss.NameText()->text(), "Boss Rush");
    EXPECT_EQ(gold.NameText()->text(), "Gold Rush");
    EXPECT_EQ(boss.MaxCurrencyText()->text(), "/ 3");
    EXPECT_EQ(boss.KeyBar()->CurrencyText()->text(), "0");
    EXPECT_EQ(boss.KeyBar()->CurrencyIcon()->sprite()->name(), "BossKeyIcon");
    EXPECT_EQ(gold.KeyBar()->CurrencyIcon()->sprite()->name(), "GoldKeyIcon");
    currency->AddBossKeyCurrency(2);
    currency->AddGoldKeyCurrency(1500);
    // The labels follow the balance without a frame in between. Small amounts appear as they are,
    // while 1500 becomes "1.5a".
    EXPECT_EQ(boss.KeyBar()->CurrencyText()->text(), "2");
    EXPECT_EQ(gold.KeyBar()->CurrencyText()->text(), "1.5a");
}

TEST_F(BonusLevelsTest, TheEntryDialogOffersTheLevelsUpToTheFurthestReached) {
    struct Case {
        int saved;
        int opensOn;  // level number shown
    };
    // The dialog opens on the level after the saved one, held to the last: 2 gives 3, 4 gives 5,
    // and 7 would give 8 but stays at 5.
    for (const Case c : {Case{2, 3}, Case{4, 5}, Case{7, 5}}) {
        SCOPED_TRACE("saved " + std::to_string(c.saved));
        PrefsSaver::CurrentBossRushLevelID(c.saved);
        // The UI is built in the first pass only. Later passes change just the saved value, so the
        // dialog has to read it anew when it opens.
        if (ui == nullptr)
            StartUI();
        PressCard(0);
        BonusLevelEnterPanel& entry = Entry();
        ASSERT_TRUE(entry.gameObject().activeSelf()) << "a mode won before stays open for the choice";
        EXPECT_EQ(entry.LevelNameText()->text(), "Boss Rush");
        EXPECT_EQ(entry.SelectedLevelText()->text(), std::to_string(c.opensOn));
        EXPECT_EQ(entry.LevelRewardText()->text(), std::to_string(c.opensOn) + "a");
        EXPECT_EQ(entry.RewardIconImage()->sprite()->name(), "HardCurrencyIcon");
        // It opens on the furthest level, so there is nothing further to choose.
        EXPECT_FALSE(entry.NextLevelButton()->interactable());
        // Down to level 1, then back up to the furthest.
        for (int level = c.opensOn - 1; level >= 1; --level) {
            Click(*entry.PrevLevelButton());
            EXPECT_EQ(entry.SelectedLevelText()->text(), std::to_string(level));
        }
        EXPECT_FALSE(entry.PrevLevelButton()->interactable());
        EXPECT_EQ(entry.LevelRewardText()->text(), "1a");
        // Starts at 2 because the dialog now stands on level 1: reaching level 5 takes four
        // presses.
        for (int level = 2; level <= c.opensOn; ++level)
            Click(*entry.NextLevelButton());
        EXPECT_EQ(entry.SelectedLevelText()->text(), std::to_string(c.opensOn));
        EXPECT_FALSE(entry.NextLevelButton()->interactable());
        // Closes the dialog so that the next pass opens it afresh with its own saved value.
        Click(*entry.CloseButton());
        EXPECT_FALSE(entry.gameObject().activeSelf());
    }
}

TEST_F(BonusLevelsTest, EnteringSpendsOneKeyAndWithoutAKeyNothingIsEntered) {
    // Marks the gold mode as won before, so the dialog stays open on level 3 and does not enter at
    // once.
    PrefsSaver::CurrentGoldRushLevelID(2);
    StartUI();
    RecordEntries();
    PressCard(1);
    EXPECT_EQ(Entry().RewardIconImage()->sprite()->name(), "SoftCurrencyIcon");
    Click(*Entry().EnterButton());
    EXPECT_TRUE(entered.empty()) << "no gold-rush key";
    // The press closes the dialog even though the entry was refused for want of a key.
    EXPECT_FALSE(Entry().gameObject().activeSelf());

    currency->AddGoldKeyCurrency(2);
    // A boss key is added as well, so that a spend from the wrong balance would show.
    currency->AddBossKeyCurrency(1);
    PressCard(1);
    Click(*Entry().PrevLevelButton());
    Click(*Entry().EnterButton());
    // One step back from level 3 gives level 2. The list holds this single entry, so the refused
    // attempt left nothing in it.
    EXPECT_EQ(entered, std::vector<std::string>{"TestGold2"});
    EXPECT_EQ(currency->GoldRushKeysAmount(), 1);
    EXPECT_EQ(currency->BossRushKeysAmount(), 1) << "only the mode's own key";
    EXPECT_FALSE(Entry().gameObject().activeSelf());
}

TEST_F(BonusLevelsTest, AModeNeverWonIsEnteredAtOnceWithoutAKey) {
    StartUI();
    RecordEntries();
    // The key is there so that a spend would be visible: the balance would drop from 1 to 0.
    currency->AddBossKeyCurrency(1);
    PressCard(0);
    EXPECT_EQ(entered, std::vector<std::string>{"TestBoss1"});
    EXPECT_EQ(currency->BossRushKeysAmount(), 1);
    EXPECT_FALSE(Entry().gameObject().activeSelf());
}

TEST_F(BonusLevelsTest, TheModeSwitchHidesTheFooterAndTheListAndSlidesTheStatsAway) {
    StartUI();
    Panel().EnablePanel();
    Panel().SwitchToBonusMode();
    EXPECT_FALSE(Footer().gameObject().activeSelf());
    EXPECT_FALSE(Panel().ScrollList()->gameObject().activeSelf());
    EXPECT_TRUE(Panel().ProgressImage()->gameObject().activeSelf());
    // Read right after the call, with no frame run, so this covers the state and not the movement
    // of the slide.
    EXPECT_TRUE(ui->GetPanel<MainGameplayPanel>().IsStatsHided());
    Panel().SwitchToNormalMode();
    EXPECT_TRUE(Footer().gameObject().activeSelf());
    EXPECT_TRUE(Panel().ScrollList()->gameObject().activeSelf());
    EXPECT_FALSE(Panel().ProgressImage()->gameObject().activeSelf());
    EXPECT_FALSE(ui->GetPanel<MainGameplayPanel>().IsStatsHided());
}

TEST_F(BonusLevelsTest, TheRewardDialogIsModalAndPaysOnContinue) {
    StartUI();
    // Shown as "2.0a" on the reward bar, which keeps one decimal, unlike the "2a" form of the
    // entry dialog's label.
    Reward().ShowBonusReward(2000, CurrencyType::hard, "HardCurrencyIcon");
    ASSERT_TRUE(Reward().gameObject().activeSelf());
    EXPECT_EQ(Reward().RewardBar()->CurrencyText()->text(), "2.0a");
    EXPECT_EQ(Reward().RewardBar()->CurrencyIcon()->sprite()->name(), "HardCurrencyIcon");
    Frames(1);
    // Uses the raw click and not the helper, because the press is meant to miss the toggle; the
    // toggle's state is the evidence.
    input.Click(Footer().CharacterToggle().Toggle());
    EXPECT_FALSE(Footer().CharacterToggle().Toggle().isOn()) << "the backdrop takes the press";
    Click(*Reward().ContinueButton());
    // The full 2000 arrives on the press of the button; showing the dialog has not been checked
    // for a payment of its own.
    EXPECT_EQ(currency->HardCurrencyAmount(), 2000);
    EXPECT_FALSE(Reward().gameObject().activeSelf());
    // Another currency pays nothing.
    Reward().ShowBonusReward(50, CurrencyType::keyBossRush, "BossKeyIcon");
    Click(*Reward().ContinueButton());
    EXPECT_EQ(currency->BossRushKeysAmount(), 0);
}

}  // namespace
