/*
 * Runs layered state machines over clip time: it checks and flattens a controller, moves each
 * layer through its states, and raises the animation events that a step passes over. Compiled
 * controllers are cached in the AnimatorWorld service, and each animator works on its own copy of
 * the parameters and layers. A step goes through the layers in order; each may take one
 * transition, then moves its position and fires events. Handlers may call Play or swap the
 * controller in the middle of a step, so generation counters tell the running code when its
 * references or its state are out of date.
 */
#include "engine/world/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "AnimatorWorld.h"
#include "engine/base/Crc32.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// Whole passes of a looping state replayed (events raised) within one step; the rest are skipped.
constexpr std::int64_t kMaxReplayedPasses = 100;

}  // namespace

// The same hash serves parameter ids and state names. The cast can make it negative, so a negative
// id is not an error value.
int Animator::StringToHash(std::string_view text) {
    return static_cast<int>(Crc32(text));
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Both hashes are zero in the info of a layer that has no current state, and that must not
    // match a name.
    if (fullPathHash == 0 && shortNameHash == 0)
        return false;
    const int hash = Animator::StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

// ---- construction and controller ----

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    // Compiling can throw, so it comes before registration: a constructor that fails runs no
    // destructor, and the world would be left with a dangling pointer.
    SetController(std::move(controller));
    runtime().Service<detail::AnimatorWorld>().animators.Add(this);
}

Animator::~Animator() {
    if (auto* world = runtime().FindService<detail::AnimatorWorld>())
        world->animators.Remove(this);
}

// Checks the whole controller and turns names into indices and hashes, throwing
// std::invalid_argument at the first mistake. The result keeps raw pointers to the controller's
// layers, states and events, so it can be used only while that controller lives.
std::shared_ptr<const Animator::Compiled> Animator::Compile(const AnimatorController& c) {
    auto compiled = std::make_shared<Compiled>();
    std::vector<Param>& params = compiled->params;
    std::vector<Layer>& layers = compiled->layers;
    const auto fail = [&](const std::string& what) {
        throw std::invalid_argument(fmt::format("animator controller '{}': {}", c.name, what));
    };
    for (const AnimatorParameter& p : c.parameters) {
        if (p.name.empty())
            fail("a parameter has no name");
        for (const Param& q : params)
            if (q.name == p.name)
                fail(fmt::format("parameter '{}' is declared twice", p.name));
        Param param;
        param.name = p.name;
        param.hash = StringToHash(p.name);
        param.type = p.type;
        // Parameters keep the controller's order, because Rebind pairs the two lists by index.
        params.push_back(std::move(param));
    }
    const auto findParam = [&](const std::string& name) -> int {
        for (std::size_t i = 0; i < params.size(); ++i)
            if (params[i].name == name)
                return static_cast<int>(i);
        return -1;
    };
    for (const AnimatorLayer& l : c.layers) {
        for (const Layer& other : layers)
            if (other.source->name == l.name)
                fail(fmt::format("layer '{}' is declared twice", l.name));
        Layer layer;
        layer.source = &l;
        for (const AnimatorState& s : l.states) {
            if (s.name.empty())
                fail(fmt::format("a state of layer '{}' has no name", l.name));
            for (const CompiledState& other : layer.states)
                if (other.source->name == s.name)
                    fail(fmt::format("state '{}.{}' is declared twice", l.name, s.name));
            if (!std::isfinite(s.length) || s.length <= 0.0f)
                fail(fmt::format("state '{}.{}' needs a positive clip length", l.name, s.name));
            if (!std::isfinite(s.speed) || s.speed < 0.0f)
                fail(fmt::format("state '{}.{}' has a negative or non-finite speed", l.name, s.name));
            CompiledState cs;
            cs.source = &s;
            // State "Run" in layer "Base" can be found by the hash of "Base.Run" or of "Run"
            // alone.
            cs.fullPathHash = StringToHash(l.name + "." + s.name);
            cs.shortNameHash = StringToHash(s.name);
            for (const AnimationEvent& e : s.events) {
                if (!std::isfinite(e.time) || e.time < 0.0f || e.time > s.length) {
                    fail(fmt::format("event '{}' of state '{}.{}' lies outside its clip", e.functionName,
                                     l.name, s.name));
                }
                cs.events.push_back(&e);
            }
            // FireEvents stops at the first event past its range, so the list must be sorted. The
            // stable sort keeps events with the same time in the order they were written.
            std::stable_sort(
                cs.events.begin(), cs.events.end(),
                [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
            layer.states.push_back(std::move(cs));
        }
        const auto findState = [&](const std::string& name) -> int {
            for (std::size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].source->name == name)
                    return static_cast<int>(i);
            return -1;
        };
        // Without a named default the first state is used. A layer with no states keeps the
        // initial index that Layer gives it.
        if (!l.defaultState.empty()) {
            layer.defaultState = findState(l.defaultState);
            if (layer.defaultState < 0)
                fail(fmt::format("default state '{}.{}' does not exist", l.name, l.defaultState));
        } else if (!layer.states.empty()) {
            layer.defaultState = 0;
        }
        // Transitions from any state are tested before those from a given state, whatever their
        // order in the controller. Written as A to B, any to C, B to A, they end up as any to C, A
        // to B, B to A. Within each group the written order decides which one wins.
        std::vector<CompiledTransition> fromAny;
        std::vector<CompiledTransition> fromState;
        for (const AnimatorTransition& t : l.transitions) {
            CompiledTransition ct;
            ct.from = t.from.empty() ? -1 : findState(t.from);
            if (!t.from.empty() && ct.from < 0)
                fail(fmt::format("transition from unknown state '{}.{}'", l.name, t.from));
            ct.to = findState(t.to);
            if (ct.to < 0)
                fail(fmt::format("transition to unknown state '{}.{}'", l.name, t.to));
            // With neither a condition nor an exit time the transition would be taken on the very
            // next step.
            if (t.conditions.empty() && !t.hasExitTime)
                fail(fmt::format("transition to '{}.{}' needs a condition or an exit time", l.name, t.to));
            if (t.hasExitTime && (!std::isfinite(t.exitTime) || t.exitTime < 0.0f))
                fail(fmt::format("transition to '{}.{}' has a bad exit time", l.name, t.to));
            ct.hasExitTime = t.hasExitTime;
            ct.exitTime = t.exitTime;
            ct.canTransitionToSelf = t.canTransitionToSelf;
            for (const AnimatorCondition& cond : t.conditions) {
                const int p = findParam(cond.parameter);
                if (p < 0)
                    fail(fmt::format("a transition tests unknown parameter '{}'", cond.parameter));
                const AnimatorParameterType type = params[static_cast<std::size_t>(p)].type;
                // Float parameters accept only Greater and Less, since exact equality is reserved
                // for Int. Bool and Trigger accept only If and IfNot.
                bool fits = false;
                switch (cond.mode) {
                    case AnimatorConditionMode::If:
                    case AnimatorConditionMode::IfNot:
                        fits = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                        break;
                    case AnimatorConditionMode::Greater:
                    case AnimatorConditionMode::Less:
                        fits = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
                        break;
                    case AnimatorConditionMode::Equals:
                    case AnimatorConditionMode::NotEqual:
                        fits = type == AnimatorParameterType::Int;
                        break;
                }
                if (!fits)
                    fail(fmt::format("a transition condition cannot test {} parameter '{}'", TypeName(type),
                                     cond.parameter));
                // The condition holds an index, not a pointer, so it stays valid when an animator
                // copies the parameters and layers.
                ct.conditions.push_back(CompiledCondition{cond.mode, p, cond.threshold});
            }
            (ct.from < 0 ? fromAny : fromState).push_back(std::move(ct));
        }
        layer.transitions = std::move(fromAny);
        for (CompiledTransition& ct : fromState)
            layer.transitions.push_back(std::move(ct));
        layers.push_back(std::move(layer));
    }
    return compiled;
}

// Shares one compiled form among the animators that use the same controller. The cache is keyed by
// address and does not keep the controller alive, so the expired check is needed: a new controller
// may be allocated where a dead one used to be, and the old entry would point into freed data.
std::shared_ptr<const Animator::Compiled> Animator::CompiledFor(
    const std::shared_ptr<const AnimatorController>& controller) {
    auto& cache = runtime().Service<detail::AnimatorWorld>().compiledControllers;
    auto it = cache.find(controller.get());
    if (it != cache.end() && !it->second.controller.expired())
        return std::static_pointer_cast<const Compiled>(it->second.compiled);
    std::shared_ptr<const Compiled> compiled = Compile(*controller);  // throws before the cache changes
    // Dead entries are swept only on a miss, when the cache is about to grow anyway.
    std::erase_if(cache, [](const auto& entry) { return entry.second.controller.expired(); });
    cache[controller.get()] = detail::AnimatorWorld::CompiledController{controller, compiled};
    return compiled;
}

// Everything that can fail validation happens on local copies, so a rejected controller leaves the
// animator running the old one. A null controller is accepted and leaves no parameters and no
// layers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    std::vector<Param> params;
    std::vector<Layer> layers;
    if (controller) {
        const std::shared_ptr<const Compiled> compiled = CompiledFor(controller);
        params = compiled->params;
        layers = compiled->layers;
    }
    controller_ = std::move(controller);
    params_ = std::move(params);
    layers_ = std::move(layers);
    // Tells an Advance further up the call stack that its layer and state references are gone.
    ++controllerGeneration_;
    Rebind();
}

// Puts the parameters back to their defaults and each layer back at the start of its default
// state. Event receivers are kept.
void Animator::Rebind() {
    if (controller_) {
        for (std::size_t i = 0; i < params_.size(); ++i) {
            const AnimatorParameter& p = controller_->parameters[i];
            params_[i].f = p.defaultFloat;
            params_[i].i = p.defaultInt;
            params_[i].b = p.defaultBool;
        }
    }
    for (Layer& layer : layers_)
        EnterState(layer, layer.defaultState, 0.0f);
}

// Starts a state at a position counted in clip lengths. For a looping state 2.25 becomes 2 passes
// and a phase of 0.25; a non-looping one keeps 2.25 in phase and so counts as already finished.
void Animator::EnterState(Layer& layer, int state, float normalizedTime) {
    layer.state = state;
    layer.passes = 0;
    layer.phase = normalizedTime;
    if (state >= 0 && layer.states[static_cast<std::size_t>(state)].source->loop && normalizedTime >= 1.0f) {
        const float whole = std::floor(normalizedTime);
        // The cap keeps the conversion to a 64-bit integer in range for huge start positions.
        layer.passes = static_cast<std::int64_t>(std::min(whole, 1e15f));
        layer.phase = normalizedTime - whole;
    }
    // Lets an event exactly at the start position fire on the first step that moves.
    layer.startInclusive = true;
    // Changes even when the same state is entered again, so event firing can notice a restart from
    // inside a handler.
    ++layer.generation;
}

// ---- parameters ----

Animator::Param* Animator::FindParam(std::string_view name, const char* action) {
    for (Param& p : params_)
        if (p.name == name)
            return &p;
    Log::Warning(fmt::format("Animator '{}': {}: parameter '{}' does not exist", this->name(), action, name));
    return nullptr;
}
const Animator::Param* Animator::FindParam(std::string_view name, const char* action) const {
    // The cast lets both versions share one lookup; the non-const version only reads the list and
    // logs.
    return const_cast<Animator*>(this)->FindParam(name, action);
}
Animator::Param* Animator::FindParam(int id, const char* action) {
    // If two names had the same hash, the parameter declared first would be the one found.
    for (Param& p : params_)
        if (p.hash == id)
            return &p;
    Log::Warning(fmt::format("Animator '{}': {}: no parameter has the id {}", this->name(), action, id));
    return nullptr;
}
const Animator::Param* Animator::FindParam(int id, const char* action) const {
    return const_cast<Animator*>(this)->FindParam(id, action);
}

bool Animator::CheckType(const Param& p, AnimatorParameterType expected, const char* action) const {
    if (p.type == expected)
        return true;
    Log::Warning(fmt::format("Animator '{}': {}: parameter '{}' is a {}, not a {}", this->name(), action,
                             p.name, TypeName(p.type), TypeName(expected)));
    return false;
}

void Animator::WriteFloat(Param* p, float value) {
    // A null pointer means the lookup has already logged its warning, so the write is dropped
    // without a second one.
    if (p != nullptr && CheckType(*p, AnimatorParameterType::Float, "SetFloat"))
        p->f = value;
}
void Animator::WriteInt(Param* p, int value) {
    if (p != nullptr && CheckType(*p, AnimatorParameterType::Int, "SetInteger"))
        p->i = value;
}
void Animator::WriteBool(Param* p, bool value) {
    if (p != nullptr && CheckType(*p, AnimatorParameterType::Bool, "SetBool"))
        p->b = value;
}
// A trigger is stored in the same flag as a bool. It stays set until a transition that tests it is
// taken, or until it is reset.
void Animator::WriteTrigger(Param* p, bool value) {
    if (p != nullptr &&
        CheckType(*p, AnimatorParameterType::Trigger, value ? "SetTrigger" : "ResetTrigger")) {
        p->b = value;
    }
}
float Animator::ReadFloat(const Param* p) const {
    // An unknown name or a wrong type reads as 0 after a warning, so callers cannot tell that from
    // a stored 0.
    return p != nullptr && CheckType(*p, AnimatorParameterType::Float, "GetFloat") ? p->f : 0.0f;
}
int Animator::ReadInt(const Param* p) const {
    return p != nullptr && CheckType(*p, AnimatorParameterType::Int, "GetInteger") ? p->i : 0;
}
bool Animator::ReadBool(const Param* p) const {
    if (p == nullptr)
        return false;
    // GetBool may read a trigger, although SetBool refuses to write one.
    if (p->type == AnimatorParameterType::Trigger)
        return p->b;
    return CheckType(*p, AnimatorParameterType::Bool, "GetBool") && p->b;
}

void Animator::SetFloat(std::string_view name, float value) {
    WriteFloat(FindParam(name, "SetFloat"), value);
}
void Animator::SetFloat(int id, float value) {
    WriteFloat(FindParam(id, "SetFloat"), value);
}
float Animator::GetFloat(std::string_view name) const {
    return ReadFloat(FindParam(name, "GetFloat"));
}
float Animator::GetFloat(int id) const {
    return ReadFloat(FindParam(id, "GetFloat"));
}
void Animator::SetInteger(std::string_view name, int value) {
    WriteInt(FindParam(name, "SetInteger"), value);
}
void Animator::SetInteger(int id, int value) {
    WriteInt(FindParam(id, "SetInteger"), value);
}
int Animator::GetInteger(std::string_view name) const {
    return ReadInt(FindParam(name, "GetInteger"));
}
int Animator::GetInteger(int id) const {
    return ReadInt(FindParam(id, "GetInteger"));
}
void Animator::SetBool(std::string_view name, bool value) {
    WriteBool(FindParam(name, "SetBool"), value);
}
void Animator::SetBool(int id, bool value) {
    WriteBool(FindParam(id, "SetBool"), value);
}
bool Animator::GetBool(std::string_view name) const {
    return ReadBool(FindParam(name, "GetBool"));
}
bool Animator::GetBool(int id) const {
    return ReadBool(FindParam(id, "GetBool"));
}
void Animator::SetTrigger(std::string_view name) {
    WriteTrigger(FindParam(name, "SetTrigger"), true);
}
void Animator::SetTrigger(int id) {
    WriteTrigger(FindParam(id, "SetTrigger"), true);
}
void Animator::ResetTrigger(std::string_view name) {
    WriteTrigger(FindParam(name, "ResetTrigger"), false);
}
void Animator::ResetTrigger(int id) {
    WriteTrigger(FindParam(id, "ResetTrigger"), false);
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(params_.begin(), params_.end(), [&](const Param& p) { return p.name == name; });
}

// ---- playback ----

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    return PlayHash(StringToHash(stateName), layer, normalizedTime, stateName);
}

bool Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    // Only the hash is known here, so the empty name makes the warnings print it as a number.
    return PlayHash(stateNameHash, layer, normalizedTime, {});
}

// Layer -1 searches the layers in order and starts only the first match; the other layers play on.
// The state changes at once, without waiting for Advance, and no transition or condition is
// consulted. Returns false after a warning if the layer or the state is not found.
bool Animator::PlayHash(int hash, int layer, float normalizedTime, std::string_view nameForMessage) {
    const std::string label = nameForMessage.empty() ? fmt::format("#{}", hash) : std::string(nameForMessage);
    if (layer < -1 || layer >= layerCount()) {
        Log::Warning(fmt::format("Animator '{}': Play '{}': there is no layer {}", name(), label, layer));
        return false;
    }
    // Negative, NaN and infinite start positions all begin the state at 0.
    const float start = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0f;
    const std::size_t first = layer < 0 ? 0 : static_cast<std::size_t>(layer);
    const std::size_t last = layer < 0 ? layers_.size() : first + 1;
    for (std::size_t li = first; li < last; ++li) {
        Layer& l = layers_[li];
        for (std::size_t si = 0; si < l.states.size(); ++si) {
            const CompiledState& s = l.states[si];
            if (s.fullPathHash == hash || s.shortNameHash == hash) {
                EnterState(l, static_cast<int>(si), start);
                return true;
            }
        }
    }
    Log::Warning(fmt::format("Animator '{}': Play: state '{}' could not be found", name(), label));
    return false;
}

// Unlike Play, this does not accept -1 as a layer and throws for it. A layer without a state gives
// back a default info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        throw std::out_of_range(fmt::format("Animator '{}': there is no layer {}", name(), layer));
    }
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    AnimatorStateInfo info;
    if (l.state < 0)
        return info;
    const CompiledState& s = l.states[static_cast<std::size_t>(l.state)];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    // Whole passes and phase are joined again: 2 passes and a phase of 0.25 read as 2.25. Large
    // pass counts lose some of the fraction in a float.
    info.normalizedTime = static_cast<float>(l.passes) + l.phase;
    info.length = s.source->length;
    info.speed = s.source->speed;
    info.loop = s.source->loop;
    return info;
}

// Speed 0 stops the clip positions, but transitions are still tested on each step.
void Animator::speed(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument("Animator speed must be finite and not negative");
    }
    speed_ = value;
}

// Creates the receiver on first use, so listeners can be attached before a controller with that
// event is set. Receivers belong to the animator and outlast a change of controller.
Event<const AnimationEvent&>& Animator::OnAnimationEvent(std::string_view functionName) {
    auto it = receivers_.find(functionName);
    if (it == receivers_.end())
        it = receivers_.emplace(std::string(functionName), Event<const AnimationEvent&>{}).first;
    return it->second;
}

// ---- stepping ----

bool Animator::ConditionHolds(const CompiledCondition& c) const {
    const Param& p = params_[static_cast<std::size_t>(c.param)];
    // Int values are compared as floats because the threshold is shared by both types. Greater and
    // Less are strict, so a value equal to the threshold meets neither.
    const float value = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return p.b;
        case AnimatorConditionMode::IfNot:
            return !p.b;
        case AnimatorConditionMode::Greater:
            return value > c.threshold;
        case AnimatorConditionMode::Less:
            return value < c.threshold;
        case AnimatorConditionMode::Equals:
            return static_cast<float>(p.i) == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return static_cast<float>(p.i) != c.threshold;
    }
    return false;
}

// Takes the first transition whose tests all pass, at most one per call, and enters its target at
// position 0.
bool Animator::TakeTransition(Layer& layer) {
    const float normalized = static_cast<float>(layer.passes) + layer.phase;
    for (const CompiledTransition& t : layer.transitions) {
        if (t.from < 0) {
            // Without this check a transition from any state would restart its own target on each
            // step for as long as its condition held.
            if (t.to == layer.state && !t.canTransitionToSelf)
                continue;
        } else if (t.from != layer.state) {
            continue;
        }
        // The position counts whole passes, so an exit time of 2.5 on a looping state waits for
        // two full passes and half of the third.
        if (t.hasExitTime && normalized < t.exitTime)
            continue;
        // An empty condition list passes, which is how a transition with only an exit time is
        // taken.
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const CompiledCondition& c) { return ConditionHolds(c); })) {
            continue;
        }
        // Triggers are used up only once the whole transition passes, so a trigger seen by a
        // failed transition stays set for later. Parameters are shared by the layers, so a trigger
        // used here is already off for the layers after this one.
        for (const CompiledCondition& c : t.conditions) {
            Param& p = params_[static_cast<std::size_t>(c.param)];
            if (p.type == AnimatorParameterType::Trigger)
                p.b = false;
        }
        EnterState(layer, t.to, 0.0f);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaSeconds) {
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
        throw std::invalid_argument("Animator::Advance needs a finite, non-negative delta");
    }
    if (advancing_) {
        Log::Warning(
            fmt::format("Animator '{}': Advance from inside its own event handler is ignored", name()));
        return;
    }
    // The flag turns away nested calls from event handlers. Reset clears it on each way out,
    // exceptions included; otherwise one early return would block all later steps.
    advancing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{advancing_};
    // States and events are raw pointers into the controller, so it must outlive this call even if
    // a handler replaces it.
    const std::shared_ptr<const AnimatorController> keep = controller_;  // handlers may swap the controller
    const std::uint64_t generation = controllerGeneration_;
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        // After a swap the remaining indices would refer to the new controller's layers, which
        // start moving with the next Advance.
        if (controllerGeneration_ != generation)
            return;
        AdvanceLayer(li, deltaSeconds);
    }
}

// Tests transitions first, against the position reached by the previous step, and then moves the
// resulting state by the full delta. A state entered here therefore begins to play in the same
// step.
void Animator::AdvanceLayer(std::size_t layerIndex, float deltaSeconds) {
    Layer& layer = layers_[layerIndex];
    if (layer.state < 0)
        return;
    TakeTransition(layer);
    const CompiledState& state = layer.states[static_cast<std::size_t>(layer.state)];
    const AnimatorState& s = *state.source;
    const float scaled = deltaSeconds * speed_;
    const float rate = scaled * s.speed;
    // With no movement startInclusive is left set, so an event at the start position still fires
    // once time moves on.
    if (!(rate > 0.0f))
        return;
    // Position is measured in clip lengths: a delta of 0.5 at animator speed 2 and state speed 1
    // on a 4 second clip moves it by 0.25.
    const float step = rate / s.length;
    const bool inclusive = layer.startInclusive;
    layer.startInclusive = false;
    // Copied before any handler runs. The new position is also stored before events are raised,
    // because a handler may call Play and a later write would overwrite the position it chose.
    const std::uint64_t generation = layer.generation;
    const float before = layer.phase;

    if (!s.loop) {
        const float after = before + step;
        // The phase may grow past 1 on a non-looping state, so exit times above 1 can still be
        // reached after the clip ends.
        layer.phase = after;
        // The exception for a fresh start lets a state entered at or past its end still fire an
        // event placed exactly at the end.
        if (before >= 1.0f && !inclusive)
            return;  // holding the last frame
        const float from = std::min(before, 1.0f) * s.length;
        const float to = std::min(after, 1.0f) * s.length;
        FireEvents(layerIndex, generation, state, from, to, inclusive);
        return;
    }

    // A phase of 0.75 and a step of 2.5 give 3.25: three wraps and a new phase of 0.25. On a 2
    // second clip the events then fire from 1.5 to 2, through two full passes, and from 0 to 0.5.
    const float total = before + step;
    float wraps = std::floor(total);
    float after = total - wraps;
    if (after >= 1.0f) {  // rounding at the top of the range
        after = 0.0f;
        wraps = wraps + 1.0f;
    }
    layer.phase = after;
    layer.passes += static_cast<std::int64_t>(std::min(wraps, 1e15f));
    const float from = before * s.length;
    if (wraps < 1.0f) {
        FireEvents(layerIndex, generation, state, from, after * s.length, inclusive);
        return;
    }
    // False means a handler changed the state or the controller. The rest of the step belongs to a
    // state that is no longer playing, and after a swap the references here no longer point to
    // live data.
    if (!FireEvents(layerIndex, generation, state, from, s.length, inclusive))
        return;
    // The first wrap only finishes the pass already under way, hence the minus one. The cap limits
    // the work of a huge step, while layer.passes above still counts the skipped passes.
    const std::int64_t whole =
        static_cast<std::int64_t>(std::min(wraps - 1.0f, static_cast<float>(kMaxReplayedPasses)));
    // Each new pass includes its start, so an event at time 0 fires once per pass.
    for (std::int64_t k = 0; k < whole; ++k)
        if (!FireEvents(layerIndex, generation, state, 0.0f, s.length, true))
            return;
    FireEvents(layerIndex, generation, state, 0.0f, after * s.length, true);
}

bool Animator::FireEvents(std::size_t layerIndex, std::uint64_t generation, const CompiledState& state,
                          float from, float to, bool fromInclusive) {
    // Raises the events between from and to in time order. The end is included and the start is
    // not, unless asked for: an event at 0.5 fires in the step that ends at 0.5 and not again in
    // the one that starts there. Returns false as soon as the layer's state or the controller has
    // changed.
    const std::uint64_t controllerGeneration = controllerGeneration_;
    for (const AnimationEvent* e : state.events) {
        if (e->time < from || (e->time == from && !fromInclusive))
            continue;
        if (e->time > to)
            break;
        const auto it = receivers_.find(e->functionName);
        if (it != receivers_.end() && it->second.HasListeners()) {
            // A handler that throws is logged and passed over, so the later events and layers of
            // the step still run.
            try {
                it->second.Raise(*e);
            } catch (const std::exception& error) {
                Log::Error(fmt::format("Animator '{}': handler of animation event '{}' failed: {}", name(),
                                       e->functionName, error.what()));
            } catch (...) {
                Log::Error(fmt::format("Animator '{}': handler of animation event '{}' failed", name(),
                                       e->functionName));
            }
        }
        // The controller is compared first because after a swap layers_ may be shorter and the
        // index out of range. Leaving at once also matters for the loop, whose event list went
        // away with the old layers.
        if (controllerGeneration_ != controllerGeneration || layers_[layerIndex].generation != generation)
            return false;
    }
    return true;
}

}  // namespace engine
