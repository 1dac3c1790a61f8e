#pragma once
// The contract of a state machine: enter a state by its type, with or without a payload.
//
// The two Enter forms are member templates of StateMachine (a template cannot be virtual); this base names
// the role so that code can hold "some state machine" without knowing its concrete type.

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
};
