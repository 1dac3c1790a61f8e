/*
 * Owns the game objects and drives them frame by frame. Step advances the clocks, performs queued
 * scene loads, then runs starts, fixed steps, Update, routines, LateUpdate and end-of-frame waits
 * in a fixed order, with the frame hooks in between. Component callbacks go through Invoke, which
 * reports their exceptions and counts the depth that makes Step, LoadScene and Shutdown refuse to
 * nest. Components sit in behaviours_ by index, and destroying one leaves a null hole until the
 * step ends. Destroy requests are queued and carried out late in the frame, after the last Update
 * and routine calls.
 */
#include "engine/core/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "ConstructionScope.h"
#include "RoutineScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// The per-frame calls, as indices of Runtime::callers_ and bits of Runtime::behaviourCalls_.
constexpr int kFixedUpdateCall = 0;
constexpr int kUpdateCall = 1;
constexpr int kLateUpdateCall = 2;
}  // namespace

namespace {
// Live runtimes; the last entry is the current one. A runtime appears again while it steps or shuts down.
std::vector<Runtime*>& Runtimes() {
    static std::vector<Runtime*> runtimes;
    return runtimes;
}

// Parents come before their descendants, so walking the result backwards frees children first.
void CollectPreOrder(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* child : root.children())
        CollectPreOrder(*child, out);
}
}  // namespace

const char* FramePhaseName(FramePhase phase) noexcept {
    switch (phase) {
        case FramePhase::FrameStart:
            return "FrameStart";
        case FramePhase::FixedStep:
            return "FixedStep";
        case FramePhase::AfterUpdate:
            return "AfterUpdate";
        case FramePhase::AfterRoutines:
            return "AfterRoutines";
        case FramePhase::Animators:
            return "Animators";
        case FramePhase::AfterLateUpdate:
            return "AfterLateUpdate";
        case FramePhase::Draw:
            return "Draw";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::FrameEnd:
            return "FrameEnd";
    }
    return "?";
}

// Makes a runtime current for a scope.
class Runtime::CurrentScope {
public:
    explicit CurrentScope(Runtime& runtime) : runtime_(runtime) { Runtimes().push_back(&runtime); }
    ~CurrentScope() {
        // The last entry for this runtime (a runtime created meanwhile may still stand after it).
        auto& all = Runtimes();
        const auto it = std::find(all.rbegin(), all.rend(), &runtime_);
        // A reverse iterator's base is one past its element, so next(it).base() points at the very
        // entry that was found.
        if (it != all.rend())
            all.erase(std::next(it).base());
    }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Runtime& runtime_;
};

// Counts user code on the stack (scene loads and shutdown refuse to run inside it).
class Runtime::CallbackScope {
public:
    explicit CallbackScope(Runtime& runtime) noexcept : runtime_(runtime) { ++runtime_.callbackDepth_; }
    ~CallbackScope() { --runtime_.callbackDepth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    Runtime& runtime_;
};

// Lets nothing out: a callback that throws is reported, and the caller goes on with the next
// component.
template <class F>
void Runtime::Invoke(const char* what, Object* where, F&& f) noexcept {
    CallbackScope scope(*this);
    try {
        f();
    } catch (...) {
        ReportFailure(what, where, std::current_exception());
    }
}

void Runtime::ReportFailure(std::string_view what, const Object* where, std::exception_ptr error) noexcept {
    try {
        std::string message;
        try {
            // An exception_ptr cannot be read directly, so it is rethrown to get at the text.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
            message = "unknown exception";
        }
        if (where != nullptr) {
            Log::Error(fmt::format("Exception in {} of {} on '{}': {}", what, TypeName(typeid(*where)),
                                   where->name(), message));
        } else {
            Log::Error(fmt::format("Exception in {}: {}", what, message));
        }
    } catch (...) {
        // Logging itself failed (out of memory): nothing more can be done.
    }
}

// ---- construction, current runtime ----

Runtime::Runtime() : scheduler_(std::make_unique<detail::RoutineScheduler>(*this)) {
    Runtimes().push_back(this);
}

Runtime::~Runtime() {
    // Shutdown comes first because its callbacks and object destruction still use the scheduler.
    // Only then does the runtime leave the list, with every entry it has there.
    Shutdown();
    scheduler_.reset();
    auto& all = Runtimes();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Runtime& Runtime::Current() {
    Runtime* current = TryCurrent();
    if (current == nullptr)
        throw std::logic_error("no engine runtime exists (create an engine::Runtime first)");
    return *current;
}

Runtime* Runtime::TryCurrent() noexcept {
    auto& all = Runtimes();
    return all.empty() ? nullptr : all.back();
}

// ---- frame loop ----

void Runtime::SetTimeScale(float scale) {
    // Zero is allowed: scaled time then stands still while Update goes on being called.
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw std::invalid_argument(
            fmt::format("the time scale must be finite and not negative (got {})", scale));
    }
    // Only a request; Step copies it to timeScale, so a change made during a frame counts from the
    // next one.
    clock_.requestedTimeScale = scale;
}

void Runtime::SetFixedDeltaTime(float seconds) {
    // Zero must be refused, because the fixed-step loop subtracts this value and would never end.
    if (!std::isfinite(seconds) || !(seconds > 0.0f)) {
        throw std::invalid_argument(fmt::format("the fixed delta time must be positive (got {})", seconds));
    }
    clock_.fixedDeltaTime = seconds;
}

void Runtime::RunFrames(int count, float realDeltaTime) {
    for (int i = 0; i < count; ++i)
        Step(realDeltaTime);
}

void Runtime::Step(float realDeltaTime) {
    if (inStep_)
        throw std::logic_error("Runtime::Step was called from inside a frame step");
    if (callbackDepth_ > 0)
        throw std::logic_error("Runtime::Step was called from inside a callback");
    if (shutDown_)
        throw std::logic_error("Runtime::Step after the runtime was shut down");
    if (!std::isfinite(realDeltaTime) || realDeltaTime < 0.0f) {
        throw std::invalid_argument(
            fmt::format("a frame's real delta must be finite and >= 0 (got {})", realDeltaTime));
    }
    CurrentScope current(*this);
    // Resets inStep_ on every way out, so a step left by an exception does not block the following
    // ones.
    struct StepFlag {
        bool& flag;
        explicit StepFlag(bool& f) : flag(f) { flag = true; }
        ~StepFlag() { flag = false; }
    } stepFlag(inStep_);

    // 1. clocks
    ++clock_.frameCount;
    clock_.timeScale = clock_.requestedTimeScale;
    clock_.unscaledDeltaTime = realDeltaTime;
    // With a real delta of 0.02 and a scale of 0.5, unscaledTime grows by 0.02 and time by 0.01.
    clock_.deltaTime = realDeltaTime * clock_.timeScale;
    clock_.unscaledTime += static_cast<double>(clock_.unscaledDeltaTime);
    clock_.time += static_cast<double>(clock_.deltaTime);

    // 2. scene loads asked for earlier
    if (!pendingLoads_.empty()) {
        // Taken out before the loop, so a load asked for by a scene builder waits for the next
        // frame instead of changing the list being walked.
        std::vector<PendingLoad> loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (const PendingLoad& load : loads)
            PerformSceneLoad(load.scene, load.operation);
    }

    // 3.
    RunHooks(FramePhase::FrameStart);
    RunPendingStarts();

    // 4. fixed steps
    clock_.fixedAccumulator += static_cast<double>(clock_.deltaTime);
    // The remainder carries over: with a fixed delta of 0.02, an accumulator of 0.05 runs two
    // steps and leaves 0.01 for the next frame.
    while (clock_.fixedAccumulator >= static_cast<double>(clock_.fixedDeltaTime)) {
        clock_.fixedAccumulator -= static_cast<double>(clock_.fixedDeltaTime);
        clock_.fixedTime += static_cast<double>(clock_.fixedDeltaTime);
        clock_.inFixedStep = true;
        // Components enabled during the previous fixed step get their Start before their first
        // FixedUpdate.
        RunPendingStarts();
        ForEachBehaviour("FixedUpdate", kFixedUpdateCall, [](Component& c) { c.FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
        clock_.inFixedStep = false;
    }

    // 5.
    RunPendingStarts();
    ForEachBehaviour("Update", kUpdateCall, [](Component& c) { c.Update(); });
    RunHooks(FramePhase::AfterUpdate);

    // 6.
    scheduler_->RunPhase(detail::RoutinePhase::AfterUpdate);

    // 7.
    RunHooks(FramePhase::AfterRoutines);
    RunHooks(FramePhase::Animators);

    // 8.
    ForEachBehaviour("LateUpdate", kLateUpdateCall, [](Component& c) { c.LateUpdate(); });
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Draw);

    // 9.
    endOfFrameFrame_ = clock_.frameCount;
    scheduler_->RunPhase(detail::RoutinePhase::EndOfFrame);
    RunHooks(FramePhase::EndOfFrame);

    // 10.
    ProcessDestroyQueue();

    // 11.
    RunHooks(FramePhase::FrameEnd);

    // Moves components to new indices, so it must come after the step's ForEachBehaviour passes,
    // which walk lists of those indices.
    CompactBehaviours();
    scheduler_->Compact();
}

// Which of the per-frame calls the component's class overrides. With GCC the function a virtual call would
// reach is read from the object (its bound-member-function extension) and compared with Component's empty
// default; elsewhere every call is made.
std::uint8_t Runtime::CallsOf(Component& c) noexcept {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    using Function = void (*)(Component*);
    // The bits follow the call constants: a class overriding only Update gives 2, one overriding
    // Update and LateUpdate gives 6.
    std::uint8_t calls = 0;
    if ((Function)(c.*(&Component::FixedUpdate)) != (Function)(&Component::FixedUpdate))
        calls |= 1u << kFixedUpdateCall;
    if ((Function)(c.*(&Component::Update)) != (Function)(&Component::Update))
        calls |= 1u << kUpdateCall;
    if ((Function)(c.*(&Component::LateUpdate)) != (Function)(&Component::LateUpdate))
        calls |= 1u << kLateUpdateCall;
    return calls;
#pragma GCC diagnostic pop
#else
    (void)c;
    // Binary 111 marks all three calls; a component without an override merely gets calls to the
    // default.
    return 7;
#endif
}

void Runtime::ForEachBehaviour(const char* what, int call, void (*invoke)(Component&)) {
    // Components added meanwhile are appended; they have not started, so they are skipped this time.
    const std::vector<std::size_t>& callers = callers_[call];
    // Goes by index and reads the size each round, because a callback may add components and so
    // make both vectors grow.
    for (std::size_t k = 0; k < callers.size(); ++k) {
        Component* c = behaviours_[callers[k]];
        // Tested right before the call, so a component disabled by an earlier one in the same pass
        // is left out.
        if (c == nullptr || !c->started_ || !c->enabledNotified_)
            continue;
        Invoke(what, c, [&] { invoke(*c); });
    }
}

// Closes the null holes in order, so the survivors keep their relative call order. Entries {A,
// null, B} become {A, B}: B's behaviourIndex_ goes from 2 to 1, and the callers_ lists are rebuilt
// with the new indices.
void Runtime::CompactBehaviours() {
    if (behaviourHoles_ == 0)
        return;
    behaviourHoles_ = 0;
    for (std::vector<std::size_t>& callers : callers_)
        callers.clear();
    std::size_t out = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c == nullptr)
            continue;
        c->behaviourIndex_ = out;
        // out never passes i, so no entry still to be read is overwritten.
        behaviourCalls_[out] = behaviourCalls_[i];
        for (int call = 0; call < 3; ++call)
            if ((behaviourCalls_[out] >> call) & 1u)
                callers_[call].push_back(out);
        behaviours_[out++] = c;
    }
    behaviours_.resize(out);
    behaviourCalls_.resize(out);
}

void Runtime::RunPendingStarts() {
    // Loops until nothing is queued: when a Start enables further components, those are started
    // before this returns.
    while (!pendingStarts_.empty()) {
        std::vector<Handle<Component>> batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (const Handle<Component>& h : batch) {
            Component* c = h.Get();
            if (c == nullptr)
                continue;
            // Cleared even when the start is skipped below; otherwise SyncComponent would not
            // queue this component again.
            c->startQueued_ = false;
            // A component disabled before its start is queued again when it is enabled.
            if (c->started_ || !c->enabledNotified_)
                continue;
            // Set before the call, so that code in Start which disables and enables the component
            // does not queue a second Start.
            c->started_ = true;
            Invoke("Start", c, [c] { c->Start(); });
        }
    }
}

// ---- frame hooks ----

FrameHookToken Runtime::AddFrameHook(FramePhase phase, std::string name, std::function<void()> hook,
                                     int order) {
    if (!hook)
        throw std::invalid_argument("AddFrameHook: the hook is empty");
    auto h = std::make_shared<Hook>();
    h->id = ++nextHookId_;
    h->phase = phase;
    h->name = std::move(name);
    h->fn = std::move(hook);
    h->order = order;
    // Hooks stay sorted by phase, then order, then id. Ids grow with each call, so hooks of equal
    // order run in the order they were added.
    const auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const auto& a, const auto& b) {
        if (a->phase != b->phase)
            return a->phase < b->phase;
        if (a->order != b->order)
            return a->order < b->order;
        return a->id < b->id;
    });
    hooks_.insert(pos, h);
    return FrameHookToken{h->id};
}

bool Runtime::RemoveFrameHook(FrameHookToken token) {
    const auto it =
        std::find_if(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h->id == token.id; });
    if (it == hooks_.end())
        return false;
    (*it)->removed = true;
    // The erase does not reach a snapshot RunHooks has already taken, which still holds the hook;
    // the flag set above makes it skip the call.
    hooks_.erase(it);
    return true;
}

void Runtime::RunHooks(FramePhase phase) {
    // Each nesting depth has its own snapshot, whose room is used again by later calls at that
    // depth.
    if (hookDepth_ == hookSnapshots_.size())
        hookSnapshots_.emplace_back();
    std::vector<std::shared_ptr<Hook>>& snapshot = hookSnapshots_[hookDepth_++];
    struct Release {
        std::vector<std::shared_ptr<Hook>>& snapshot;
        std::size_t& depth;
        ~Release() {
            snapshot.clear();  // lets go of removed hooks; keeps the room
            --depth;
        }
    } release{snapshot, hookDepth_};
    // The copy is made before any hook runs, so one added by a hook of the same phase first runs
    // the next time the phase comes.
    for (const auto& h : hooks_)
        if (h->phase == phase)
            snapshot.push_back(h);
    for (const auto& h : snapshot) {
        if (h->removed)
            continue;
        CallbackScope scope(*this);
        try {
            h->fn();
        } catch (...) {
            ReportFailure(fmt::format("frame hook '{}' ({})", h->name, FramePhaseName(phase)), nullptr,
                          std::current_exception());
        }
    }
}

// ---- world ----

GameObject& Runtime::CreateGameObject(std::string name, Transform* parent) {
    GameObject* parentObject = nullptr;
    if (parent != nullptr) {
        if (&parent->runtime() != this)
            throw std::invalid_argument("CreateGameObject: the parent belongs to another runtime");
        parentObject = &parent->gameObject();
        // The subtree of a dying parent is already listed for freeing; a child added now would not
        // be in that list and would be left with a freed parent.
        if (parentObject->dying_) {
            throw std::logic_error(fmt::format("cannot create a child of '{}' while it is being destroyed",
                                               parentObject->name()));
        }
    }
    // Held by the unique_ptr until it stands in a list, so a push_back that throws does not leak
    // it.
    std::unique_ptr<GameObject> created(new GameObject(*this, std::move(name)));
    GameObject& go = *created;
    if (parentObject != nullptr) {
        parentObject->children_.push_back(&go);
        parentObject->NoteSubtreeChange();
        go.parent_ = parentObject;
        go.activeInHierarchy_ = parentObject->activeInHierarchy_;
    } else {
        roots_.push_back(&go);
    }
    created.release();
    ++objectCount_;
    // A null entry on top switches recording off; EndConstruction relies on this while it wakes
    // components.
    if (!constructionScopes_.empty() && constructionScopes_.back() != nullptr) {
        constructionScopes_.back()->objects.push_back(go.GetHandle());
    }
    return go;
}

void Runtime::RegisterComponent(Component& c) {
    c.behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(&c);
    behaviourCalls_.push_back(CallsOf(c));
    for (int call = 0; call < 3; ++call)
        if ((behaviourCalls_.back() >> call) & 1u)
            callers_[call].push_back(c.behaviourIndex_);
    if (!constructionScopes_.empty() && constructionScopes_.back() != nullptr) {
        // Inside a scope the component is only recorded, and this flag holds back its Awake until
        // EndConstruction. Outside one, SyncComponent may awake and enable it before this returns.
        c.pendingConstruction_ = true;
        constructionScopes_.back()->components.push_back(Handle<Component>(&c));
        return;
    }
    SyncComponent(c);
}

// Brings a component's callbacks in line with its state: Awake once, when its object is first
// found active, then OnEnable or OnDisable when the effective state has changed. enabledNotified_
// remembers what the component was last told, so a repeated call without a change does nothing.
void Runtime::SyncComponent(Component& c) {
    if (c.dying_ || c.pendingConstruction_)
        return;
    GameObject& go = *c.owner_;
    // The object's own Transform gets none of these callbacks.
    if (&c == go.transform_)
        return;
    if (!c.awoken_) {
        if (!go.activeInHierarchy_)
            return;
        c.awoken_ = true;
        Invoke("Awake", &c, [&c] { c.Awake(); });
        if (c.dying_)
            return;
    }
    // Worked out after Awake, which may itself have changed the active or enabled state.
    const bool shouldBeEnabled = go.activeInHierarchy_ && c.enabled_ && !c.dying_ && !go.dying_;
    if (shouldBeEnabled && !c.enabledNotified_) {
        // Set before the call, so a nested SyncComponent caused by OnEnable compares with the new
        // state and does not announce it twice.
        c.enabledNotified_ = true;
        Invoke("OnEnable", &c, [&c] { c.OnEnable(); });
        // OnEnable may have disabled the component again; then no start is queued, and the next
        // enable takes care of it.
        if (c.enabledNotified_ && !c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts_.push_back(Handle<Component>(&c));
        }
    } else if (!shouldBeEnabled && c.enabledNotified_) {
        c.enabledNotified_ = false;
        Invoke("OnDisable", &c, [&c] { c.OnDisable(); });
    }
}

namespace {
// Stops at an object whose effective state stays the same, since nothing below it changes either.
// Turning off a root whose child is already off by its own switch lists the root but neither that
// child nor its descendants.
void CollectActivationChanges(GameObject& go, bool parentActive, std::vector<GameObject*>& changed,
                              void (*set)(GameObject&, bool)) {
    const bool active = go.activeSelf() && parentActive;
    if (active == go.activeInHierarchy())
        return;
    set(go, active);
    changed.push_back(&go);
    for (GameObject* child : go.children())
        CollectActivationChanges(*child, active, changed, set);
}
}  // namespace

namespace {
// One RefreshActivation's part of a list the runtime keeps from call to call, so that pooled objects going in
// and out allocate nothing. A call nested in the enable/disable handlers of another works above the outer
// one's entries (by index: the room may move) and gives its own back when it returns.
class ActivationStack {
public:
    // An outer call with 3 entries begins at 0; one nested in its handlers begins at 3 and cuts
    // the list back to 3 when it leaves.
    explicit ActivationStack(std::vector<GameObject*>& objects) : objects_(objects), begin_(objects.size()) {}
    ~ActivationStack() { objects_.resize(begin_); }
    ActivationStack(const ActivationStack&) = delete;
    ActivationStack& operator=(const ActivationStack&) = delete;
    std::vector<GameObject*>& objects() const noexcept { return objects_; }
    std::size_t begin() const noexcept { return begin_; }
    std::span<GameObject* const> Own() const noexcept {
        return std::span<GameObject* const>(objects_).subspan(begin_);
    }

private:
    std::vector<GameObject*>& objects_;
    std::size_t begin_;
};
}  // namespace

// Switches the flags of the whole subtree first, then stops the routines on objects that went
// inactive, and only then calls handlers through SyncComponent, so the handlers find the tree
// already switched.
void Runtime::RefreshActivation(GameObject& root) {
    const ActivationStack changed(activationChanges_);
    const bool parentActive = root.parent_ == nullptr || root.parent_->activeInHierarchy_;
    CollectActivationChanges(root, parentActive, changed.objects(),
                             [](GameObject& go, bool active) { go.activeInHierarchy_ = active; });
    const std::size_t end = changed.objects().size();
    root.NoteSubtreeChange();
    for (GameObject* go : changed.Own())
        ++go->subtreeChanges_;
    {
        const ActivationStack deactivated(activationStops_);
        for (GameObject* go : changed.Own())
            if (!go->activeInHierarchy_)
                deactivated.objects().push_back(go);
        scheduler_->StopHostedByObjects(deactivated.Own());
    }
    for (std::size_t at = changed.begin(); at < end; ++at) {
        // Read again by index each time, because a handler may cause a nested refresh that makes
        // the vector reallocate.
        GameObject* go = changed.objects()[at];
        for (std::size_t i = 0; i < go->components_.size(); ++i)
            SyncComponent(*go->components_[i]);
    }
}

void Runtime::Reparent(GameObject& child, GameObject* newParent) {
    std::vector<GameObject*>& from = child.parent_ != nullptr ? child.parent_->children_ : roots_;
    from.erase(std::remove(from.begin(), from.end(), &child), from.end());
    // Noted on both sides of the move, once while the old parent is set and once with the new one.
    child.NoteSubtreeChange();
    child.parent_ = newParent;
    child.NoteSubtreeChange();
    (newParent != nullptr ? newParent->children_ : roots_).push_back(&child);
}

void Runtime::RequestDestroy(Object& object) {
    if (auto* t = dynamic_cast<Transform*>(&object)) {
        throw std::logic_error(fmt::format(
            "the Transform of '{}' cannot be destroyed on its own; destroy the game object instead",
            t->name()));
    }
    // One request is enough; further ones would only put more handles to the same object in the
    // queue.
    if (object.destroyRequested_)
        return;
    object.destroyRequested_ = true;
    // Queued as a handle, because the object may be gone when its turn comes, for example freed as
    // the child of an earlier entry.
    destroyQueue_.push_back(Handle<Object>(&object));
}

void Runtime::ProcessDestroyQueue() {
    // Each round handles what the callbacks of the round before asked for, so a chain of requests
    // is worked off in one call, up to 100000 rounds.
    for (int round = 0; !destroyQueue_.empty(); ++round) {
        if (round == 100000) {
            Log::Error("Destroy hooks keep asking for more destruction; the rest waits for the next frame");
            return;
        }
        std::vector<Handle<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Handle<Object>& h : batch) {
            Object* o = h.Get();
            if (o == nullptr)
                continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(*go);
            } else {
                DestroyComponentNow(static_cast<Component&>(*o));
            }
        }
    }
}

// Works in passes over the whole subtree: mark as dying, stop routines, call OnDisable, call
// OnDestroy, then free from the leaves up. Nothing is freed until OnDisable and OnDestroy have run
// across the subtree, so these callbacks can still reach their parents, children and sibling
// components.
void Runtime::DestroyObjectNow(GameObject& root) {
    if (root.dying_)
        return;
    std::vector<GameObject*> subtree;  // the descendants it has now, pre-order
    CollectPreOrder(root, subtree);
    // Marked before any callback runs: from here SyncComponent does nothing for these components,
    // and CreateGameObject refuses to add children below them.
    for (GameObject* go : subtree) {
        go->dying_ = true;
        go->destroyRequested_ = true;
        for (auto& c : go->components_) {
            c->dying_ = true;
            c->destroyRequested_ = true;
        }
    }
    scheduler_->StopHostedByObjects(subtree);
    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (!c->enabledNotified_)
                continue;
            c->enabledNotified_ = false;
            Invoke("OnDisable", c, [c] { c->OnDisable(); });
        }
    }
    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // Components that never awoke, because their object was never active, get no OnDestroy
            // either.
            if (c->awoken_)
                Invoke("OnDestroy", c, [c] { c->OnDestroy(); });
        }
    }
    // Children before parents: each leaves its parent (or the roots), is announced, and is freed.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->components_) {
            try {
                onDestroying_.Raise(*c);
            } catch (...) {
                ReportFailure("destroy notification", c.get(), std::current_exception());
            }
        }
        try {
            onDestroying_.Raise(*go);
        } catch (...) {
            ReportFailure("destroy notification", go, std::current_exception());
        }
        std::vector<GameObject*>& siblings = go->parent_ != nullptr ? go->parent_->children_ : roots_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go), siblings.end());
        if (go->parent_ != nullptr)
            go->parent_->NoteSubtreeChange();
        for (auto& c : go->components_)
            if (c->behaviourIndex_ != Component::kNoIndex) {
                // A null in place of an erase keeps the other indices, and with them callers_,
                // valid until CompactBehaviours.
                behaviours_[c->behaviourIndex_] = nullptr;
                ++behaviourHoles_;
            }
        delete go;
        --objectCount_;
    }
}

// Follows the same order as a whole object does, for one component: routines, OnDisable,
// OnDestroy, notification, then its slot and its memory.
void Runtime::DestroyComponentNow(Component& c) {
    if (c.dying_)
        return;
    c.dying_ = true;
    c.destroyRequested_ = true;
    scheduler_->StopHostedBy(c);
    if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        Invoke("OnDisable", &c, [&c] { c.OnDisable(); });
    }
    if (c.awoken_)
        Invoke("OnDestroy", &c, [&c] { c.OnDestroy(); });
    try {
        onDestroying_.Raise(c);
    } catch (...) {
        ReportFailure("destroy notification", &c, std::current_exception());
    }
    if (c.behaviourIndex_ != Component::kNoIndex) {
        behaviours_[c.behaviourIndex_] = nullptr;
        ++behaviourHoles_;
    }
    GameObject& owner = *c.owner_;
    owner.NoteSubtreeChange();
    auto& list = owner.components_;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Lookups are forgotten before the erase and again after it, since the component's
        // destructor runs in between.
        owner.ForgetComponentLookups();
        list.erase(it);  // frees the component
        owner.ForgetComponentLookups();
    }
}

// ---- construction scopes ----

void Runtime::BeginConstruction(detail::ConstructionScope& scope) {
    constructionScopes_.push_back(&scope);
}

void Runtime::EndConstruction(detail::ConstructionScope& scope, bool succeeded) {
    const auto it = std::find(constructionScopes_.rbegin(), constructionScopes_.rend(), &scope);
    if (it != constructionScopes_.rend())
        constructionScopes_.erase(std::next(it).base());
    if (!succeeded) {
        // Nothing of it is awoken; it all goes at the end of the frame.
        for (const auto& h : scope.objects)
            if (GameObject* go = h.Get())
                RequestDestroy(*go);
        for (const auto& h : scope.components)
            if (Component* c = h.Get())
                RequestDestroy(*c);
        return;
    }
    constructionScopes_.push_back(nullptr);  // components added by these Awakes awake at once
    for (const auto& h : scope.components) {
        if (Component* c = h.Get()) {
            // Lifted one at a time, so a component further down the list stays asleep until its
            // turn, even if an earlier Awake changes the activity of its object.
            c->pendingConstruction_ = false;
            SyncComponent(*c);
        }
    }
    constructionScopes_.pop_back();
}

// ---- templates and scenes ----

Template Runtime::RegisterTemplate(std::string name, Template::Builder builder) {
    // The name is passed as a copy source here, since the next statement moves it into the map. A
    // template already registered under it is replaced there.
    Template t(name, std::move(builder));
    templates_.insert_or_assign(std::move(name), t);
    return t;
}

Template Runtime::FindTemplate(std::string_view name) const {
    const auto it = templates_.find(std::string(name));
    return it == templates_.end() ? Template() : it->second;
}

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    if (!builder)
        throw std::invalid_argument(fmt::format("RegisterScene: the builder of '{}' is empty", name));
    scenes_.insert_or_assign(std::move(name), std::move(builder));
}

bool Runtime::HasScene(std::string_view name) const {
    return scenes_.count(std::string(name)) != 0;
}

void Runtime::RequireSafePoint(const char* what) const {
    if (inStep_ || callbackDepth_ > 0) {
        throw std::logic_error(fmt::format("{} cannot run inside a frame step or a callback", what));
    }
}

void Runtime::LoadScene(std::string_view name) {
    // A load destroys the old roots at once, which would pull objects from under a running frame
    // loop or callback.
    RequireSafePoint("Runtime::LoadScene (use LoadSceneAsync from game code)");
    if (shutDown_)
        throw std::logic_error("LoadScene after the runtime was shut down");
    if (!HasScene(name))
        throw std::invalid_argument(fmt::format("Scene '{}' is not registered", name));
    CurrentScope current(*this);
    auto operation = std::make_shared<AsyncOperation::State>();
    operation->sceneName = std::string(name);
    PerformSceneLoad(operation->sceneName, operation);
}

// Checks the name now but only queues the load; the next Step performs it and looks the scene up
// again then.
AsyncOperation Runtime::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name))
        throw std::invalid_argument(fmt::format("Scene '{}' is not registered", name));
    auto operation = std::make_shared<AsyncOperation::State>();
    operation->sceneName = std::string(name);
    pendingLoads_.push_back(PendingLoad{operation->sceneName, operation});
    return AsyncOperation(operation);
}

void Runtime::PerformSceneLoad(const std::string& name,
                               const std::shared_ptr<AsyncOperation::State>& operation) {
    const auto found = scenes_.find(name);
    if (found == scenes_.end()) {
        Log::Error(fmt::format("Scene '{}' is no longer registered; the load is dropped", name));
        return;
    }
    // Copied, because the builder may register a scene under the same name and so replace the
    // stored one while it runs.
    const SceneBuilder builder = found->second;

    // The roots not kept across loads go with their children.
    std::vector<Handle<GameObject>> oldRoots;
    // Collected as handles first, because DestroyObjectNow takes entries out of roots_ and its
    // callbacks may add others.
    oldRoots.reserve(roots_.size());
    for (GameObject* root : roots_)
        if (!root->keepOnLoad_)
            oldRoots.push_back(root->GetHandle());
    for (const auto& h : oldRoots)
        if (GameObject* go = h.Get())
            DestroyObjectNow(*go);

    activeScene_ = name;
    // What the builder creates is recorded in this scope, so the Awakes wait until the builder has
    // returned.
    detail::ConstructionScope scope;
    BeginConstruction(scope);
    {
        CallbackScope callbacks(*this);
        try {
            builder();
        } catch (...) {
            ReportFailure(fmt::format("the builder of scene '{}'", name), nullptr, std::current_exception());
        }
    }
    // Ends as succeeded even when the builder threw: what it had made up to then is kept and
    // awoken.
    EndConstruction(scope, true);

    // Set before the handlers are called, so that they see a finished load.
    operation->done = true;
    CallbackScope callbacks(*this);
    try {
        operation->completed.Raise(AsyncOperation(operation));
    } catch (...) {
        ReportFailure(fmt::format("a completion handler of the load of scene '{}'", name), nullptr,
                      std::current_exception());
    }
}

// ---- application ----

void Runtime::SetApplicationFocus(bool focus) {
    hasFocus_ = focus;
    CurrentScope current(*this);
    // Goes by index because a handler may add components; those that are enabled by then are
    // reached in the same pass.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c == nullptr || !c->enabledNotified_)
            continue;
        Invoke("OnApplicationFocus", c, [c, focus] { c->OnApplicationFocus(focus); });
    }
}

void Runtime::Shutdown() {
    if (shutDown_)
        return;
    if (inStep_ || callbackDepth_ > 0) {
        Log::Error("Runtime::Shutdown inside a frame step or a callback is refused");
        return;
    }
    CurrentScope current(*this);
    // Set before the callbacks, so that a further Shutdown returns at once.
    shutDown_ = true;
    pendingLoads_.clear();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c == nullptr || !c->enabledNotified_)
            continue;
        Invoke("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
    }
    // Callbacks may create new objects while the old ones go; the next round destroys those. After
    // 64 rounds the remaining objects are freed directly.
    for (int round = 0; round < 64 && (!roots_.empty() || !destroyQueue_.empty()); ++round) {
        std::vector<Handle<GameObject>> roots;
        for (GameObject* root : roots_)
            roots.push_back(root->GetHandle());
        for (const auto& h : roots)
            if (GameObject* go = h.Get())
                DestroyObjectNow(*go);
        ProcessDestroyQueue();
    }
    if (!roots_.empty()) {
        Log::Warning("Objects kept being created while shutting down; the rest is freed without callbacks");
        while (!roots_.empty()) {
            std::vector<GameObject*> subtree;
            CollectPreOrder(*roots_.back(), subtree);
            // The root leaves the list before it is deleted, and the reverse walk below frees
            // children before their parents.
            roots_.pop_back();
            for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
                delete *it;
                --objectCount_;
            }
        }
    }
    destroyQueue_.clear();
    pendingStarts_.clear();
    behaviours_.clear();
    behaviourCalls_.clear();
    for (std::vector<std::size_t>& callers : callers_)
        callers.clear();
    behaviourHoles_ = 0;
    scheduler_->StopAll();
    hooks_.clear();
    while (!services_.empty())
        services_.pop_back();  // newest first
    onDestroying_.Clear();
}

// ---- helpers of other units ----

namespace detail {
namespace {
bool VisitTree(GameObject& go, bool includeInactive, const std::function<bool(GameObject&)>& visitor) {
    // An inactive object makes its whole subtree inactive, so nothing below it needs a visit when
    // inactive ones are not wanted.
    if (!includeInactive && !go.activeInHierarchy())
        return false;
    // True from the visitor ends the whole search: each level passes it up, and VisitObjects then
    // skips the remaining roots.
    if (visitor(go))
        return true;
    // By index: the visitor may add children.
    for (std::size_t i = 0; i < go.children().size(); ++i) {
        if (VisitTree(*go.children()[i], includeInactive, visitor))
            return true;
    }
    return false;
}
}  // namespace

void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visitor) {
    Runtime& runtime = Runtime::Current();
    const auto& roots = runtime.RootObjects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (VisitTree(*roots[i], includeInactive, visitor))
            return;
    }
}
}  // namespace detail

}  // namespace engine
