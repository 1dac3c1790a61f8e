#pragma once
// engine::AnimatorController: the asset an Animator plays (engine/Animator.h). It declares the parameters,
// the layers with their states (a clip length, a playback speed, looping, animation events at clip times) and
// the transitions between states. One controller is shared by every animator made from it.
//
//     auto controller = std::make_shared<engine::AnimatorController>();
//     controller->AddParameter("Shoot", engine::AnimatorParameterType::Trigger);
//     controller->AddParameter("CurrentWeapon", engine::AnimatorParameterType::Float);
//     auto& layer = controller->AddLayer("Base Layer");
//     layer.AddState("Idle", 1.0f).loop = true;
//     layer.AddState("Weapon Shoot Blend Tree", 0.6f).AddEvent("Shoot", 0.25f);
//     layer.AddTransition("Weapon Shoot Blend Tree", "Idle").hasExitTime = true;
//
// A controller can also be read from JSON (nlohmann from_json), for example from a resource file:
//     {"parameters": [{"name": "Crouch", "type": "Bool"}],
//      "layers": [{"name": "Base Layer", "defaultState": "Idle",
//                  "states": [{"name": "Idle", "length": 1.0, "loop": true,
//                              "events": [{"function": "Step", "time": 0.5}]}],
//                  "transitions": [{"from": "", "to": "Idle", "hasExitTime": false,
//                                   "conditions": [{"mode": "If", "parameter": "Crouch"}]}]}]}
// The Add functions return a reference that stays valid until the next Add to the same list. The controller
// is checked when an Animator takes it (see Animator).

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A call made when playback passes a clip time: the receivers subscribed to `functionName` get it.
struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;  // seconds into the clip
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // clip length in seconds (> 0)
    float speed = 1.0f;   // playback speed of the state (>= 0)
    bool loop = false;    // a looping clip wraps to 0 at its end; another one holds its last frame
    std::vector<AnimationEvent> events;

    AnimatorState& AddEvent(std::string functionName, float time);
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; Greater / Less a float or int against the threshold; Equals / NotEqual
// an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// From `from` (empty: from any state) to `to` once every condition holds and, with an exit time, once the
// current state's normalized time (1 per clip length played, counting loops) has reached `exitTime`. A
// transition needs at least one condition or an exit time. Taking it consumes the triggers its conditions
// test.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // For a transition from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;

    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f);
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorTransition> transitions;

    AnimatorState& AddState(std::string stateName, float length = 1.0f, float speed = 1.0f);
    AnimatorTransition& AddTransition(std::string from, std::string to);
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorParameter& AddParameter(std::string parameterName, AnimatorParameterType type);
    AnimatorLayer& AddLayer(std::string layerName = "Base Layer");
};

// JSON forms (see the example above). Unknown enum names throw std::invalid_argument.
void from_json(const nlohmann::json& j, AnimationEvent& e);
void from_json(const nlohmann::json& j, AnimatorParameter& p);
void from_json(const nlohmann::json& j, AnimatorState& s);
void from_json(const nlohmann::json& j, AnimatorCondition& c);
void from_json(const nlohmann::json& j, AnimatorTransition& t);
void from_json(const nlohmann::json& j, AnimatorLayer& l);
void from_json(const nlohmann::json& j, AnimatorController& c);

}  // namespace engine
