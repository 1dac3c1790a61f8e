/*
 * Keeps the table of states by type: Insert takes ownership of one state per type, and Find lends
 * out a raw pointer to it. Since null states are refused on entry and unknown types throw, Find
 * never returns null.
 */
#include "game/core/state_machines/StateMachine.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

IExitableState* StateMachine::Find(std::type_index type) const {
    const auto it = _states.find(type);
    if (it == _states.end()) {
        throw std::out_of_range("StateMachine: no state is registered under " + engine::TypeName(type));
    }
    return it->second.get();
}

void StateMachine::Insert(std::type_index type, std::unique_ptr<IExitableState> state) {
    if (!state)
        throw std::invalid_argument("StateMachine: null state for " + engine::TypeName(type));
    const auto [it, inserted] = _states.try_emplace(type, std::move(state));
    // The state registered first stays in the table; the refused one is destroyed as the exception
    // leaves.
    if (!inserted) {
        throw std::invalid_argument("StateMachine: a state is already registered under " +
                                    engine::TypeName(type));
    }
}

void StateMachine::ThrowNotOfType(std::type_index type) {
    throw std::logic_error("StateMachine: the state registered under " + engine::TypeName(type) +
                           " is not of that type");
}
