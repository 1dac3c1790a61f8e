#pragma once
// The interfaces every state of a StateMachine implements. A state is always exitable; it is entered either
// without data (IState) or with a payload (IPayloadState). The per-frame steps live in UpdatableInterfaces.h.
//
// The bases are virtual so that a state implementing several of these interfaces has one IExitableState.

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadState : public virtual IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};
