#pragma once
// A StateMachine that forwards the frame, physics and late steps to the active state when it takes them.

#include "game/core/state_machines/StateMachine.h"
#include "game/core/state_machines/UpdatableInterfaces.h"

class UpdateStateMachine : public StateMachine {
public:
    // The active state's Update when it is an IUpdateState; otherwise nothing.
    virtual void UpdateState();
    // The active state's FixedUpdate when it is an IFixedUpdateState; otherwise nothing.
    virtual void FixedUpdateState();
    // The active state's LateUpdate when it is an ILateUpdateState; otherwise nothing.
    virtual void LateUpdateState();

    // The active state; nullptr before the first Enter.
    IExitableState* GetActiveState() const noexcept { return _activeState; }
};
