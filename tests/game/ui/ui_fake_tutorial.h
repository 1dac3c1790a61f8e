#pragma once
// A stand-in tutorial for the screens' hooks: a component with a stage, the main-stage flag, the stage event,
// an isolation frame object, the selected stat row and a record of the finger requests (at once, delayed,
// swipe).

#include <vector>

#include "engine/core/Engine.h"
#include "game/ui/tutorial/ITutorial.h"

namespace uipanels {

class FakeTutorial : public engine::Component, public Vexmoor::ITutorial {
public:
    explicit FakeTutorial(int stage) : stage_(stage) {
        isolation_ = &engine::GameObject::Create("Isolation", &transform());
        isolation_->SetActive(false);
    }

    int CurrentStage() const override { return stage_; }
    bool IsOnMainStage() const override { return onMainStage_; }
    void IsOnMainStage(bool value) override { onMainStage_ = value; }
    engine::Event<int>& OnNewTutorialStage() override { return stageEvent_; }
    engine::GameObject* Isolation() const override { return isolation_.Get(); }
    void ShowTutorialFinger(const Vexmoor::TutorialFingerRequest& request) override {
        fingers.push_back(request);
        if (engine::GameObject* frame = isolation_.Get())
            frame->SetActive(request.isolationEnabled);
    }
    void HideTutorialFinger() override {
        ++hides;
        if (engine::GameObject* frame = isolation_.Get())
            frame->SetActive(false);
    }

    void SetCurrentStage(int stage) override { stage_ = stage; }
    engine::Handle<engine::Transform> TutorialSelectedStatTransform() const override { return selectedStat; }
    void SetTutorialSelectedStatTransform(engine::Handle<engine::Transform> row) override {
        selectedStat = row;
    }
    void ShowTutorialSwipeFinger(const Vexmoor::TutorialFingerRequest& request) override {
        swipes.push_back(request);
    }
    void HideTutorialSwipeFinger() override { ++swipeHides; }
    void TutorialFingerDelay(const Vexmoor::TutorialFingerRequest& request) override {
        delayedFingers.push_back(request);
    }

    // A narrator continue: the new stage and its event.
    void Advance(int stage) {
        stage_ = stage;
        stageEvent_.Raise(stage);
    }

    std::vector<Vexmoor::TutorialFingerRequest> fingers;
    std::vector<Vexmoor::TutorialFingerRequest> delayedFingers;
    std::vector<Vexmoor::TutorialFingerRequest> swipes;
    engine::Handle<engine::Transform> selectedStat;
    int hides = 0;
    int swipeHides = 0;

private:
    int stage_;
    bool onMainStage_ = false;
    engine::Event<int> stageEvent_;
    engine::Handle<engine::GameObject> isolation_;
};

}  // namespace uipanels
