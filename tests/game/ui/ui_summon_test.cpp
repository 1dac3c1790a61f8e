// The summon screens in the running game, driven through the input driver: the small and big summons with
// exact draws from a scripted random source and their result cards in order and timing, a summon refused
// without the currency, the result dialog's own buttons, the rewarded-video summon over the publisher
// package's AppLovin MAX stand-in (paid once; a skipped video pays nothing and frees the button), and the
// tutorial's locks and fingers.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clients/AppLovinMax.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/ui/InputDriver.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/equip/ItemEquipDatabase.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/summon/RewardButton.h"
#include "game/ui/summon/SummonButton.h"
#include "game/ui/summon/SummonResultPanel.h"
#include "game/ui/summon/SummonTypeScrollItem.h"
#include "level/level_game_world.h"
#include "ottaro/Ottaro.h"
#include "ui_fake_tutorial.h"

namespace {

using namespace Vexmoor;
using level_test::LevelGameWorld;

// Fixture for the summon tests. Start must come first: it boots the game, creates the input driver
// and loads the asset provider, so OpenSummonTab, PressScripted and every read of `provider`
// depend on it. The tests then press real buttons and read the outcome from the panels, the
// currency and the saved counters, so a change to the summon rules shows up in several places at
// once.
class SummonScreens : public LevelGameWorld {
protected:
    // The local MAX client has to be current before the game boots, because the ad package starts
    // up together with the game.
    void BeforeBoot() override { clients::AppLovinMax::SetCurrent(max); }
    // The game is torn down first, while the client is still in place; only then is the client
    // dropped, so that the next test does not inherit it.
    void TearDown() override {
        LevelGameWorld::TearDown();
        clients::AppLovinMax::ResetCurrent();
    }

    // The game started, its map transition gone, the hard balance `hard`.
    void Start(int hard) {
        StartGame();
        // The map lies over the screen after the start and would take the presses meant for the
        // tabs below it, so the input driver is created only once it is gone.
        ASSERT_TRUE(RunUntil([this] { return !UI().GetPanel<MapPanel>().gameObject().activeSelf(); }, 120));
        input.emplace(*runtime);
        // The argument is the new balance, not an amount to add: the refusal test goes from 499 to
        // exactly 500 by passing 500.
        Currency().ChangeHardCurrency(hard);
        provider = engine::Resources::Load<AssetProvider>(std::string(ConfigPaths::AssetProvider));
    }
    void OpenSummonTab() {
        FooterToggle& tab = UI().GetPanel<MainGameplayPanel>().Footer()->SummonToggle();
        ASSERT_NE(input->Click(tab.Toggle()), nullptr);
        ASSERT_TRUE(Summon().gameObject().activeSelf());
    }

    SummonPanel& Summon() const { return UI().GetPanel<SummonPanel>(); }
    SummonResultPanel& Result() const { return UI().GetPanel<SummonResultPanel>(); }

    // A draw that lands in the middle of item `index`'s share of `weights`.
    static float Aim(const std::vector<float>& weights, int index) {
        // The share of item `index` starts at the sum of the weights before it. With weights {1,
        // 3} and index 1 the sum is 4 and `before` is 1, so the result is (1 + 1.5) / 4 = 0.625,
        // the middle of the share from 0.25 to 1.
        float sum = 0.0f;
        for (float w : weights)
            sum += w;
        float before = 0.0f;
        for (int i = 0; i < index; ++i)
            before += weights[static_cast<std::size_t>(i)];
        // Aiming at the middle keeps the draw away from the borders between items, where float
        // rounding could tip it into a neighbour. `index` must lie within `weights`, and the
        // weights must not add up to zero.
        return (before + weights[static_cast<std::size_t>(index)] * 0.5f) / sum;
    }

    // Presses `button` with the random source scripted by `script` (all of it must be used by the press).
    void PressScripted(const engine::Component& button,
                       const std::shared_ptr<engine::ScriptedRandom>& script) {
        // The script is installed for the click alone, so random numbers drawn by frames run later
        // do not eat into it.
        engine::Random::SetSource(script);
        input->Click(button);
        engine::Random::ResetSource();
        // A value left over means the press drew fewer numbers than planned, for example because
        // it made too few items or skipped a draw.
        EXPECT_EQ(script->Remaining(), 0u);
    }

    // The icon sprite names of the result cards, in order.
    std::vector<std::string> CardIcons() const {
        std::vector<std::string> icons;
        for (EquipItemInfo* card : Result().Cards()) {
            const auto& sprite = card->ItemIcon()->sprite();
            // A card without a sprite gives an empty name instead of being skipped, so the list
            // keeps one entry per card and a missing icon shows as a mismatch at its own position.
            icons.push_back(sprite ? sprite->name() : std::string());
        }
        return icons;
    }

    // GoogleTest builds a new fixture for each test, so each gets its own client and a timing
    // changed in one test does not reach the next.
    std::shared_ptr<clients::LocalAppLovinMaxClient> max =
        std::make_shared<clients::LocalAppLovinMaxClient>();
    // Empty until Start, since the driver needs the runtime that StartGame brings up.
    std::optional<engine::InputDriver> input;
    std::shared_ptr<const AssetProvider> provider;
};

TEST_F(SummonScreens, ASmallGearSummonDrawsElevenItemsInOrderAndSpendsFiveHundred) {
    // 600 lies between the two prices, so the small button must be on and the big one off; after
    // the purchase 100 is left.
    Start(600);
    OpenSummonTab();
    SummonTypeScrollItem& gear = *Summon().GearCard();
    EXPECT_EQ(gear.Title(), "Gear");
    EXPECT_EQ(Summon().SkillCard()->Title(), "Arsenal");
    EXPECT_EQ(Summon().CompanionCard()->Title(), "Companions");
    EXPECT_FALSE(gear.IsLocked()) << "no tutorial: every card is open";
    EXPECT_EQ(gear.SmallSummonButton()->CostText(), "500");
    EXPECT_EQ(gear.BigSummonButton()->CostText(), "1500");
    EXPECT_TRUE(gear.SmallSummonButton()->Button()->interactable());
    EXPECT_FALSE(gear.BigSummonButton()->Button()->interactable());

    // Each draw: a weapon index, a shield index, then the coin (1: the shield).
    const std::vector<float> weapons = provider->WeaponEquipDatabase.Get()->Weights();
    const std::vector<float> shields = provider->ShieldEquipDatabase.Get()->Weights();
    // Each pair is a weapon index and a shield index. Both are drawn for every item though the
    // coin uses just one, so the script holds 33 values. The coin alternates from 0, which gives
    // weapon 0, shield 0, weapon 2, shield 0, weapon 4 and so on.
    const std::vector<std::pair<int, int>> draws{{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0},
                                                 {6, 1}, {0, 2}, {1, 3}, {2, 0}, {3, 1}};
    auto script = std::make_shared<engine::ScriptedRandom>();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const int coin = static_cast<int>(i % 2);
        // The pushes follow the order in which the summon draws. Swapping the two floats would aim
        // weapon weights at the shield list and change the expected icons.
        script->PushFloat(Aim(weapons, draws[i].first))
            .PushFloat(Aim(shields, draws[i].second))
            .PushInt(coin);
        const auto& item =
            coin == 1
                ? provider->ShieldEquipDatabase.Get()->EquipDatas[static_cast<std::size_t>(draws[i].second)]
                : provider->WeaponEquipDatabase.Get()->EquipDatas[static_cast<std::size_t>(draws[i].first)];
        expected.push_back(item->Icon);
    }
    PressScripted(*gear.SmallSummonButton()->Button(), script);

    EXPECT_TRUE(Result().gameObject().activeSelf());
    EXPECT_EQ(CardIcons(), expected);
    EXPECT_EQ(Currency().HardCurrencyAmount(), 100);
    // The counter counts items, not summons, so one small summon adds 11.
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 11);
    // 100 left: every summon button, on the cards and in the dialog, is off.
    for (SummonTypeScrollItem* card : {Summon().GearCard(), Summon().SkillCard(), Summon().CompanionCard()}) {
        EXPECT_FALSE(card->SmallSummonButton()->Button()->interactable());
        EXPECT_FALSE(card->BigSummonButton()->Button()->interactable());
    }
    EXPECT_FALSE(Result().SmallButton()->Button()->interactable());
    EXPECT_FALSE(Result().BigButton()->Button()->interactable());
}

TEST_F(SummonScreens, ABigCompanionSummonGrowsThirtyFiveCardsOneAfterTheOtherAndTheDialogSummonsAgain) {
    // 1500 pays for the big summon and the 500 left is exactly the price of the small one pressed
    // later in the dialog.
    Start(1500 + 500);
    OpenSummonTab();
    const std::vector<float> weights = provider->CompanionsEquipDatabase.Get()->Weights();
    auto script = std::make_shared<engine::ScriptedRandom>();
    // A companion takes one float and one int, so 70 values are used. The int does not affect the
    // icon: the second script pushes 1 instead of 0 and still expects the icon of the aimed item.
    for (int i = 0; i < 35; ++i)
        script->PushFloat(Aim(weights, i % 4)).PushInt(0);
    PressScripted(*Summon().CompanionCard()->BigSummonButton()->Button(), script);
    ASSERT_EQ(Result().Cards().size(), 35u);
    EXPECT_EQ(Currency().HardCurrencyAmount(), 500);
    EXPECT_EQ(PrefsSaver::CompanionsItemsSummoned(), 35);

    // Card i starts growing after i x 0.05 s and takes 0.25 s: the last starts at 1.7 s.
    const auto scale = [this](std::size_t i) { return Result().Cards()[i]->transform().localScale().x; };
    EXPECT_FLOAT_EQ(scale(0), 0.0f);
    Frames(15);  // 0.25 s
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_FLOAT_EQ(scale(34), 0.0f);
    // 15 + 86 = 101 frames at 60 per second are about 1.683 s, one frame short of the start of
    // card 34 at 34 x 0.05 = 1.7 s. Three more frames reach 1.733 s, and the last 15 reach 1.983
    // s, past its end at 1.95 s.
    Frames(86);  // 1.68 s
    EXPECT_FLOAT_EQ(scale(34), 0.0f) << "not before 1.7 s";
    Frames(3);
    EXPECT_GT(scale(34), 0.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(scale(34), 1.0f);

    // The dialog's small button summons companions again and replaces the cards.
    ASSERT_TRUE(Result().SmallButton()->Button()->interactable());
    auto again = std::make_shared<engine::ScriptedRandom>();
    for (int i = 0; i < 11; ++i)
        again->PushFloat(Aim(weights, 3)).PushInt(1);
    PressScripted(*Result().SmallButton()->Button(), again);
    Frames(1);
    const std::vector<std::string> icons = CardIcons();
    // Comparing with a list of exactly eleven names also proves that none of the 35 earlier cards
    // is left.
    EXPECT_EQ(icons,
              std::vector<std::string>(11, provider->CompanionsEquipDatabase.Get()->EquipDatas[3]->Icon));
    EXPECT_EQ(Currency().HardCurrencyAmount(), 0);
    // The counter runs on across summons: 35 + 11.
    EXPECT_EQ(PrefsSaver::CompanionsItemsSummoned(), 46);

    // The close button hides the dialog.
    input->Click(*Result().CloseButton());
    EXPECT_FALSE(Result().gameObject().activeSelf());
}

TEST_F(SummonScreens, WithoutTheCurrencyASummonIsRefusedWithNothingSpentOrDrawn) {
    // One below the small price, to pin the comparison at its border.
    Start(499);
    OpenSummonTab();
    SummonTypeScrollItem& skills = *Summon().SkillCard();
    EXPECT_FALSE(skills.SmallSummonButton()->Button()->interactable()) << "499 is below 500";
    auto script = std::make_shared<engine::ScriptedRandom>();
    engine::Random::SetSource(script);
    input->Click(*skills.SmallSummonButton()->Button());
    engine::Random::ResetSource();
    EXPECT_FALSE(Result().gameObject().activeSelf());
    EXPECT_EQ(Currency().HardCurrencyAmount(), 499);
    EXPECT_EQ(PrefsSaver::SkillsItemsSummoned(), 0);

    // Exactly 500 opens the small summon at once (the balance event), 1500 the big one.
    Currency().ChangeHardCurrency(500);
    EXPECT_TRUE(skills.SmallSummonButton()->Button()->interactable());
    EXPECT_FALSE(skills.BigSummonButton()->Button()->interactable());
    Currency().ChangeHardCurrency(1500);
    EXPECT_TRUE(skills.BigSummonButton()->Button()->interactable());
}

TEST_F(SummonScreens, TheRewardedSummonPaysOnceAndASkippedVideoPaysNothingButFreesTheButton) {
    Start(0);
    OpenSummonTab();
    RewardButton& reward = *Summon().GearCard()->GetRewardButton();
    // The stand-in loads a rewarded video a second after the package started.
    ASSERT_TRUE(RunUntil([&] { return reward.IsInteractable(); }, 240));
    EXPECT_FALSE(reward.IsLoading());

    // A skipped video: hidden without its reward.
    max->Timings().RewardedReward = -1.0;
    input->Click(*reward.Button());
    // The button goes off as soon as the video is requested, so a second press cannot start
    // another request while the first is running.
    EXPECT_FALSE(reward.IsInteractable()) << "one request at a time";
    EXPECT_TRUE(Summon().GearCard()->IsRewardRequestRunning());
    EXPECT_EQ(OttaroSDK::Ottaro::RewardPlacement(), "SummonGear");
    ASSERT_TRUE(RunUntil([&] { return !Summon().GearCard()->IsRewardRequestRunning(); }, 60 * 8));
    EXPECT_FALSE(Result().gameObject().activeSelf()) << "nothing paid";
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 0);
    // The end of the request and the return of the button are waited for separately, as the button
    // also needs a video to offer.
    ASSERT_TRUE(RunUntil([&] { return reward.IsInteractable(); }, 240)) << "the button comes back";

    // A later video that completes pays once: 11 items, no currency.
    max->Timings().RewardedReward = 5.0;
    input->Click(*reward.Button());
    ASSERT_TRUE(RunUntil([this] { return Result().gameObject().activeSelf(); }, 60 * 8));
    EXPECT_EQ(Result().Cards().size(), 11u);
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 11);
    EXPECT_EQ(Currency().HardCurrencyAmount(), 0);
    EXPECT_FALSE(Summon().GearCard()->IsRewardRequestRunning());
    // Two more seconds let the paid video run out before the signal below is raised by hand. The
    // count staying at 11 shows that a reward is paid only against a running request.
    Frames(60 * 2);
    // Another reward signal now finds no request.
    OttaroSDK::Ottaro::OnRewardedVideoAdRewarded.Raise();
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 11);
    // The dialog's buttons summon gear now.
    Currency().ChangeHardCurrency(500);
    input->Click(*Result().SmallButton()->Button());
    // 11 from the video and 11 bought here: the dialog remembers the kind of the last summon even
    // when that one was paid by a video.
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 22);
}

TEST_F(SummonScreens, TheShownPlacementNamesTheCardsKind) {
    Start(0);
    OpenSummonTab();
    ASSERT_TRUE(
        RunUntil([this] { return Summon().CompanionCard()->GetRewardButton()->IsInteractable(); }, 240));
    struct Case {
        SummonTypeScrollItem* card;
        const char* placement;
    };
    for (const Case c : {Case{Summon().GearCard(), "SummonGear"}, Case{Summon().SkillCard(), "SummonArsenal"},
                         Case{Summon().CompanionCard(), "SummonCompanion"}}) {
        // The next video has loaded after the last one closed.
        ASSERT_TRUE(RunUntil(
            [] { return OttaroSDK::Ottaro::IsAdAvailable(RewardButton::AdType::RewardedVideo, "Summon"); },
            60 * 10))
            << c.placement;
        // No frame is run between the video becoming available and this check, so the button must
        // follow the availability directly.
        ASSERT_TRUE(c.card->GetRewardButton()->IsInteractable()) << c.placement;
        input->Click(*c.card->GetRewardButton()->Button());
        EXPECT_EQ(OttaroSDK::Ottaro::RewardPlacement(), c.placement);
        ASSERT_TRUE(RunUntil([&] { return !c.card->IsRewardRequestRunning(); }, 60 * 8)) << c.placement;
        // The finished video has opened the result dialog, which is closed here before the next
        // card is pressed.
        input->Click(*Result().CloseButton());
    }
}

TEST_F(SummonScreens, TheTutorialLocksTheCardsItHasNotIntroducedAndPointsAtTheSummonItCanAfford) {
    Start(1499);
    // The tutorial is created before the tab is opened, because the opening is what sets the locks
    // and places the finger.
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<uipanels::FakeTutorial>(3);
    tutorial.IsOnMainStage(true);
    OpenSummonTab();
    EXPECT_FALSE(Summon().GearCard()->IsLocked());
    EXPECT_TRUE(Summon().SkillCard()->IsLocked());
    EXPECT_TRUE(Summon().CompanionCard()->IsLocked());
    ASSERT_EQ(tutorial.delayedFingers.size(), 1u);
    EXPECT_EQ(tutorial.delayedFingers[0].parent, &Summon().GearCard()->SmallSummonButton()->transform())
        << "1499 affords the small summon only";

    Currency().ChangeHardCurrency(1500);
    FooterToggle& tab = UI().GetPanel<MainGameplayPanel>().Footer()->SummonToggle();
    // The finger is chosen when the tab opens, so the tab is closed and reopened. The count going
    // from 1 to exactly 2 also shows that the balance change alone places none.
    input->Click(tab.Toggle());  // off
    input->Click(tab.Toggle());  // on again
    ASSERT_EQ(tutorial.delayedFingers.size(), 2u);
    EXPECT_EQ(tutorial.delayedFingers[1].parent, &Summon().GearCard()->BigSummonButton()->transform());

    // The summon at stage 3 points at the dialog's close button.
    input->Click(*Summon().GearCard()->BigSummonButton()->Button());
    ASSERT_FALSE(tutorial.fingers.empty());
    EXPECT_EQ(tutorial.fingers.back().parent, &Result().CloseButton()->transform());
}

TEST_F(SummonScreens, ClosingTheSkillsResultMovesTheTutorialToItsEquipStageAndPointsUpAtTheCharacterTab) {
    Start(500);
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<uipanels::FakeTutorial>(7);
    tutorial.IsOnMainStage(true);
    OpenSummonTab();
    EXPECT_FALSE(Summon().SkillCard()->IsLocked());
    EXPECT_TRUE(Summon().CompanionCard()->IsLocked());
    // No script is needed here: which skills come out does not matter, only that the dialog opens
    // and is closed.
    input->Click(*Summon().SkillCard()->SmallSummonButton()->Button());
    input->Click(*Result().CloseButton());
    EXPECT_EQ(tutorial.CurrentStage(), 8);
    // The new stage must reach the saved preferences as well as the tutorial object.
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 8);
    ASSERT_FALSE(tutorial.fingers.empty());
    EXPECT_TRUE(tutorial.fingers.back().isUpFinger);
    EXPECT_EQ(tutorial.fingers.back().parent,
              &UI().GetPanel<MainGameplayPanel>().Footer()->CharacterToggle().transform());
}

TEST_F(SummonScreens, TheDialogsButtonsBoundAfterEverySummonStillSummonOncePerPress) {
    // Enough for three small summons with 500 to spare, so a summon fired twice by one press could
    // be paid for and would show in the numbers.
    Start(2000);
    OpenSummonTab();
    SummonTypeScrollItem& skills = *Summon().SkillCard();
    input->Click(*skills.SmallSummonButton()->Button());
    input->Click(*Result().CloseButton());
    input->Click(*skills.SmallSummonButton()->Button());
    ASSERT_EQ(PrefsSaver::SkillsItemsSummoned(), 22);
    ASSERT_EQ(Currency().HardCurrencyAmount(), 1000);
    input->Click(*Result().SmallButton()->Button());
    // The dialog has been shown twice by now. If each showing added another listener, this press
    // would summon twice, giving 44 items and a balance of 0 instead of 33 and 500.
    EXPECT_EQ(PrefsSaver::SkillsItemsSummoned(), 33)
        << "one summon per press, however often the dialog was bound";
    EXPECT_EQ(Currency().HardCurrencyAmount(), 500);
}

}  // namespace
