/*
 * Checks a state machine through small states that write the calls they receive into a shared
 * journal, so the order of calls becomes a plain list to compare. The test machine fills its table
 * in its constructor; Enter then exits the active state, makes the new one active and runs its
 * Enter, while the step calls reach a state through whichever update interfaces it implements.
 * Tests clear the journal after their setup calls when just the later ones matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/state_machines/UpdateStateMachine.h"

namespace {

using Journal = std::vector<std::string>;

// Virtual inheritance is what lets this Exit serve a state interface inherited beside it:
// PlainState has one shared IExitableState base, so it is concrete without an Exit of its own.
class Recording : public virtual IExitableState {
public:
    Recording(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Exit() override { Write("Exit"); }

protected:
    void Write(const std::string& what) { journal_.push_back(name_ + "." + what); }

private:
    // Held by reference, so the journal must outlive the states; the tests declare it before the
    // machine, which is therefore destroyed first.
    Journal& journal_;
    std::string name_;
};

class PlainState : public Recording, public IState {
public:
    explicit PlainState(Journal& j) : Recording(j, "Plain") {}
    void Enter() override { Write("Enter"); }
};

// Takes every step, like the gameplay state.
class BusyState : public Recording, public IUpdateState, public IFixedUpdateState, public ILateUpdateState {
public:
    explicit BusyState(Journal& j) : Recording(j, "Busy") {}
    void Enter() override { Write("Enter"); }
    void Update() override { Write("Update"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void LateUpdate() override { Write("LateUpdate"); }
};

class PayloadState : public Recording, public IPayloadState<std::string> {
public:
    explicit PayloadState(Journal& j) : Recording(j, "Payload") {}
    void Enter(std::string payload) override { Write("Enter(" + payload + ")"); }
};

class NeverRegistered : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

class TestMachine;

// Enters another state from inside its own Enter, like the bootstrap state.
class ForwardingState : public Recording, public IState {
public:
    ForwardingState(Journal& j, TestMachine& machine) : Recording(j, "Forwarding"), machine_(machine) {}
    void Enter() override;
    // Taken from the machine at the start of Enter; stays null until this state has been entered.
    IExitableState* activeDuringEnter = nullptr;

private:
    TestMachine& machine_;
};

class TestMachine : public UpdateStateMachine {
public:
    explicit TestMachine(Journal& j) {
        AddState<PlainState>(std::make_unique<PlainState>(j));
        AddState<BusyState>(std::make_unique<BusyState>(j));
        AddState<PayloadState>(std::make_unique<PayloadState>(j));
        // The machine is still under construction here; the state just stores the reference and
        // first uses it in its Enter, after the constructor has finished.
        AddState<ForwardingState>(std::make_unique<ForwardingState>(j, *this));
    }
    // Offers a second object for a type the constructor has already added, to provoke the refusal
    // of duplicates.
    void AddPlainAgain(Journal& j) { AddState<PlainState>(std::make_unique<PlainState>(j)); }
    std::size_t Count() const { return States().size(); }
};

void ForwardingState::Enter() {
    Write("Enter begins");
    activeDuringEnter = machine_.GetActiveState();
    // This nested call exits the present state and enters the plain one before it returns, so
    // "Forwarding.Exit" lands between the two entries written here and the plain state stays
    // active afterwards.
    machine_.Enter<PlainState>();
    Write("Enter ends");
}

TEST(ShellStateMachine, EnteringExitsTheActiveStateFirstAndTheFirstEnterFindsNone) {
    Journal journal;
    TestMachine machine(journal);
    EXPECT_EQ(machine.GetActiveState(), nullptr);

    machine.Enter<PlainState>();
    machine.Enter<BusyState>();
    machine.Enter<PayloadState>(std::string("Game"));
    machine.Enter<BusyState>();

    EXPECT_EQ(journal, (Journal{"Plain.Enter", "Plain.Exit", "Busy.Enter", "Busy.Exit", "Payload.Enter(Game)",
                                "Payload.Exit", "Busy.Enter"}));
    EXPECT_EQ(machine.GetActiveState(), machine.GetState<BusyState>());
}

TEST(ShellStateMachine, AStateMayEnterAnotherFromInsideItsOwnEnter) {
    Journal journal;
    TestMachine machine(journal);
    machine.Enter<BusyState>();
    journal.clear();

    machine.Enter<ForwardingState>();

    EXPECT_EQ(journal, (Journal{"Busy.Exit", "Forwarding.Enter begins", "Forwarding.Exit", "Plain.Enter",
                                "Forwarding.Enter ends"}));
    // The new state is already active while its Enter runs.
    EXPECT_EQ(machine.GetState<ForwardingState>()->activeDuringEnter, machine.GetState<ForwardingState>());
    EXPECT_EQ(machine.GetActiveState(), machine.GetState<PlainState>());
}

TEST(ShellStateMachine, UnknownStateFailsAfterTheActiveStateHasExited) {
    Journal journal;
    TestMachine machine(journal);
    machine.Enter<PlainState>();
    journal.clear();

    // The active state is exited before the target is looked up, so the failed Enter still leaves
    // "Plain.Exit" in the journal; GetState throws without adding anything.
    EXPECT_THROW(machine.Enter<NeverRegistered>(), std::out_of_range);
    EXPECT_THROW(machine.GetState<NeverRegistered>(), std::out_of_range);
    EXPECT_EQ(journal, (Journal{"Plain.Exit"}));
}

TEST(ShellStateMachine, TableHoldsEachTypeOnce) {
    Journal journal;
    TestMachine machine(journal);
    EXPECT_EQ(machine.Count(), 4u);
    EXPECT_THROW(machine.AddPlainAgain(journal), std::invalid_argument);
    EXPECT_EQ(machine.Count(), 4u);
    // GetState gives the typed object, and only as a type it has.
    EXPECT_NE(machine.GetState<BusyState>(), nullptr);
}

TEST(ShellStateMachine, StepsGoOnlyToAnActiveStateThatTakesThem) {
    Journal journal;
    TestMachine machine(journal);

    // Before any state: nothing happens.
    machine.UpdateState();
    machine.FixedUpdateState();
    machine.LateUpdateState();
    EXPECT_TRUE(journal.empty());

    // This state implements none of the update interfaces, so being active isn't enough for a step
    // to arrive.
    machine.Enter<PayloadState>(std::string("x"));
    journal.clear();
    machine.UpdateState();
    machine.FixedUpdateState();
    machine.LateUpdateState();
    EXPECT_TRUE(journal.empty());

    machine.Enter<BusyState>();
    journal.clear();
    machine.UpdateState();
    machine.FixedUpdateState();
    machine.LateUpdateState();
    EXPECT_EQ(journal, (Journal{"Busy.Update", "Busy.FixedUpdate", "Busy.LateUpdate"}));
}

}  // namespace
