/*
 * Builds animator controller data in two ways: through calls in code, and from JSON. The Add
 * methods append an element to their owner's list and return a reference to it, while AddEvent and
 * When return the object they were called on so that several can be chained. The from_json
 * overloads are found by nlohmann through the argument type, so reading a controller descends
 * through parameters and layers to states, transitions, events and conditions. Names that link a
 * transition to its states or a condition to its parameter are stored as plain strings.
 */
#include "engine/world/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace engine {

AnimatorState& AnimatorState::AddEvent(std::string functionName, float time) {
    AnimationEvent e;
    e.functionName = std::move(functionName);
    e.time = time;
    events.push_back(std::move(e));
    return *this;
}

AnimatorTransition& AnimatorTransition::When(AnimatorConditionMode mode, std::string parameter,
                                             float threshold) {
    conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
    return *this;
}

// The reference is to the stored element, not to the local s, so changes made through it land in
// the layer. Finish with it before adding another state, because a vector moves its elements when
// it grows.
AnimatorState& AnimatorLayer::AddState(std::string stateName, float length, float speed) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.speed = speed;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
    AnimatorLayer l;
    l.name = std::move(layerName);
    layers.push_back(std::move(l));
    return layers.back();
}

// ---- JSON ----

namespace {

// Matching is exact and case-sensitive: "float" throws instead of falling back to a default type.
AnimatorParameterType ParameterTypeFromName(const std::string& name) {
    if (name == "Float")
        return AnimatorParameterType::Float;
    if (name == "Int")
        return AnimatorParameterType::Int;
    if (name == "Bool")
        return AnimatorParameterType::Bool;
    if (name == "Trigger")
        return AnimatorParameterType::Trigger;
    throw std::invalid_argument("unknown animator parameter type \"" + name + "\"");
}

AnimatorConditionMode ConditionModeFromName(const std::string& name) {
    if (name == "If")
        return AnimatorConditionMode::If;
    if (name == "IfNot")
        return AnimatorConditionMode::IfNot;
    if (name == "Greater")
        return AnimatorConditionMode::Greater;
    if (name == "Less")
        return AnimatorConditionMode::Less;
    if (name == "Equals")
        return AnimatorConditionMode::Equals;
    if (name == "NotEqual")
        return AnimatorConditionMode::NotEqual;
    throw std::invalid_argument("unknown animator condition mode \"" + name + "\"");
}

// Leaves out untouched when the key is missing or null, so the default put there by the caller's
// reset survives. A value that is present but cannot be converted still throws from get_to.
template <class T>
void Optional(const nlohmann::json& j, const char* key, T& out) {
    const auto it = j.find(key);
    if (it != j.end() && !it->is_null())
        it->get_to(out);
}

}  // namespace

void from_json(const nlohmann::json& j, AnimationEvent& e) {
    // The reset matters when e is reused: without it, optional keys absent from the JSON would
    // keep the previous object's values.
    e = AnimationEvent{};
    j.at("function").get_to(e.functionName);
    j.at("time").get_to(e.time);
    Optional(j, "floatParameter", e.floatParameter);
    Optional(j, "intParameter", e.intParameter);
    Optional(j, "stringParameter", e.stringParameter);
}

void from_json(const nlohmann::json& j, AnimatorParameter& p) {
    p = AnimatorParameter{};
    j.at("name").get_to(p.name);
    // Read as text and mapped by hand, so an unknown type name ends the load with
    // invalid_argument.
    p.type = ParameterTypeFromName(j.at("type").get<std::string>());
    Optional(j, "defaultFloat", p.defaultFloat);
    Optional(j, "defaultInt", p.defaultInt);
    Optional(j, "defaultBool", p.defaultBool);
}

void from_json(const nlohmann::json& j, AnimatorState& s) {
    s = AnimatorState{};
    j.at("name").get_to(s.name);
    Optional(j, "length", s.length);
    Optional(j, "speed", s.speed);
    Optional(j, "loop", s.loop);
    // The list conversion calls the AnimationEvent overload above for each element, so one event
    // without "function" or "time" fails the whole state.
    Optional(j, "events", s.events);
}

void from_json(const nlohmann::json& j, AnimatorCondition& c) {
    c = AnimatorCondition{};
    c.mode = ConditionModeFromName(j.at("mode").get<std::string>());
    j.at("parameter").get_to(c.parameter);
    Optional(j, "threshold", c.threshold);
}

void from_json(const nlohmann::json& j, AnimatorTransition& t) {
    t = AnimatorTransition{};
    // Only "to" is mandatory here; a transition without "from" keeps the member's default source.
    Optional(j, "from", t.from);
    j.at("to").get_to(t.to);
    Optional(j, "conditions", t.conditions);
    Optional(j, "hasExitTime", t.hasExitTime);
    Optional(j, "exitTime", t.exitTime);
    Optional(j, "canTransitionToSelf", t.canTransitionToSelf);
}

void from_json(const nlohmann::json& j, AnimatorLayer& l) {
    l = AnimatorLayer{};
    Optional(j, "name", l.name);
    Optional(j, "states", l.states);
    Optional(j, "defaultState", l.defaultState);
    Optional(j, "transitions", l.transitions);
}

// All keys are optional, so an empty object gives a default controller. An exception from a nested
// element passes through and leaves c reset and partly filled.
void from_json(const nlohmann::json& j, AnimatorController& c) {
    c = AnimatorController{};
    Optional(j, "name", c.name);
    Optional(j, "parameters", c.parameters);
    Optional(j, "layers", c.layers);
}

}  // namespace engine
