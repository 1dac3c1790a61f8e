#pragma once
// Optional steps a state may take while it is active; UpdateStateMachine forwards to them.

#include "game/core/state_machines/StateInterfaces.h"

class IUpdateState : public virtual IState {
public:
    virtual void Update() = 0;
};

class IFixedUpdateState : public virtual IExitableState {
public:
    virtual void FixedUpdate() = 0;
};

class ILateUpdateState : public virtual IExitableState {
public:
    virtual void LateUpdate() = 0;
};
