#pragma once
// The guided tutorial: one object for the whole process (created at start-up, kept across scene loads)
// holding the stage counter (saved as "CurrentTutorialStage"), the narrator box with its black background,
// the comic intro, the pointing finger with its isolation frame and the swipe finger. The screens decide what
// happens at each stage: they read the stage and IsOnMainStage, listen to OnNewTutorialStage and call the
// finger and narrator operations here.
//
// Stage advance: each narrator continue advances the stage by one and saves it; the stages 6, 10 and 13 (only
// reached again after a restart) are passed over in memory, so the events seen are 1 to 5, 7 to 9, 11, 12 and
// 14 to 16. The summon result dialog (stages 7 and 11) and the bonus reward dialog (stage 15) advance it too.
// At 16 the tutorial is over: no hook matches and every lock is open.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Tween.h"
#include "game/common/singletons/Singleton.h"
#include "game/configs/TutorialNarratorMessageData.h"
#include "game/level/LevelScreenHooks.h"
#include "game/ui/tutorial/ITutorial.h"
#include "game/ui/tutorial/TutorialNarator.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

class StateMachine;

namespace Vexmoor {

class MainUI;
struct AssetProvider;

class Tutorial : public Singleton<Tutorial>, public ITutorial, public ITutorialNarrator {
public:
    // The stage at which the tutorial is over.
    static constexpr int FinalStage = 16;
    // Seconds the comic intro plays before it fades out, and the fade.
    static constexpr float ComicSeconds = 10.0f;
    static constexpr float ComicFadeSeconds = 0.75f;
    // The state of the comic canvas's animation that the intro plays.
    static constexpr const char* ComicStateName = "Comic";
    // The finger's motions (unscaled time).
    static constexpr float PulseScale = 0.85f;
    static constexpr float PulseSeconds = 0.35f;
    static constexpr float PressScale = 0.8f;
    static constexpr float PressSeconds = 0.35f;
    static constexpr float MoveDelaySeconds = 0.5f;
    static constexpr float MoveSeconds = 1.5f;
    static constexpr float ReleaseDelaySeconds = 0.2f;
    static constexpr float ReleaseSeconds = 0.45f;

    // Never raised (kept for the screens that listen to them).
    engine::Event<> OnTutorialButtonPressed;
    engine::Event<> OnTutorialButtonReleased;

    // Called once at start-up, before the game scene loads: keeps the object across scene loads and the three
    // references, reads the saved stage, restores what that stage needs to resume, and binds the narrator.
    void Init(::StateMachine& stateMachine, MainUI& ui, std::shared_ptr<const AssetProvider> assetProvider);

    // ---- ITutorial ----
    int CurrentStage() const override { return _currentStage; }
    bool IsOnMainStage() const override { return _isOnMainStage; }
    void IsOnMainStage(bool value) override { _isOnMainStage = value; }
    engine::Event<int>& OnNewTutorialStage() override { return _onNewTutorialStage; }
    engine::GameObject* Isolation() const override { return _parts.isolation.Get(); }
    void ShowTutorialFinger(const TutorialFingerRequest& request) override;
    void HideTutorialFinger() override;
    void SetCurrentStage(int stage) override { CurrentStage(stage); }
    // The stat row the stat tutorial points at; set by the stat rows, cleared by ShowTutorialFinger and
    // HideTutorialFinger.
    engine::Handle<engine::Transform> TutorialSelectedStatTransform() const override {
        return _tutorialSelectedStatTransform;
    }
    void SetTutorialSelectedStatTransform(engine::Handle<engine::Transform> row) override {
        _tutorialSelectedStatTransform = row;
    }

    // ---- ITutorialNarrator ----
    engine::Event<>& OnNarratorContinuePressed() override;
    // IsOnMainStage set, black background shown, the narrator tells the message of the current stage.
    void ShowTutorialNarator() override;

    // Stores the stage and saves it as "CurrentTutorialStage".
    void CurrentStage(int value);
    TutorialNarator* Narrator() const noexcept { return _parts.narrator.Get(); }

    // Called by the quest widget for each quest it shows: the narrator tells the current stage's message when
    // the quest is its trigger; at stage 0 the comic intro plays.
    void CheckQuestIDForNarrator(int id);
    void SwitchBlackBackground(bool state);
    // Shows the finger two frames from now (the screens use it right after showing themselves, once the
    // layout has placed the target). Runs on the tutorial's own object.
    void TutorialFingerDelay(const TutorialFingerRequest& request) override;
    void ShowTutorialFingerWithDelay(const TutorialFingerRequest& request) { TutorialFingerDelay(request); }
    void SwitchIsolation(bool value);
    // The swipe finger: shown at `position` (world), with the same motion as the pointing finger. The
    // request's isUpFinger, isolationEnabled and text have no effect.
    void ShowTutorialSwipeFinger(const TutorialFingerRequest& request) override;
    void HideTutorialSwipeFinger() override;

    // The narrator messages, one per stage.
    const std::vector<TutorialNarratorMessageData>& NarratorMessages() const noexcept {
        return _narratorMessages;
    }
    // The finger's transform and the image in use (for the screens' tests).
    engine::Transform* Finger() const noexcept { return _parts.finger.Get(); }
    engine::Image* FingerImage() const noexcept { return _fingerImage.Get(); }
    engine::Transform* SwipeFinger() const noexcept { return _parts.swipeFinger.Get(); }
    engine::GameObject* BlackBackground() const noexcept { return _parts.blackBackground.Get(); }
    engine::Image* FingerBackground() const noexcept { return _parts.fingerBackground.Get(); }
    engine::Label* FingerText() const noexcept { return _parts.fingerText.Get(); }
    const engine::Tween& FingerPulse() const noexcept { return _fingerTween; }
    const engine::Sequence& FingerSequence() const noexcept { return _fingerSequence; }
    const engine::Tween& SwipePulse() const noexcept { return _fingerSwipeTween; }
    const engine::Sequence& SwipeSequence() const noexcept { return _fingerSwipeSequence; }

    // ---- template wiring ----
    struct Parts {
        engine::Handle<engine::Transform> finger;
        engine::Handle<engine::Image> bottomFingerImage;
        engine::Handle<engine::Image> upFingerImage;
        engine::Handle<engine::Label> fingerText;
        engine::Handle<engine::Image> fingerBackground;
        engine::Handle<engine::Transform> swipeFinger;
        engine::Handle<engine::Image> fingerSwipeImage;
        engine::Handle<engine::GameObject> blackBackground;
        engine::Handle<TutorialNarator> narrator;
        engine::Handle<engine::GameObject> isolation;
        engine::Handle<engine::RectTransform> isolationUp;
        engine::Handle<engine::RectTransform> isolationDown;
        engine::Handle<engine::RectTransform> isolationRight;
        engine::Handle<engine::RectTransform> isolationLeft;
    };
    void Wire(Parts parts) { _parts = std::move(parts); }
    void SetNarratorMessages(std::vector<TutorialNarratorMessageData> messages) {
        _narratorMessages = std::move(messages);
    }

private:
    void OnNarratorContinue();
    void PlayComicIntro();
    void PlaceIsolation(engine::Transform& parent);
    // The pulse in place (a zero tween position) or the press, move and release sequence, on unscaled time.
    static void StartMotion(engine::Transform& finger, engine::Transform& image,
                            const glm::vec3& tweenPosition, engine::Tween& pulse, engine::Sequence& sequence);
    engine::Routine FingerDelay(TutorialFingerRequest request);

    Parts _parts;
    engine::Handle<engine::Image> _fingerImage;
    engine::Handle<engine::Transform> _tutorialSelectedStatTransform;

    std::vector<TutorialNarratorMessageData> _narratorMessages;
    engine::Event<int> _onNewTutorialStage;
    int _currentStage = 0;
    bool _isOnMainStage = false;
    MainUI* _mainUI = nullptr;                // lives for the whole process
    ::StateMachine* _stateMachine = nullptr;  // kept, not used
    std::shared_ptr<const AssetProvider> _assetProvider;
    engine::Sequence _fingerSequence;
    engine::Tween _fingerTween;
    engine::Sequence _fingerSwipeSequence;
    engine::Tween _fingerSwipeTween;
};

}  // namespace Vexmoor
