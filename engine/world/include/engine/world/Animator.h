#pragma once
// engine::Animator: plays an AnimatorController (engine/AnimatorController.h) on a game object. It holds the
// controller's parameters (float, int, bool and trigger), one current state per layer with its playback time,
// and raises animation events as playback passes their clip times.
//
//     auto& animator = character.AddComponent<engine::Animator>(fighterController);
//     animator.OnAnimationEvent("Shoot").Add(Lifetime(), [this](const engine::AnimationEvent&) { Fire(); });
//     animator.SetTrigger("WeaponSwap");
//     animator.SetFloat("CurrentWeapon", 2.0f);
//     animator.Play(engine::Animator::StringToHash("Base Layer.Weapon Shoot Blend Tree"), 0, 0.0f);
//
// Stepping: every frame, in the runtime's Animators phase (after the routines and tweens), each active and
// enabled animator advances by the frame's scaled delta (or the real delta with
// AnimatorUpdateMode::UnscaledTime). For a layer it first takes at most one transition whose conditions hold
// (consuming the triggers it tests), then moves the current state's clip time by delta x speed() x the
// state's speed, raising the events passed:
//   - an event fires once per crossing: when playback moves from before its time to at or past it; an event
//   at
//     the time playback starts from (0 after entering a state) fires when playback first moves;
//   - a looping state raises its events again on each pass (at most 100 whole passes per step are replayed);
//     a state that does not loop holds its last frame and raises nothing more;
//   - Play restarts the state at the given normalized time (0: the start), also when it is the current state,
//     so its events fire again; with time stopped (speed 0 or time scale 0) nothing fires.
// Events of one step fire in time order; a handler that calls Play (or Rebind) ends that layer's step there.
//
// Parameters and states are addressed by name or by StringToHash(name); a state by its own name or its full
// path
// "<layer name>.<state name>". Unknown names and wrong parameter types are reported with a warning and
// ignored (reads then give 0 / false), as are Play calls for unknown states.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/world/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Clip lengths played since the state was entered (loops counted: 2.5 is half-way through the third
    // pass).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds
    float speed = 0.0f;   // the state's own speed
    bool loop = false;

    // True when `name` (a state name or a full path) names this state.
    bool IsName(std::string_view name) const;
};

class Animator final : public Component {
public:
    // Throws std::invalid_argument for a controller that fails its checks (see SetController).
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    // The hash used for parameter and state ids: CRC-32 of the text, as a signed int.
    static int StringToHash(std::string_view text);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const noexcept {
        return controller_;
    }
    // Takes another controller (or none) and rebinds. Throws std::invalid_argument when the controller has
    // duplicate parameter, layer or state names, a state with a non-positive or non-finite length or a
    // negative speed, an event outside its clip, a default state or transition naming an unknown state, or a
    // transition with neither a condition nor an exit time, or whose condition tests a parameter of the wrong
    // type.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Parameters back to their defaults and every layer to its default state at time 0.
    void Rebind();

    // ---- parameters ----
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // A bool's value, or whether a trigger is set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;
    int parameterCount() const noexcept { return static_cast<int>(params_.size()); }

    // ---- playback ----
    // Enters a state at a normalized time (negative or non-finite values start at 0). With layer -1 the first
    // layer holding the state is used. Returns false (with a warning) for an unknown state or layer.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    bool Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    // The current state of a layer (all zero for a layer without states); std::out_of_range for a bad layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const noexcept { return static_cast<int>(layers_.size()); }

    // Playback speed multiplier of the whole animator (1 by default); negative or non-finite values throw
    // std::invalid_argument.
    float speed() const noexcept { return speed_; }
    void speed(float value);
    AnimatorUpdateMode updateMode() const noexcept { return updateMode_; }
    void updateMode(AnimatorUpdateMode mode) noexcept { updateMode_ = mode; }

    // Advances playback by `deltaSeconds` of animator time (before speed()); the Animators phase calls it
    // with the frame's delta. A call from inside one of this animator's event handlers is refused with a
    // warning.
    void Advance(float deltaSeconds);

    // ---- events ----
    // The receivers of the events named `functionName`.
    Event<const AnimationEvent&>& OnAnimationEvent(std::string_view functionName);

private:
    struct Param {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct CompiledCondition {
        AnimatorConditionMode mode;
        int param;
        float threshold;
    };
    struct CompiledTransition {
        int from;  // -1: any state
        int to;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
        std::vector<CompiledCondition> conditions;
    };
    struct CompiledState {
        const AnimatorState* source = nullptr;
        int fullPathHash = 0;
        int shortNameHash = 0;
        std::vector<const AnimationEvent*> events;  // by time
    };
    struct Layer {
        const AnimatorLayer* source = nullptr;
        std::vector<CompiledState> states;
        std::vector<CompiledTransition> transitions;  // any-state transitions first
        int defaultState = -1;
        int state = -1;
        std::int64_t passes = 0;  // whole passes of a looping state
        float phase = 0.0f;  // normalized time within the pass (unbounded for a state that does not loop)
        bool startInclusive = true;    // the clip time playback starts from still raises its events
        std::uint64_t generation = 0;  // changes on every Play / Rebind of the layer
    };

    // A controller checked and laid out once; an animator starts from a copy of it.
    struct Compiled {
        std::vector<Param> params;
        std::vector<Layer> layers;
    };
    // Throws std::invalid_argument for a controller that fails its checks.
    static std::shared_ptr<const Compiled> Compile(const AnimatorController& controller);
    // The compiled form of `controller`, made once per controller in this runtime.
    std::shared_ptr<const Compiled> CompiledFor(const std::shared_ptr<const AnimatorController>& controller);

    bool PlayHash(int hash, int layer, float normalizedTime, std::string_view nameForMessage);
    void EnterState(Layer& layer, int state, float normalizedTime);
    bool TakeTransition(Layer& layer);
    bool ConditionHolds(const CompiledCondition& c) const;
    void AdvanceLayer(std::size_t layerIndex, float deltaSeconds);
    // Raises the events of a state with clip times in [from, to] (from excluded unless fromInclusive).
    // Returns false when a handler restarted the layer or changed the controller.
    bool FireEvents(std::size_t layerIndex, std::uint64_t generation, const CompiledState& state, float from,
                    float to, bool fromInclusive);
    Param* FindParam(std::string_view name, const char* action);
    const Param* FindParam(std::string_view name, const char* action) const;
    Param* FindParam(int id, const char* action);
    const Param* FindParam(int id, const char* action) const;
    bool CheckType(const Param& p, AnimatorParameterType expected, const char* action) const;
    void WriteFloat(Param* p, float value);
    void WriteInt(Param* p, int value);
    void WriteBool(Param* p, bool value);
    void WriteTrigger(Param* p, bool value);
    float ReadFloat(const Param* p) const;
    int ReadInt(const Param* p) const;
    bool ReadBool(const Param* p) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool advancing_ = false;
    std::uint64_t controllerGeneration_ = 0;
    std::map<std::string, Event<const AnimationEvent&>, std::less<>> receivers_;
};

}  // namespace engine
