#pragma once
// engine::ParticleSystem: a stand-in for a particle effect's playback (what the game needs: play, stop,
// whether it is still playing, and a finish notification), without particles to draw yet.
//
// A run starts with Play: after startDelay the system emits for `duration` seconds (endlessly when it loops);
// the last particles live `startLifetime` seconds more. The system is playing from Play until that last
// particle is gone, then it stops, raises OnStopped once and performs its stop action. Deactivating the
// object ends a run silently. Time passes in the runtime's Animators phase, on scaled time (or real time with
// useUnscaledTime), while the system's object is active and the component enabled.
//
//     auto& burst = effect.AddComponent<engine::ParticleSystem>(0.5f, false, false);  // a 0.5 s effect, not
//     on awake burst.OnStopped().Add([] { ... }); effect.transform().position(hitPoint); burst.Play(); //
//     again: restarts from the beginning
//
// Play, Stop and Pause act on the particle systems of the object's active subtree too (withChildren), as an
// effect is often built from several systems.

#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
// What a system does when a run ends: nothing, deactivate its game object, or destroy it.
enum class ParticleSystemStopAction { None, Disable, Destroy };

class ParticleSystem final : public Component {
public:
    // Non-positive or non-finite durations throw std::invalid_argument (as do the setters below for bad
    // values). A system added to an active object starts at once when it plays on awake; pass false to start
    // it by hand.
    explicit ParticleSystem(float duration = 5.0f, bool loop = false, bool playOnAwake = true);
    ~ParticleSystem() override;

    // ---- settings ----
    float duration() const noexcept { return duration_; }
    void duration(float seconds);  // > 0
    bool loop() const noexcept { return loop_; }
    void loop(bool value) noexcept { loop_ = value; }
    float startDelay() const noexcept { return startDelay_; }
    void startDelay(float seconds);  // >= 0
    float startLifetime() const noexcept { return startLifetime_; }
    void startLifetime(float seconds);  // >= 0
    // Plays when the object becomes active (on by default).
    bool playOnAwake() const noexcept { return playOnAwake_; }
    void playOnAwake(bool value) noexcept { playOnAwake_ = value; }
    bool useUnscaledTime() const noexcept { return useUnscaledTime_; }
    void useUnscaledTime(bool value) noexcept { useUnscaledTime_ = value; }
    ParticleSystemStopAction stopAction() const noexcept { return stopAction_; }
    void stopAction(ParticleSystemStopAction action) noexcept { stopAction_ = action; }

    // ---- playback ----
    // Starts a run from the beginning (a run under way is dropped without raising OnStopped); a paused system
    // resumes instead.
    void Play(bool withChildren = true);
    // Ends emission; the run ends once the last particles are gone (at once with StopEmittingAndClear or with
    // a start lifetime of 0).
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes the run; Play resumes it.
    void Pause(bool withChildren = true);

    bool isPlaying() const noexcept { return state_ == State::Playing; }
    bool isPaused() const noexcept { return state_ == State::Paused; }
    bool isStopped() const noexcept { return state_ == State::Stopped; }
    // Playing (or paused) and still inside its emission time.
    bool isEmitting() const noexcept;
    // Whether the run (of this system, or of any system in the subtree) is under way, paused or not.
    bool IsAlive(bool withChildren = true) const;
    // Seconds of the current run (0 when stopped).
    float time() const noexcept { return time_; }
    // How many runs Play has started.
    int playCount() const noexcept { return playCount_; }

    // Raised once when a run ends (its time ran out, or the particles left after Stop are gone). A handler
    // may Play again; the stop action is then skipped.
    Event<>& OnStopped() noexcept { return onStopped_; }

    // Moves the run on by `deltaSeconds` (>= 0); the Animators phase calls it with the frame's delta.
    void Advance(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    // f on this system, then on the others of the active subtree. Stop's stop handlers and actions may change
    // the hierarchy, so ForSubtree lists the systems first; Play and Pause only set the systems' own state
    // and walk the subtree as it stands (no list is made).
    template <class F>
    void ForSubtree(bool withChildren, F&& f);
    template <class F>
    void ForSubtreeInPlace(bool withChildren, F&& f);
    void PlayOwn();
    void StopOwn(ParticleSystemStopBehavior behavior);
    // Ends the run when its last particle is gone.
    void CheckEnd();
    void EndRun();

    float duration_;
    bool loop_;
    float startDelay_ = 0.0f;
    float startLifetime_ = 0.0f;
    bool playOnAwake_ = true;
    bool useUnscaledTime_ = false;
    ParticleSystemStopAction stopAction_ = ParticleSystemStopAction::None;

    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emissionEnd_ = 0.0f;  // run time at which emission ends (loops: none until stopped)
    bool emissionStopped_ = false;
    int playCount_ = 0;
    Event<> onStopped_;
};

}  // namespace engine
