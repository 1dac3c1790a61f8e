/*
 * Forwards the update calls to the active state if it implements the matching interface. A
 * dynamic_cast of null gives null, so having no active state is harmless too.
 */
#include "game/core/state_machines/UpdateStateMachine.h"

void UpdateStateMachine::UpdateState() {
    if (auto* state = dynamic_cast<IUpdateState*>(_activeState))
        state->Update();
}

void UpdateStateMachine::FixedUpdateState() {
    if (auto* state = dynamic_cast<IFixedUpdateState*>(_activeState))
        state->FixedUpdate();
}

void UpdateStateMachine::LateUpdateState() {
    if (auto* state = dynamic_cast<ILateUpdateState*>(_activeState))
        state->LateUpdate();
}
