#pragma once
// A machine of states keyed by their type. The concrete machine fills the table in its constructor; the
// table never changes afterwards. Entering a state first exits the active one, then makes the new state
// active, then calls its Enter, so a state may enter another state from inside its own Enter.

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "game/core/state_machines/IStateMachine.h"
#include "game/core/state_machines/StateInterfaces.h"

class StateMachine : public IStateMachine {
public:
    using StateTable = std::unordered_map<std::type_index, std::unique_ptr<IExitableState>>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine() override = default;

    // Exits the active state, makes the state registered under TState active and enters it.
    template <class TState>
    requires std::derived_from<TState, IState>
    void Enter() {
        TState* state = ChangeState<TState>();
        static_cast<IState*>(state)->Enter();
    }

    // The same, handing the payload to the new state's Enter.
    template <class TState, class TPayload>
    requires std::derived_from<TState, IPayloadState<TPayload>>
    void Enter(TPayload payload) {
        TState* state = ChangeState<TState>();
        static_cast<IPayloadState<TPayload>*>(state)->Enter(std::move(payload));
    }

    // Exits the active state (when there is one), then looks TState up and makes it the active state.
    // Throws std::out_of_range when TState is not in the table (the exit has then already happened).
    template <class TState>
    TState* ChangeState() {
        if (_activeState != nullptr)
            _activeState->Exit();
        TState* state = GetState<TState>();
        if (state == nullptr)
            ThrowNotOfType(typeid(TState));
        _activeState = state;
        return state;
    }

    // The state registered under TState, or nullptr when that entry is not a TState. Throws
    // std::out_of_range when nothing is registered under TState.
    template <class TState>
    TState* GetState() const {
        return dynamic_cast<TState*>(Find(typeid(TState)));
    }

protected:
    // Registers `state` under the type TState; used by the concrete machine's constructor. Throws
    // std::invalid_argument when TState already has a state.
    template <class TState, class TImpl>
    requires std::derived_from<TImpl, TState> && std::derived_from<TImpl, IExitableState> TImpl& AddState(
        std::unique_ptr<TImpl> state) {
        TImpl& ref = *state;
        Insert(typeid(TState), std::unique_ptr<IExitableState>(std::move(state)));
        return ref;
    }

    const StateTable& States() const noexcept { return _states; }

    StateTable _states;
    IExitableState* _activeState = nullptr;

private:
    IExitableState* Find(std::type_index type) const;
    void Insert(std::type_index type, std::unique_ptr<IExitableState> state);
    [[noreturn]] static void ThrowNotOfType(std::type_index type);
};
