// The quest widget over the game canvas: a ready quest, its completion through the complete button (paid
// once, at the press), quick completions, every reward currency, and the end of the quest list.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Haptics.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticle.h"
#include "game/configs/quests/QuestData.h"
#include "game/configs/quests/QuestDatabase.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;

// The quest list is registered under this key and the provider's reference uses the same one, so
// the widget loads the list made here.
constexpr const char* kQuestPath = "Test/UiQuests";

// Puts a short quest list in place of the real one. SetUp must finish before StartUI, which hands
// the provider to the panels.
class QuestsTest : public uipanels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        auto quests = std::make_shared<QuestDatabase>();
        // Each quest pays a different currency, so a payment to the wrong account shows. The
        // position in the list is the quest's ID, from 0 to 3.
        quests->Quests = {Quest(QuestType::defeatEnemies, 10, 50, CurrencyType::hard),
                          Quest(QuestType::defeatEnemies, 5, 2, CurrencyType::keyBossRush),
                          Quest(QuestType::completeLevel, 1, 300, CurrencyType::soft),
                          Quest(QuestType::defeatEnemies, 1, 1, CurrencyType::keyGoldRush)};
        engine::Resources::Register<QuestDatabase>(kQuestPath, quests);
        // The fixture holds its provider as const, so it is copied, extended and put back. The
        // base SetUp has to run first, as it makes the provider copied here.
        auto provider = std::make_shared<AssetProvider>(*assetProvider);
        provider->QuestDatabase = AssetRef<QuestDatabase>(kQuestPath);
        provider->BossKeyIconSprite = "BossKeyIcon";
        provider->GoldKeyIconSprite = "GoldKeyIcon";
        assetProvider = provider;
    }
    void TearDown() override {
        // The registration is made through a static call and not owned by the fixture, so it is
        // cleared here to keep this list out of later tests.
        engine::Resources::Register<QuestDatabase>(kQuestPath, nullptr);
        PanelsFixture::TearDown();
    }
    static std::shared_ptr<const QuestData> Quest(QuestType type, int target, int reward,
                                                  CurrencyType currency) {
        auto quest = std::make_shared<QuestData>();
        quest->QuestType = type;
        quest->TargetQuestValue = target;
        quest->RewardAmount = reward;
        quest->RewardType = currency;
        return quest;
    }
    // Usable only after StartUI, since ui is null until then.
    PlayerQuests& Quests() const { return *ui->GetPanel<MainGameplayPanel>().Quests(); }
    // Feeds exactly the target value. It needs a current quest, so it must not be called once the
    // list has run out.
    void Ready() { Quests().UpdateProgress(Quests().CurrentQuest()->TargetQuestValue); }
    // Runs a frame before the press so that the panels have taken in the latest progress. It does
    // not check readiness itself, and a caller that needs the press to land checks the result for
    // null.
    engine::GameObject* Complete() {
        Frames(1);
        return input.Click(*Quests().CompleteButton());
    }
    std::string IconName() const { return Quests().QuestEffects().currencyIcon->sprite()->name(); }
};

TEST_F(QuestsTest, AReadyQuestCompletesOncePaysAtThePressAndShowsTheNext) {
    StartUI();
    PlayerQuests& quests = Quests();
    EXPECT_EQ(quests.NumberText()->text(), "QUEST 1");
    EXPECT_EQ(IconName(), "HardCurrencyIcon");
    // The recorded haptics are cleared in the base SetUp, so this impact comes from starting the
    // UI.
    EXPECT_EQ(engine::Haptics::Recorded().back(), engine::HapticImpact::Light);
    int shown = 0;
    // Fed as the level feeds a kill quest: from the saved kill count.
    quests.OnNewQuest.Add([&] {
        // The first quest was already on show before this handler was added, so the count covers
        // later quests only and is 1 after one completion.
        ++shown;
        quests.UpdateProgress(PrefsSaver::QuestEnemiesDefeated());
    });

    // Below the target the button stays off.
    quests.UpdateProgress(9);
    EXPECT_FALSE(quests.QuestReadyToComplete());
    // The press is tried at 9 of 10, and the unchanged quest and balance show that it did nothing.
    Complete();
    EXPECT_EQ(quests.CurrentQuestID(), 0);
    EXPECT_EQ(currency->HardCurrencyAmount(), 0);
    quests.UpdateProgress(10);
    EXPECT_TRUE(quests.QuestReadyToComplete());
    EXPECT_TRUE(quests.QuestEffects().questCompleteFrame->isPlaying());
    Seconds(0.1f);
    EXPECT_GT(quests.QuestEffects().feedbackFrame->color().a, 0.0f) << "the frame pulses";

    // Ten kills are saved before the press on purpose. If completion raised OnNewQuest before
    // resetting the count, the handler would feed 10 into the next quest, whose target is 5, and
    // make it ready at once.
    PrefsSaver::QuestEnemiesDefeated(10);
    ASSERT_NE(Complete(), nullptr);
    EXPECT_EQ(currency->HardCurrencyAmount(), 50) << "paid at the press, before the crystals land";
    EXPECT_TRUE(quests.QuestEffects().questCompleteCrystals->isPlaying());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(quests.CurrentQuestID(), 1);
    EXPECT_EQ(PrefsSaver::CurrentQuestID(), 1);
    EXPECT_EQ(PrefsSaver::QuestEnemiesDefeated(), 0);
    EXPECT_EQ(quests.NumberText()->text(), "QUEST 2");
    EXPECT_EQ(IconName(), "BossKeyIcon");
    EXPECT_FALSE(quests.QuestReadyToComplete()) << "the next kill quest starts from 0 kills";
    EXPECT_EQ(quests.ProgressText()->text(), "(0/5)");
    EXPECT_FALSE(quests.QuestEffects().questCompleteFrame->isPlaying());
    EXPECT_EQ(quests.QuestEffects().feedbackFrame->color().a, 0.0f);
    // A second press on the next quest, not ready, pays nothing.
    Complete();
    EXPECT_EQ(quests.CurrentQuestID(), 1);
    EXPECT_EQ(currency->BossRushKeysAmount(), 0);
    // Leaves time for the crystals to land, where a second payment would show up as 100.
    Seconds(2.0f);
    EXPECT_EQ(currency->HardCurrencyAmount(), 50) << "the crystals' landing pays nothing more";
}

// No time is given for the crystals to land between completions, so each payment must be made at
// its own press and not be lost when the next one follows.
TEST_F(QuestsTest, QuickCompletionsPayEachRewardInItsOwnCurrency) {
    StartUI();
    for (int i = 0; i < 3; ++i) {
        Ready();
        ASSERT_NE(Complete(), nullptr) << i;
        // After the second completion the third quest is on show, so the icon belongs to the
        // reward still to come, not the one just paid.
        if (i == 1) {
            EXPECT_EQ(IconName(), "SoftCurrencyIcon") << "a soft reward shows its icon";
        }
    }
    EXPECT_EQ(currency->HardCurrencyAmount(), 50);
    EXPECT_EQ(currency->BossRushKeysAmount(), 2);
    EXPECT_EQ(currency->SoftCurrencyAmount(), 300) << "a soft reward is paid too";
    EXPECT_EQ(IconName(), "GoldKeyIcon");
    // The crystals' texture follows the quest now on show, like the icon.
    EXPECT_EQ(Quests().QuestEffects().questCompleteCrystals->texture()->name(), "GoldKeyIcon");
}

TEST_F(QuestsTest, TheLastQuestHidesTheWidgetForGood) {
    // Starts at the last of the four quests. Completing it moves the ID to 4, one past the end of
    // the list, which stands for no quest left.
    PrefsSaver::CurrentQuestID(3);
    StartUI();
    Ready();
    ASSERT_NE(Complete(), nullptr);
    EXPECT_EQ(currency->GoldRushKeysAmount(), 1);
    EXPECT_EQ(PrefsSaver::CurrentQuestID(), 4);
    EXPECT_FALSE(Quests().gameObject().activeSelf());
    EXPECT_EQ(Quests().CurrentQuest(), nullptr);
    // A restart keeps it hidden.
    Quests().gameObject().SetActive(true);
    // The saved ID is still 4, so initialising again finds no quest and must hide the widget that
    // was just switched on.
    Quests().Init(assetProvider);
    EXPECT_FALSE(Quests().gameObject().activeSelf());
}

}  // namespace
