// The footer tab bar: the four tabs switch their screens one at a time (the open one closes first), a second
// press closes the open tab, the tutorial's locks cover a tab without unbinding it, and the tutorial's stage
// events unlock tabs and point the finger at them.

#include <string>
#include <vector>

#include "game/ui/FooterNavigationBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "game/ui/panels/SummonPanel.h"
#include "ui_fake_tutorial.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;
using uipanels::FakeTutorial;

// Presses the footer's tabs and raises tutorial stages, then compares three views of the result:
// the screens that are active, the tabs that are locked, and a journal of the toggles' changes in
// order. StartFooter builds the UI, initialises the footer and hooks up the journal, and has to
// run before the other helpers, which use the footer it stores. A test with a tutorial creates it
// first, because the locks are worked out when the footer is initialised. Later stages reach the
// footer as events, and the requests they cause are picked out of the tutorial's record.
class FooterTest : public uipanels::PanelsFixture {
protected:
    FooterNavigationBar& StartFooter() {
        StartUI();
        footer = engine::FindFirstObjectOfType<FooterNavigationBar>();
        footer->Init(*ui);
        // The journal listeners are added after Init, so a toggle change made during Init would
        // not be recorded.
        Record(footer->CharacterToggle(), "Character");
        Record(footer->CompanionsToggle(), "Companions");
        Record(footer->SummonToggle(), "Summon");
        Record(footer->BonusLevelToggle(), "BonusLevels");
        return *footer;
    }
    void Record(FooterToggle& tab, std::string name) {
        // The name is captured by copy because the listener outlives this call.
        tab.Toggle().onValueChanged.Add(
            [this, name](bool on) { journal.push_back(name + (on ? " on" : " off")); });
    }
    // The order is character, companions, summon, bonus levels, the same as in Locks, so the
    // expected lists can be read side by side.
    std::vector<bool> Shown() const {
        return {ui->GetPanel<MainCharacterPanel>().gameObject().activeSelf(),
                ui->GetPanel<CompanionsPanel>().gameObject().activeSelf(),
                ui->GetPanel<SummonPanel>().gameObject().activeSelf(),
                ui->GetPanel<BonusLevelPanel>().gameObject().activeSelf()};
    }
    std::vector<bool> Locks() const {
        return {footer->CharacterToggle().IsLocked(), footer->CompanionsToggle().IsLocked(),
                footer->SummonToggle().IsLocked(), footer->BonusLevelToggle().IsLocked()};
    }

    // The fingers the footer asked for (the display's own hook points at the camera switch).
    static std::vector<TutorialFingerRequest> FooterFingers(const FakeTutorial& tutorial,
                                                            const FooterNavigationBar& bar) {
        // Collects copies in the order of the requests. The result is a snapshot: it has to be
        // fetched again after a further stage.
        std::vector<TutorialFingerRequest> out;
        for (const TutorialFingerRequest& finger : tutorial.fingers) {
            for (const FooterToggle* tab : {&bar.CharacterToggle(), &bar.CompanionsToggle(),
                                            &bar.SummonToggle(), &bar.BonusLevelToggle()}) {
                if (finger.parent == &tab->transform())
                    out.push_back(finger);
            }
        }
        return out;
    }

    // Null until StartFooter has run; the object belongs to the scene.
    FooterNavigationBar* footer = nullptr;
    std::vector<std::string> journal;
};

TEST_F(FooterTest, EachTabShowsItsScreenAndTheOpenTabClosesBeforeTheNextOpens) {
    StartFooter();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, false, false})) << "no tutorial: every tab is open";

    input.Click(footer->CharacterToggle().Toggle());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    input.Click(footer->SummonToggle().Toggle());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    input.Click(footer->BonusLevelToggle().Toggle());
    input.Click(footer->CompanionsToggle().Toggle());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    // The first press closes nothing and the other three each close one tab before opening the
    // next: 1 + 3 * 2 = 7 entries. Each \"off\" standing before the next \"on\" is the point here,
    // which the active flags alone could not show.
    EXPECT_EQ(journal, (std::vector<std::string>{"Character on", "Character off", "Summon on", "Summon off",
                                                 "BonusLevels on", "BonusLevels off", "Companions on"}));

    // A second press on the open tab closes it: the display shows with no tab open.
    input.Click(footer->CompanionsToggle().Toggle());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));

    // The gear list's shortcut opens the summon tab.
    footer->EnableSummonPanel();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(footer->SummonToggle().Toggle().isOn());
}

TEST_F(FooterTest, TheTutorialLocksTabsBelowTheirStagesWhenTheCanvasIsCreated) {
    struct Case {
        int stage;
        std::vector<bool> locks;  // character, companions, summon, bonus levels
    };
    // The stages lie on both sides of each change: character and summon open between 1 and 2,
    // companions between 9 and 10, bonus levels between 12 and 13.
    const std::vector<Case> cases{
        {0, {true, true, true, true}},      {1, {true, true, true, true}},
        {2, {false, true, false, true}},    {9, {false, true, false, true}},
        {10, {false, false, false, true}},  {12, {false, false, false, true}},
        {13, {false, false, false, false}}, {16, {false, false, false, false}},
    };
    engine::GameObject& tutorialObject = engine::GameObject::Create("Tutorial");
    // Has to exist before StartFooter, since without a tutorial the footer leaves the tabs open.
    FakeTutorial& tutorial = tutorialObject.AddComponent<FakeTutorial>(0);
    StartFooter();
    for (const Case& c : cases) {
        tutorial.Advance(c.stage);  // not on a main stage: the handler does nothing
        // Initialising again stands for creating the canvas at this stage, which is when the locks
        // are read.
        footer->Init(*ui);
        EXPECT_EQ(Locks(), c.locks) << "stage " << c.stage;
    }
    EXPECT_TRUE(FooterFingers(tutorial, *footer).empty());
}

TEST_F(FooterTest, ALockedTabTakesNoPressButKeepsItsBinding) {
    engine::GameObject::Create("Tutorial").AddComponent<FakeTutorial>(0);
    StartFooter();
    ASSERT_TRUE(footer->SummonToggle().IsLocked());

    EXPECT_EQ(input.Click(footer->SummonToggle().Toggle()), nullptr) << "the tint lies over the tab";
    EXPECT_FALSE(footer->SummonToggle().Toggle().isOn());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));

    // The lock covers presses alone. Opening the tab from code still works and shows the screen,
    // though the tab was locked at the start.
    footer->EnableSummonPanel();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(FooterTest, StageEventsUnlockTabsAndPointAtThemOnlyOnAMainStage) {
    // Stage 1 is below the thresholds of all four tabs, so they start locked and each opening
    // below comes from an event.
    FakeTutorial& tutorial = engine::GameObject::Create("Tutorial").AddComponent<FakeTutorial>(1);
    StartFooter();

    // Stage 2 only leaves the main stage.
    tutorial.IsOnMainStage(true);
    tutorial.Advance(2);
    EXPECT_FALSE(tutorial.IsOnMainStage());
    EXPECT_TRUE(FooterFingers(tutorial, *footer).empty());
    // A footer created at stage 2 would have two tabs open, but reaching stage 2 by event leaves
    // them locked until stage 3.
    EXPECT_EQ(Locks(), (std::vector<bool>{true, true, true, true})) << "locks are checked at creation only";

    // Off the main stage, stage 3 does nothing.
    tutorial.Advance(3);
    EXPECT_EQ(Locks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(FooterFingers(tutorial, *footer).empty());

    // Set once for the rest of the test: the later stages act without setting it again, so the
    // handlers from 3 on have to leave it alone.
    tutorial.IsOnMainStage(true);
    tutorial.Advance(3);
    // One event opens two tabs, character and summon, while the finger goes to summon.
    EXPECT_EQ(Locks(), (std::vector<bool>{false, true, false, true}));
    std::vector<TutorialFingerRequest> fingers = FooterFingers(tutorial, *footer);
    ASSERT_EQ(fingers.size(), 1u);
    // Refers to an element of the local list, which is replaced after stage 4, so the field checks
    // are finished before that.
    const TutorialFingerRequest& finger = fingers[0];
    EXPECT_EQ(finger.parent, &footer->SummonToggle().transform());
    EXPECT_EQ(finger.position, glm::vec3(0.0f));
    EXPECT_EQ(finger.tweenPosition, glm::vec3(0.0f));
    EXPECT_TRUE(finger.enableBackground);
    EXPECT_TRUE(finger.isUpFinger);
    EXPECT_TRUE(finger.isolationEnabled);
    EXPECT_FALSE(finger.stopTime);
    EXPECT_EQ(finger.text, "");

    tutorial.Advance(4);
    // The list keeps growing over the test, so the newest request is at the end: index 1 here, 2
    // for stage 7, 3 for stage 11 and 4 for stage 14.
    fingers = FooterFingers(tutorial, *footer);
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[1].parent, &footer->CharacterToggle().transform());

    tutorial.Advance(5);  // no effect of its own
    EXPECT_EQ(FooterFingers(tutorial, *footer).size(), 2u);

    // Stage 7 opens the display's automatic-skill toggle and points at the summon tab.
    MainGameplayPanel& display = ui->GetPanel<MainGameplayPanel>();
    EXPECT_TRUE(display.IsAutoSkillLocked()) << "locked below stage 7 when the display was initialised";
    // The tab locks stay as they were; what opens here lies on the gameplay display, so it is
    // asked directly.
    tutorial.Advance(7);
    EXPECT_FALSE(display.IsAutoSkillLocked());
    fingers = FooterFingers(tutorial, *footer);
    ASSERT_EQ(fingers.size(), 3u);
    EXPECT_EQ(fingers[2].parent, &footer->SummonToggle().transform());

    // The tab that unlocks and the one pointed at differ: companions opens, but the finger goes to
    // summon.
    tutorial.Advance(11);
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, false, true}));
    fingers = FooterFingers(tutorial, *footer);
    ASSERT_EQ(fingers.size(), 4u);
    EXPECT_EQ(fingers[3].parent, &footer->SummonToggle().transform());

    // The last lock goes, and this time the finger points at the tab that has just opened.
    tutorial.Advance(14);
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false, false, false}));
    fingers = FooterFingers(tutorial, *footer);
    ASSERT_EQ(fingers.size(), 5u);
    EXPECT_EQ(fingers[4].parent, &footer->BonusLevelToggle().transform());
}

}  // namespace
