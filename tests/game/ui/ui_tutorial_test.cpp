// The tutorial object on its own over the game canvas: the narrator's continue and its stage advance, the
// narrator by quest and the comic intro, the pointing and swipe fingers (on unscaled time), the isolation
// frame and the lose dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/ConfigAssets.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/TimeService.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/canvas/TutorialBuilder.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/tutorial/Tutorial.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;

// Runs the tutorial on a built game canvas and checks what a call leaves visible, saved and
// animated. Start saves a stage, starts the UI and then builds the tutorial, because a new
// tutorial takes up the saved stage and Init needs the UI. The tests then call the tutorial
// directly and let time pass with Seconds or Frames. The saved stage and the time scale are shared
// beyond one object, so a test sets its stage first and TearDown restores the scale.
class TutorialTest : public uipanels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        RegisterConfigAssetLoaders();
        // The fixture's provider is copied and only the copy names the comic canvas. This must
        // happen before MakeTutorial, which hands assetProvider to Init.
        auto provider = std::make_shared<AssetProvider>(*assetProvider);
        provider->ComicsCanvasPrefab = std::string(canvas::ComicsCanvasName);
        assetProvider = provider;
        runtime.RegisterTemplate(std::string(canvas::ComicsCanvasName),
                                 []() -> engine::GameObject& { return canvas::BuildComicsCanvas(); });
    }
    void TearDown() override {
        // The time scale is static and some tests stop time, so without this reset the next test
        // could start with its clock standing still.
        engine::Time::timeScale(1.0f);
        PanelsFixture::TearDown();
    }

    // The UI and a tutorial created and initialised as start-up does, at the saved stage.
    Tutorial& Start(int savedStage) {
        PrefsSaver::CurrentTutorialStage(savedStage);
        StartUI();
        return MakeTutorial();
    }
    // Needs a started UI, and may be called again to act out a restart. The tutorial member
    // follows the newest object and dangles once that object is destroyed.
    Tutorial& MakeTutorial() {
        Tutorial& made = *canvas::BuildTutorial().GetComponent<Tutorial>();
        made.Init(*machine, *ui, assetProvider);
        tutorial = &made;
        return made;
    }
    void PressContinue() {
        Seconds(0.5f);  // the narrator fades in
        // ASSERT_NE returns from this helper only, so after a failed click the calling test still
        // runs on.
        ASSERT_NE(input.Click(*tutorial->Narrator()->ContinueButton()), nullptr);
    }
    engine::Transform& CameraButton() const {
        return ui->GetPanel<MainGameplayPanel>().CameraSetupSwitchButton()->transform();
    }
    TutorialFingerRequest FingerOn(engine::Transform& parent, bool isolation) const {
        TutorialFingerRequest finger;
        finger.parent = &parent;
        finger.isolationEnabled = isolation;
        return finger;
    }

    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, AContinueAdvancesTheStageAndPassesOverTheStagesOnlyARestartReaches) {
    struct Case {
        int saved;
        int savedAfter;
        int event;
    };
    // A press saves the next stage but may move the running tutorial one further: from 5 it saves
    // 6 and announces 7, from 9 it saves 10 and announces 11, from 12 it saves 13 and announces
    // 14. Stages 6, 10 and 13 are then met when a restart loads them.
    for (const Case c : {Case{0, 1, 1}, Case{4, 5, 5}, Case{5, 6, 7}, Case{6, 7, 7}, Case{9, 10, 11},
                         Case{12, 13, 14}, Case{13, 14, 14}, Case{15, 16, 16}}) {
        SCOPED_TRACE("saved " + std::to_string(c.saved));
        if (ui == nullptr)
            StartUI();
        PrefsSaver::CurrentTutorialStage(c.saved);
        Tutorial& t = MakeTutorial();
        std::vector<int> events;
        t.OnNewTutorialStage().Add([&](int stage) { events.push_back(stage); });
        t.ShowTutorialNarator();
        EXPECT_TRUE(t.IsOnMainStage());
        EXPECT_TRUE(t.BlackBackground()->activeSelf());
        if (c.saved < canvas::TutorialStageCount) {
            EXPECT_EQ(t.Narrator()->NarratorText()->text(),
                      t.NarratorMessages()[static_cast<std::size_t>(c.saved)].TutorialMessage);
        }
        PressContinue();
        // One press raises the event once, even where the stage jumps by two.
        EXPECT_EQ(events, std::vector<int>{c.event});
        EXPECT_EQ(t.CurrentStage(), c.event);
        EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), c.savedAfter);
        EXPECT_FALSE(t.BlackBackground()->activeSelf());
        // The button is dead while the narrator is still fading out, so a press during the fade is
        // no second continue.
        EXPECT_FALSE(t.Narrator()->ContinueButton()->interactable());
        Seconds(0.5f);
        EXPECT_FALSE(t.Narrator()->gameObject().activeSelf()) << "faded out and hidden";
        // A restart reads the saved stage unchanged.
        engine::Destroy(t.gameObject());
        Frames(1);
        Tutorial& restarted = MakeTutorial();
        // After a press at 5 the running tutorial stood at 7, while this one starts at 6.
        EXPECT_EQ(restarted.CurrentStage(), c.savedAfter);
        engine::Destroy(restarted.gameObject());
        Frames(1);
    }
}

TEST_F(TutorialTest, TheNarratorTalksAtItsTriggerQuestAndTheComicIntroPlaysAtStageZero) {
    Tutorial& t = Start(0);
    const int trigger = t.NarratorMessages()[0].TriggerQuestID;
    t.CheckQuestIDForNarrator(trigger + 1);
    EXPECT_FALSE(t.Narrator()->gameObject().activeSelf());
    ASSERT_NE(engine::GameObject::Find(std::string(canvas::ComicsCanvasName)), nullptr)
        << "the comic plays at every check made at stage 0";
    // The first comic is removed so that the one found after the next check must be new.
    engine::Destroy(*engine::GameObject::Find(std::string(canvas::ComicsCanvasName)));
    Frames(1);

    t.CheckQuestIDForNarrator(trigger);
    EXPECT_TRUE(t.Narrator()->gameObject().activeSelf());
    engine::GameObject* comic = engine::GameObject::Find(std::string(canvas::ComicsCanvasName));
    ASSERT_NE(comic, nullptr);
    EXPECT_TRUE(comic->IsKeptOnLoad());
    // Destroyed 10.75 s after it was made: 10 s of play, then a 0.75 s fade.
    Seconds(10.6f);
    ASSERT_NE(engine::GameObject::Find(std::string(canvas::ComicsCanvasName)), nullptr);
    Seconds(0.3f);
    EXPECT_EQ(engine::GameObject::Find(std::string(canvas::ComicsCanvasName)), nullptr);

    // Past stage 0 no comic; at or past the last message no narrator.
    t.CurrentStage(1);
    t.CheckQuestIDForNarrator(trigger);
    EXPECT_EQ(engine::GameObject::Find(std::string(canvas::ComicsCanvasName)), nullptr);
    t.CurrentStage(Tutorial::FinalStage);
    // The matching quest above left the narrator showing, so it is hidden by hand before looking
    // for an unwanted return.
    t.Narrator()->gameObject().SetActive(false);
    for (int id = -1; id < 30; ++id)
        t.CheckQuestIDForNarrator(id);
    EXPECT_FALSE(t.Narrator()->gameObject().activeSelf());
}

TEST_F(TutorialTest, TheFingerPointsAtItsControlWithItsFrameAndPulsesOnUnscaledTime) {
    Tutorial& t = Start(2);
    engine::Transform& button = CameraButton();
    TutorialFingerRequest finger = FingerOn(button, true);
    finger.isUpFinger = true;
    finger.enableBackground = true;
    finger.text = "tap";
    finger.position = glm::vec3(5.0f, 6.0f, 0.0f);
    t.SetTutorialSelectedStatTransform(button);
    // Stopped before the finger is shown, so the pulse is both created and run with game time at a
    // standstill.
    ServiceContainer::Instance().Get<TimeService>().StopTime();
    t.ShowTutorialFinger(finger);
    EXPECT_EQ(t.TutorialSelectedStatTransform().Get(), nullptr);
    EXPECT_EQ(t.Finger()->parent(), &button);
    // The requested position is an offset inside the parent, so it is compared with the local
    // position.
    EXPECT_EQ(t.Finger()->localPosition(), finger.position);
    EXPECT_EQ(t.FingerImage()->gameObject().name(), "UpFinger");
    EXPECT_TRUE(t.FingerBackground()->gameObject().activeSelf());
    EXPECT_EQ(t.FingerText()->text(), "tap");
    // The frame stands on the control, its edges half the control's size away.
    ASSERT_TRUE(t.Isolation()->activeSelf());
    Frames(1);
    const glm::vec3 framePosition = t.Isolation()->transform().position();
    EXPECT_NEAR(framePosition.x, button.position().x, 1e-3f);
    EXPECT_NEAR(framePosition.y, button.position().y, 1e-3f);
    const engine::Rect rect = button.gameObject().GetComponent<engine::RectTransform>()->rect();
    // Up lies half the height from the centre and Left half the width to the negative side: a
    // control 100 high would put Up at 50.
    EXPECT_FLOAT_EQ(t.Isolation()->transform().Find("Up")->localPosition().y, rect.height / 2.0f);
    EXPECT_FLOAT_EQ(t.Isolation()->transform().Find("Left")->localPosition().x, -rect.width / 2.0f);

    // With game time stopped, the pulse runs all the same.
    ASSERT_TRUE(t.FingerPulse().IsActive());
    EXPECT_TRUE(t.FingerPulse().IsUnscaled());
    Seconds(0.2f);
    const float scale = t.FingerImage()->transform().localScale().x;
    // The pulse shrinks the image from full size; after 0.2 s it must have moved but not fallen
    // below 0.85.
    EXPECT_LT(scale, 1.0f);
    EXPECT_GT(scale, 0.85f);

    // A lower finger without frame or background.
    t.ShowTutorialFinger(FingerOn(button, false));
    EXPECT_EQ(t.FingerImage()->gameObject().name(), "BottomFinger");
    EXPECT_FALSE(t.FingerBackground()->gameObject().activeSelf());
    EXPECT_FALSE(t.Isolation()->activeSelf());
    t.HideTutorialFinger();
    EXPECT_FALSE(t.Finger()->gameObject().activeSelf());
}

TEST_F(TutorialTest, AFingerWithATargetRepeatsThePressMoveAndReleaseOnUnscaledTime) {
    Tutorial& t = Start(2);
    TutorialFingerRequest finger = FingerOn(CameraButton(), false);
    const glm::vec3 start = CameraButton().position();
    // Setting a target replaces the pulse with the looping motion. The target is a world position,
    // 200 units to the right of the start.
    finger.tweenPosition = start + glm::vec3(200.0f, 0.0f, 0.0f);
    ServiceContainer::Instance().Get<TimeService>().StopTime();
    t.ShowTutorialFinger(finger);
    EXPECT_FALSE(t.FingerPulse().IsActive());
    ASSERT_TRUE(t.FingerSequence().IsActive());
    EXPECT_TRUE(t.FingerSequence().IsUnscaled());
    // Press (0.35 s), wait (0.5 s), then the move (1.5 s): half-way through the move the finger is on its
    // way.
    Seconds(1.6f);
    const float x = t.Finger()->position().x;
    EXPECT_GT(x, start.x + 20.0f);
    EXPECT_LT(x, finger.tweenPosition.x);
    // The whole loop is 3 s; it starts over without end.
    Seconds(3.0f);
    EXPECT_TRUE(t.FingerSequence().IsActive());
    EXPECT_GE(t.FingerSequence().CompletedLoops(), 1);
}

TEST_F(TutorialTest, ASecondSwipeFingerReplacesTheFirstMotionAndLeavesThePointingFingerAlone) {
    Tutorial& t = Start(1);
    t.ShowTutorialFinger(FingerOn(CameraButton(), false));
    // The handle is copied now, so the later check asks about this very pulse and not a newer one.
    const engine::Tween pulse = t.FingerPulse();
    TutorialFingerRequest swipe = FingerOn(CameraButton(), false);
    swipe.position = CameraButton().position();
    swipe.tweenPosition = swipe.position + glm::vec3(0.0f, -300.0f, 0.0f);
    t.ShowTutorialSwipeFinger(swipe);
    const engine::Sequence first = t.SwipeSequence();
    t.ShowTutorialSwipeFinger(swipe);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(t.SwipeSequence().IsActive());
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_TRUE(t.SwipeFinger()->gameObject().activeSelf());
    // No frame has passed since the second call, so the finger stands at the start of the swipe
    // again. This is a world position, unlike the pointing finger's offset.
    EXPECT_NEAR(t.SwipeFinger()->position().y, swipe.position.y, 1e-3f);
    t.HideTutorialSwipeFinger();
    EXPECT_FALSE(t.SwipeFinger()->gameObject().activeSelf());
    EXPECT_TRUE(t.Finger()->gameObject().activeSelf());
}

TEST_F(TutorialTest, AFingerShownOverTheLoseDialogBringsItsFrameBackOnlyWhenItAskedForIt) {
    Tutorial& t = Start(2);
    LevelLosePanel& lose = ui->GetPanel<LevelLosePanel>();
    for (const bool isolation : {false, true}) {
        SCOPED_TRACE(isolation);
        t.ShowTutorialFinger(FingerOn(CameraButton(), true));
        lose.EnablePanel();
        EXPECT_FALSE(t.Isolation()->activeSelf());
        t.ShowTutorialFinger(FingerOn(CameraButton(), isolation));
        EXPECT_FALSE(t.Isolation()->activeSelf()) << "hidden while the dialog is up";
        // The panel keeps the wish of the latest finger, not of the one showing when it opened. In
        // the first round the frame therefore stays away after closing, although the earlier
        // finger had asked for one.
        EXPECT_EQ(lose.ReenableTutorialIsolation, isolation);
        lose.DisablePanel();
        EXPECT_EQ(t.Isolation()->activeSelf(), isolation);
    }
}

TEST_F(TutorialTest, TheDelayedFingerComesTwoFramesLater) {
    Tutorial& t = Start(4);
    t.TutorialFingerDelay(FingerOn(CameraButton(), true));
    EXPECT_FALSE(t.Finger()->gameObject().activeSelf());
    // Looking right after the call and again one frame on rules out a finger that comes at once or
    // a frame too early; after three frames in all it must be there.
    Frames(1);
    EXPECT_FALSE(t.Finger()->gameObject().activeSelf());
    Frames(2);
    EXPECT_TRUE(t.Finger()->gameObject().activeSelf());
    EXPECT_EQ(t.Finger()->parent(), &CameraButton());
}

}  // namespace
