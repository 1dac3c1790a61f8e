/*
 * Keeps the tutorial's stage, has the narrator speak the message for it, and points at parts of
 * the UI with a finger and an isolation frame. Init loads the stage from PrefsSaver and hooks up
 * the narrator, so it has to run first. Each continue press then advances the stage and tells the
 * listeners of _onNewTutorialStage. The finger and the swipe finger share StartMotion but have
 * separate tweens.
 */
#include "game/ui/tutorial/Tutorial.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAnimator.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/TweenTransform.h"
#include "game/configs/AssetProvider.h"
#include "game/core/PrefsSaver.h"
#include "game/core/Templates.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/TimeService.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/LevelLosePanel.h"

namespace Vexmoor {

namespace {

// The stages that a restart resumes in the middle of a step the screens run only on a main stage (the
// narrator that opened them was told before the restart).
bool StageResumesOnMainStage(int stage) {
    // Stages not listed start with the flag off, and it stays off until ShowTutorialNarator sets
    // it.
    switch (static_cast<TutorialMainStages>(stage)) {
        case TutorialMainStages::summonGear:
        case TutorialMainStages::equipWeapon:
        case TutorialMainStages::equipShield:
        case TutorialMainStages::summonSkills:
        case TutorialMainStages::equipSkills:
        case TutorialMainStages::summonCompanions:
        case TutorialMainStages::equipCompanions:
        case TutorialMainStages::playBossRush:
        case TutorialMainStages::playGoldRush:
            return true;
        default:
            return false;
    }
}

// Stages passed over in memory by a narrator continue (the saved stage stays at them).
bool IsSkippedStage(int stage) {
    return stage == static_cast<int>(TutorialMainStages::showSummonPanelForSkills) ||
           stage == static_cast<int>(TutorialMainStages::showSummonPanelForCompanions) ||
           stage == static_cast<int>(TutorialMainStages::showBonusLevelPanel);
}

bool IsZeroVector(const glm::vec3& v) {
    // Compares the squared length, which saves a root: lengths below 0.00001 count as zero, while
    // 0.001 (squared 0.000001) does not.
    return glm::dot(v, v) < 1e-10f;
}

}  // namespace

void Tutorial::Init(::StateMachine& stateMachine, MainUI& ui,
                    std::shared_ptr<const AssetProvider> assetProvider) {
    // Kept across scene loads, so the stage and the subscriptions made below live on.
    engine::DontDestroyOnLoad(gameObject());
    _stateMachine = &stateMachine;
    _mainUI = &ui;
    _assetProvider = std::move(assetProvider);
    _currentStage = PrefsSaver::CurrentTutorialStage();
    // A restart in the middle of a step resumes it: the flag the step's screens wait for was set by the
    // narrator before the restart and is not saved.
    _isOnMainStage = StageResumesOnMainStage(_currentStage);
    // Without a narrator nothing here calls OnNarratorContinue, and the stage moves only when
    // other code sets it.
    if (TutorialNarator* narrator = Narrator()) {
        narrator->Init();
        narrator->OnContinuePressed.Add(Lifetime(), [this] { SwitchBlackBackground(false); });
        narrator->OnContinuePressed.Add(this, &Tutorial::OnNarratorContinue);
    }
}

void Tutorial::CurrentStage(int value) {
    PrefsSaver::CurrentTutorialStage(value);
    _currentStage = value;
}

void Tutorial::OnNarratorContinue() {
    CurrentStage(_currentStage + 1);
    // Raises only the value in memory. If stage 4 is left and 5 is a skipped one, 5 is saved,
    // _currentStage becomes 6 and listeners receive 6; after a restart Init reads 5 again.
    if (IsSkippedStage(_currentStage))
        ++_currentStage;
    _onNewTutorialStage.Raise(_currentStage);
}

engine::Event<>& Tutorial::OnNarratorContinuePressed() {
    TutorialNarator* narrator = Narrator();
    // A reference can't stand for a missing narrator, so this throws instead. Callers need a
    // narrator in place before they subscribe.
    if (narrator == nullptr)
        throw std::logic_error("Tutorial: no narrator");
    return narrator->OnContinuePressed;
}

void Tutorial::ShowTutorialNarator() {
    _isOnMainStage = true;
    SwitchBlackBackground(true);
    TutorialNarator* narrator = Narrator();
    // The stage is also the index into _narratorMessages: with 10 messages, stages 0 to 9 have a
    // text and others return here.
    if (narrator == nullptr || _currentStage < 0 ||
        static_cast<std::size_t>(_currentStage) >= _narratorMessages.size())
        return;
    narrator->ShowNarator(_narratorMessages[static_cast<std::size_t>(_currentStage)].TutorialMessage);
}

void Tutorial::SwitchBlackBackground(bool state) {
    if (engine::GameObject* background = BlackBackground())
        background->SetActive(state);
}

void Tutorial::CheckQuestIDForNarrator(int id) {
    if (_currentStage < 0 || static_cast<std::size_t>(_currentStage) >= _narratorMessages.size())
        return;
    // Each message names the quest that triggers it, so an id that doesn't match the current stage
    // leaves the narrator as it is.
    if (id == _narratorMessages[static_cast<std::size_t>(_currentStage)].TriggerQuestID)
        ShowTutorialNarator();
    // The intro depends on the stage alone, not on whether the id matched.
    if (_currentStage == static_cast<int>(TutorialMainStages::startNarrative))
        PlayComicIntro();
}

void Tutorial::PlayComicIntro() {
    if (!_assetProvider || _assetProvider->ComicsCanvasPrefab.empty())
        return;
    engine::GameObject& comic = engine::Instantiate(
        RequireTemplate(_assetProvider->ComicsCanvasPrefab, "AssetProvider.ComicsCanvasPrefab"));
    // Lets the comic play to its end even if the scene changes meanwhile; the fade below removes
    // it.
    engine::DontDestroyOnLoad(comic);
    if (auto* animation = comic.GetComponentInChildren<engine::UIAnimator>(true))
        animation->Play(ComicStateName);
    // The callback runs much later, when the comic may already be gone, so it holds a handle and
    // checks it instead of keeping a reference.
    engine::Handle<engine::GameObject> handle(&comic);
    auto* group = comic.GetComponentInChildren<engine::CanvasGroup>(true);
    // The fade works on a CanvasGroup's alpha, so one is added where the prefab has none.
    if (group == nullptr)
        group = &comic.AddComponent<engine::CanvasGroup>();
    // The comic lives for ComicSeconds plus ComicFadeSeconds: it is shown in full, faded out and
    // then destroyed.
    engine::DOFade(*group, 0.0f, ComicFadeSeconds).SetDelay(ComicSeconds).OnComplete([handle] {
        if (engine::GameObject* object = handle.Get())
            engine::Destroy(*object);
    });
}

void Tutorial::ShowTutorialFinger(const TutorialFingerRequest& request) {
    engine::Transform* finger = Finger();
    if (finger == nullptr)
        return;
    // 1.
    _tutorialSelectedStatTransform.Reset();
    finger->gameObject().SetActive(true);
    // Both images are hidden before the chosen one is shown, otherwise a change of direction would
    // leave two fingers visible.
    if (engine::Image* bottom = _parts.bottomFingerImage.Get())
        bottom->gameObject().SetActive(false);
    if (engine::Image* up = _parts.upFingerImage.Get())
        up->gameObject().SetActive(false);
    _fingerImage = request.isUpFinger ? _parts.upFingerImage : _parts.bottomFingerImage;
    if (engine::Image* image = _fingerImage.Get())
        image->gameObject().SetActive(true);
    // 2.
    if (request.stopTime && ServiceContainer::Instance().Has<TimeService>())
        ServiceContainer::Instance().Get<TimeService>().StopTime();
    // 3.
    if (request.parent != nullptr)
        finger->SetParent(request.parent, false);
    // Set after the parent, because the position is an offset within it. With a null parent the
    // finger stays under its previous one.
    finger->localPosition(request.position);
    // 4.
    if (engine::Image* background = FingerBackground())
        background->gameObject().SetActive(request.enableBackground);
    if (engine::Label* text = FingerText())
        text->text(request.text);
    // 5.
    if (engine::GameObject* isolation = Isolation()) {
        // The frame is placed and sized around the parent, so a request without one gets no frame
        // even when it asks for it.
        if (request.isolationEnabled && request.parent != nullptr) {
            isolation->SetActive(true);
            PlaceIsolation(*request.parent);
        } else {
            isolation->SetActive(false);
        }
        // 6. The lose dialog brings the frame back on closing only when this finger asked for it.
        if (_mainUI != nullptr) {
            // An open lose dialog overrides the frame just placed, which is why this check comes
            // after it; dialogs that aren't active are passed over.
            for (UIPanel* panel : _mainUI->Panels()) {
                auto* lose = dynamic_cast<LevelLosePanel*>(panel);
                if (lose == nullptr || !lose->gameObject().activeSelf())
                    continue;
                isolation->SetActive(false);
                lose->ReenableTutorialIsolation = request.isolationEnabled;
            }
        }
    }
    // 7. and 8.
    if (engine::Image* image = _fingerImage.Get())
        StartMotion(*finger, image->transform(), request.tweenPosition, _fingerTween, _fingerSequence);
}

void Tutorial::PlaceIsolation(engine::Transform& parent) {
    engine::GameObject* isolation = Isolation();
    if (isolation == nullptr)
        return;
    isolation->transform().position(parent.position());
    auto* rect = parent.gameObject().GetComponent<engine::RectTransform>();
    // Without a RectTransform the size is zero, and all four pieces meet at the target's position.
    const glm::vec2 size =
        rect != nullptr ? glm::vec2(rect->rect().width, rect->rect().height) : glm::vec2(0.0f);
    const float halfWidth = size.x / 2.0f;
    const float halfHeight = size.y / 2.0f;
    // Each piece moves to the middle of one edge. A target of 200 by 100 puts up and down at y 50
    // and -50, right and left at x 100 and -100.
    if (engine::RectTransform* up = _parts.isolationUp.Get())
        up->localPosition(glm::vec3(0.0f, halfHeight, 0.0f));
    if (engine::RectTransform* down = _parts.isolationDown.Get())
        down->localPosition(glm::vec3(0.0f, -halfHeight, 0.0f));
    if (engine::RectTransform* right = _parts.isolationRight.Get())
        right->localPosition(glm::vec3(halfWidth, 0.0f, 0.0f));
    if (engine::RectTransform* left = _parts.isolationLeft.Get())
        left->localPosition(glm::vec3(-halfWidth, 0.0f, 0.0f));
}

void Tutorial::StartMotion(engine::Transform& finger, engine::Transform& image,
                           const glm::vec3& tweenPosition, engine::Tween& pulse, engine::Sequence& sequence) {
    // Both motions loop endlessly, so the old ones are killed before a new one starts; otherwise
    // two would write the same scale. The references are the caller's members, which keeps the two
    // fingers independent.
    sequence.Kill();
    pulse.Kill();
    sequence = engine::Sequence();
    pulse = engine::Tween();
    if (IsZeroVector(tweenPosition)) {
        // No target means a pulse on the spot. From(1.0f) discards a scale left over from an
        // interrupted press, and SetUpdate(true) keeps the finger moving while a request has
        // stopped time.
        pulse = engine::DOScale(image, PulseScale, PulseSeconds)
                    .From(1.0f)
                    .SetEase(engine::Ease::InOutCubic)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetUpdate(true);
        return;
    }
    sequence = engine::DOTween::Sequence();
    // One round is press, wait, move, wait, release; the restart then puts the finger back at its
    // start. DOMove takes a world position, unlike the local request.position of
    // ShowTutorialFinger.
    sequence.Append(engine::DOScale(image, PressScale, PressSeconds))
        .AppendInterval(MoveDelaySeconds)
        .Append(engine::DOMove(finger, tweenPosition, MoveSeconds).SetEase(engine::Ease::OutCubic))
        .AppendInterval(ReleaseDelaySeconds)
        .Append(engine::DOScale(image, 1.0f, ReleaseSeconds))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetUpdate(true);
}

// The finger and its frame go together. Time stopped by a stopTime request is not started again
// here.
void Tutorial::HideTutorialFinger() {
    if (engine::Transform* finger = Finger())
        finger->gameObject().SetActive(false);
    if (engine::GameObject* isolation = Isolation())
        isolation->SetActive(false);
    _tutorialSelectedStatTransform.Reset();
}

void Tutorial::SwitchIsolation(bool value) {
    if (engine::GameObject* isolation = Isolation())
        isolation->SetActive(value);
}

void Tutorial::TutorialFingerDelay(const TutorialFingerRequest& request) {
    StartRoutine(FingerDelay(request));
}

// Takes the request by value because the routine resumes after the caller's object may be gone.
// The parent inside is still a plain pointer and must stay valid for the two frames.
engine::Routine Tutorial::FingerDelay(TutorialFingerRequest request) {
    co_await engine::WaitFrames(2);
    ShowTutorialFinger(request);
}

void Tutorial::ShowTutorialSwipeFinger(const TutorialFingerRequest& request) {
    engine::Transform* swipe = SwipeFinger();
    if (swipe == nullptr)
        return;
    swipe->gameObject().SetActive(true);
    if (request.stopTime && ServiceContainer::Instance().Has<TimeService>())
        ServiceContainer::Instance().Get<TimeService>().StopTime();
    if (request.parent != nullptr)
        swipe->SetParent(request.parent, false);
    // A world position, unlike the finger's local one, so it is set after SetParent, which would
    // otherwise move the finger away from it.
    swipe->position(request.position);
    if (engine::Image* background = FingerBackground())
        background->gameObject().SetActive(request.enableBackground);
    if (engine::Image* image = _parts.fingerSwipeImage.Get())
        StartMotion(*swipe, image->transform(), request.tweenPosition, _fingerSwipeTween,
                    _fingerSwipeSequence);
}

void Tutorial::HideTutorialSwipeFinger() {
    if (engine::Transform* swipe = SwipeFinger())
        swipe->gameObject().SetActive(false);
}

}  // namespace Vexmoor
