#pragma once
// What the screens use of the guided tutorial: its stage, the main-stage flag, the stage event, the pointing
// finger and the isolation frame. The tutorial object implements it; the screens find it with FindTutorial()
// and, when there is none, leave every lock open and run no hook.

#include <string>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Vexmoor {

// The tutorial's stages; the stage counter holds these values as integers, 16 meaning the tutorial is over.
enum class TutorialMainStages {
    startNarrative = 0,
    showCameraSwitch = 1,
    showSummonPanelForGear = 2,
    summonGear = 3,
    equipWeapon = 4,
    equipShield = 5,
    showSummonPanelForSkills = 6,
    summonSkills = 7,
    equipSkills = 8,
    enableSkillAutouse = 9,
    showSummonPanelForCompanions = 10,
    summonCompanions = 11,
    equipCompanions = 12,
    showBonusLevelPanel = 13,
    playBossRush = 14,
    playGoldRush = 15,
};

// The pointing finger's arguments, in the order the tutorial takes them.
struct TutorialFingerRequest {
    glm::vec3 position{0.0f};
    glm::vec3 tweenPosition{0.0f};
    engine::Transform* parent = nullptr;
    bool enableBackground = false;
    bool isUpFinger = false;
    bool isolationEnabled = false;
    bool stopTime = false;
    std::string text;
};

class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual int CurrentStage() const = 0;
    virtual bool IsOnMainStage() const = 0;
    virtual void IsOnMainStage(bool value) = 0;
    // Raised with the stage then current after each narrator continue.
    virtual engine::Event<int>& OnNewTutorialStage() = 0;
    // The isolation frame's object (nullptr: none).
    virtual engine::GameObject* Isolation() const = 0;
    virtual void ShowTutorialFinger(const TutorialFingerRequest& request) = 0;
    virtual void HideTutorialFinger() = 0;
    // The finger shown two frames later (screens call it right after showing themselves).
    virtual void TutorialFingerDelay(const TutorialFingerRequest& request) { (void)request; }

    // The hooks below do nothing unless the tutorial provides them.
    // Stores the stage and saves it ("CurrentTutorialStage").
    virtual void SetCurrentStage(int stage) { (void)stage; }
    // The stat row the stat tutorial points at (empty: none); set by the stat rows.
    virtual engine::Handle<engine::Transform> TutorialSelectedStatTransform() const { return {}; }
    virtual void SetTutorialSelectedStatTransform(engine::Handle<engine::Transform> row) { (void)row; }
    // The swipe finger, moving from the request's position to its tween position (world points), and its
    // hide.
    virtual void ShowTutorialSwipeFinger(const TutorialFingerRequest& request) { (void)request; }
    virtual void HideTutorialSwipeFinger() {}

protected:
    ITutorial() = default;
    ITutorial(const ITutorial&) = default;
    ITutorial& operator=(const ITutorial&) = default;
};

// The tutorial of the loaded scenes (inactive objects included), or nullptr when there is none.
ITutorial* FindTutorial();

}  // namespace Vexmoor
