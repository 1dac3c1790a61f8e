/*
 * Keeps the playback clock of a particle effect: whether it is playing, paused or stopped, how far
 * the run has come and when it ends. Play, Stop and Pause spread over the system and, on request,
 * its children. Advance moves the clock of a playing system, CheckEnd compares it with the
 * computed end, and EndRun resets the state, tells the listeners and carries out the stop action.
 * Time is counted from the start of the run and includes the start delay.
 */
#include "engine/world/ParticleSystem.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "AnimatorWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

float CheckedSeconds(float seconds, bool allowZero, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0f || (!allowZero && seconds == 0.0f)) {
        throw std::invalid_argument(
            std::string("ParticleSystem ") + what +
            (allowZero ? " must be finite and not negative" : " must be finite and positive"));
    }
    return seconds;
}

}  // namespace

ParticleSystem::ParticleSystem(float duration, bool loop, bool playOnAwake)
    : duration_(CheckedSeconds(duration, false, "duration")), loop_(loop), playOnAwake_(playOnAwake) {
    runtime().Service<detail::AnimatorWorld>().particles.Add(this);
}

ParticleSystem::~ParticleSystem() {
    if (auto* world = runtime().FindService<detail::AnimatorWorld>())
        world->particles.Remove(this);
}

void ParticleSystem::duration(float seconds) {
    duration_ = CheckedSeconds(seconds, false, "duration");
}
void ParticleSystem::startDelay(float seconds) {
    startDelay_ = CheckedSeconds(seconds, true, "start delay");
}
void ParticleSystem::startLifetime(float seconds) {
    startLifetime_ = CheckedSeconds(seconds, true, "start lifetime");
}

template <class F>
void ParticleSystem::ForSubtree(bool withChildren, F&& f) {
    // This system is handled before the children are looked up, so whatever f changes here already
    // affects which children are found.
    f(*this);
    if (!withChildren)
        return;
    // Stop uses this form because ending a run can call listeners and deactivate or destroy
    // objects, which an in-place walk would be exposed to.
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(false))
        if (p != this)
            f(*p);
}

template <class F>
void ParticleSystem::ForSubtreeInPlace(bool withChildren, F&& f) {
    // Walks the hierarchy directly, so f should leave it unchanged. Play and Pause meet this, as
    // they only write fields of each system.
    f(*this);
    if (!withChildren)
        return;
    gameObject().ForEachComponentInChildren<ParticleSystem>(false, [this, &f](ParticleSystem& p) {
        if (&p != this)
            f(p);
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForSubtreeInPlace(withChildren, [](ParticleSystem& p) { p.PlayOwn(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSubtree(withChildren, [behavior](ParticleSystem& p) { p.StopOwn(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSubtreeInPlace(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing)
            p.state_ = State::Paused;
    });
}

// A paused run resumes where it stood and keeps its run number. From any other state, playing
// included, the clock restarts at zero and a new run is counted.
void ParticleSystem::PlayOwn() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    state_ = State::Playing;
    time_ = 0.0f;
    emissionStopped_ = false;
    emissionEnd_ = 0.0f;
    ++playCount_;
}

// Stopping with the emit-only behavior lets the run live on until the last particles' lifetime has
// passed.
void ParticleSystem::StopOwn(ParticleSystemStopBehavior behavior) {
    if (state_ == State::Stopped)
        return;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || time_ < startDelay_) {
        EndRun();  // cleared, or stopped before anything was emitted
        return;
    }
    if (!emissionStopped_) {
        emissionStopped_ = true;
        const float naturalEnd = startDelay_ + duration_;
        // Emission that ended by itself keeps its natural end, so a late Stop does not prolong the
        // run. With delay 1 and duration 5, Stop at time 3 records 3, while Stop at time 7 records
        // 6. A looping system has no natural end and takes the current time.
        emissionEnd_ = loop_ || time_ < naturalEnd ? time_ : naturalEnd;
    }
    // The lifetime may already have run out, or be zero, and then the run ends within this call
    // instead of at the next Advance.
    CheckEnd();
}

// Emission covers the start of the delay's end up to, but not including, the end of the duration:
// with delay 1 and duration 5, time 1 emits and time 6 does not. A paused system in that span
// still reports true.
bool ParticleSystem::isEmitting() const noexcept {
    if (state_ == State::Stopped || emissionStopped_ || time_ < startDelay_)
        return false;
    return loop_ || time_ < startDelay_ + duration_;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ != State::Stopped)
        return true;
    if (!withChildren)
        return false;
    bool alive = false;
    gameObject().ForEachComponentInChildren<ParticleSystem>(false, [this, &alive](const ParticleSystem& p) {
        alive = alive || (&p != this && p.state_ != State::Stopped);
    });
    return alive;
}

void ParticleSystem::Advance(float deltaSeconds) {
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
        throw std::invalid_argument("ParticleSystem::Advance needs a finite, non-negative delta");
    }
    if (state_ != State::Playing)
        return;
    time_ += deltaSeconds;
    CheckEnd();
}

void ParticleSystem::CheckEnd() {
    // Infinity stands for a loop that nobody has stopped, since no finite time reaches it. A
    // single run with delay 1, duration 5 and lifetime 2 ends at 8.
    float end = std::numeric_limits<float>::infinity();
    if (emissionStopped_) {
        end = emissionEnd_ + startLifetime_;
    } else if (!loop_) {
        end = (startDelay_ + duration_) + startLifetime_;
    }
    if (time_ >= end)
        EndRun();
}

void ParticleSystem::EndRun() {
    // The state is reset before listeners are raised, so a listener sees a stopped system and may
    // call Play on it.
    state_ = State::Stopped;
    time_ = 0.0f;
    emissionStopped_ = false;
    const int run = playCount_;
    if (onStopped_.HasListeners())
        onStopped_.Raise();
    // The run number catches a handler that played the system and stopped it again: the state
    // alone would read Stopped, and this older run would still apply its stop action.
    if (state_ != State::Stopped || playCount_ != run)
        return;  // a handler started another run
    switch (stopAction_) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(gameObject());
            break;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_)
        PlayOwn();
}

// Ends the run silently: unlike EndRun, it raises no event and applies no stop action.
void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    time_ = 0.0f;
    emissionStopped_ = false;
}

}  // namespace engine
