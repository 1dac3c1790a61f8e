#pragma once
// engine::Runtime: owns one world (game objects, components, routines, services) and steps it frame by frame.
//
// There is one current runtime: the one created last that still lives (a runtime is also current while it
// steps or shuts down). Game code reaches it through the free functions (GameObject::Create, Instantiate,
// Destroy, FindFirstObjectOfType, SceneManager, Time). Tests create their own and drive it with a manual
// clock:
//
//     engine::Runtime runtime;
//     runtime.RegisterScene("Main", [] { engine::GameObject::Create("Player").AddComponent<Player>(); });
//     runtime.LoadScene("Main");
//     runtime.Step(1.0f / 60.0f);      // one frame with a real delta of 1/60 s
//
// One frame step, in order:
//   1. clocks advance (frame count, real and scaled delta; a time scale set earlier takes effect);
//   2. pending asynchronous scene loads;
//   3. FramePhase::FrameStart hooks; Start of newly enabled components;
//   4. fixed steps: while the accumulated scaled time holds a fixed delta (0.02 s): Start of new components,
//      FixedUpdate, FramePhase::FixedStep hooks;
//   5. Start of new components, Update, FramePhase::AfterUpdate hooks;
//   6. routines (frame, timed and condition waits);
//   7. FramePhase::AfterRoutines hooks (tweens), FramePhase::Animators hooks;
//   8. LateUpdate, FramePhase::AfterLateUpdate hooks, FramePhase::Draw hooks;
//   9. end-of-frame waits, FramePhase::EndOfFrame hooks;
//  10. deferred destruction (Destroy requests of this frame, including those made while destroying);
//  11. FramePhase::FrameEnd hooks.
// Components run in the order they were added; hooks in (order, registration) order. An exception escaping
// any callback, hook, routine step or engine-raised event handler is logged with engine::Log::Error and ends
// only that call.
//
// What lasts longer than one world (the data folder, the preferences, the random source, the content folder
// and the game's service container) belongs to the engine::Session the runtime runs in (Session.h): make the
// session first and end the runtime before it.
//
// Services (tweens, animators, physics, camera, ...) live in the runtime: Service<T>() creates one instance
// of T on first use (constructed with the Runtime& when T accepts it), destroyed with the runtime after the
// world, in reverse order of creation. They join the frame with AddFrameHook and learn about destroyed
// objects from OnDestroying() (or keep Handles / Lifetime() pointers of their targets).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace engine {

class Component;
class GameObject;
class Transform;

namespace detail {
class RoutineScheduler;
struct ConstructionScope;
}  // namespace detail

// Where a frame hook runs within a frame step (see the frame order above).
enum class FramePhase {
    FrameStart,
    FixedStep,
    AfterUpdate,
    AfterRoutines,
    Animators,
    AfterLateUpdate,
    Draw,
    EndOfFrame,
    FrameEnd,
};
const char* FramePhaseName(FramePhase phase) noexcept;

struct FrameHookToken {
    std::uint64_t id = 0;
    explicit operator bool() const noexcept { return id != 0; }
    friend bool operator==(FrameHookToken a, FrameHookToken b) noexcept { return a.id == b.id; }
};

// The runtime's clocks (read through engine::Time).
struct FrameClock {
    int frameCount = 0;
    float deltaTime = 0.0f;          // scaled delta of the current frame
    float unscaledDeltaTime = 0.0f;  // real delta of the current frame
    double time = 0.0;               // scaled seconds up to the current frame
    double unscaledTime = 0.0;       // real seconds up to the current frame
    double fixedTime = 0.0;          // scaled seconds of the fixed steps taken
    double fixedAccumulator = 0.0;   // scaled time not yet taken by fixed steps
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;           // in force for the current frame
    float requestedTimeScale = 1.0f;  // last value set; in force from the next frame
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

using SceneBuilder = std::function<void()>;

class Runtime {
public:
    Runtime();
    // Shuts down (see Shutdown) if that has not happened yet.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; throws std::logic_error when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent() noexcept;

    // ---- frame loop ----
    // One frame step with a real delta (>= 0, finite; else std::invalid_argument). Throws std::logic_error
    // when called from inside a frame step or after shutdown.
    void Step(float realDeltaTime);
    void RunFrames(int count, float realDeltaTime);
    bool IsInFrame() const noexcept { return inStep_; }
    const FrameClock& clock() const noexcept { return clock_; }
    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float seconds);
    void SetTargetFrameRate(int framesPerSecond) noexcept { clock_.targetFrameRate = framesPerSecond; }

    // ---- frame hooks ----
    // Runs `hook` at `phase` of every frame step (FixedStep: every fixed step), lower `order` first. A hook
    // added while its phase runs starts with the next run of the phase; a removed hook does not run again.
    FrameHookToken AddFrameHook(FramePhase phase, std::string name, std::function<void()> hook,
                                int order = 0);
    bool RemoveFrameHook(FrameHookToken token);

    // ---- services ----
    template <class T>
    T& Service() {
        if (T* existing = FindService<T>())
            return *existing;
        std::unique_ptr<T> created;
        if constexpr (std::is_constructible_v<T, Runtime&>) {
            created = std::make_unique<T>(*this);
        } else {
            created = std::make_unique<T>();
        }
        T& result = *created;
        services_.push_back(
            ServiceEntry{std::type_index(typeid(T)), std::shared_ptr<void>(std::move(created))});
        return result;
    }
    template <class T>
    T* FindService() const noexcept {
        for (const ServiceEntry& s : services_)
            if (s.type == std::type_index(typeid(T)))
                return static_cast<T*>(s.instance.get());
        return nullptr;
    }

    // ---- destroy notification ----
    // Raised for every destroyed component (the Transform included) and then its game object, after their
    // OnDisable/OnDestroy hooks and just before they are freed (handles still read them during the raise).
    Event<Object&>& OnDestroying() noexcept { return onDestroying_; }

    // ---- world ----
    GameObject& CreateGameObject(std::string name = "New Game Object", Transform* parent = nullptr);
    const std::vector<GameObject*>& RootObjects() const noexcept { return roots_; }
    std::size_t ObjectCount() const noexcept { return objectCount_; }

    // ---- templates ----
    // Registers (or replaces) a template under its name and returns it.
    Template RegisterTemplate(std::string name, Template::Builder builder);
    // The registered template, or an empty one.
    Template FindTemplate(std::string_view name) const;

    // ---- scenes ----
    // Registers (or replaces) a scene builder.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Loads a scene at once (see Scene.h). Only between frame steps and outside callbacks (std::logic_error
    // otherwise); for the first scene at start-up and for tests. Unknown names throw std::invalid_argument.
    void LoadScene(std::string_view name);
    AsyncOperation LoadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const noexcept { return activeScene_; }

    // ---- application ----
    // Tells active, enabled components (OnApplicationFocus).
    void SetApplicationFocus(bool hasFocus);
    bool hasFocus() const noexcept { return hasFocus_; }
    // OnApplicationQuit for active, enabled components, then every object is destroyed (OnDisable/OnDestroy)
    // and the services are released. Frame steps are refused afterwards. Idempotent.
    void Shutdown();
    bool IsShutDown() const noexcept { return shutDown_; }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class detail::RoutineScheduler;
    friend void Destroy(Object& object);
    friend class InstantiateScope;

    struct ServiceEntry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    struct Hook {
        std::uint64_t id = 0;
        FramePhase phase = FramePhase::FrameStart;
        std::string name;
        std::function<void()> fn;
        int order = 0;
        bool removed = false;
    };
    struct PendingLoad {
        std::string scene;
        std::shared_ptr<AsyncOperation::State> operation;
    };
    class CurrentScope;
    class CallbackScope;

    // Callbacks with failure isolation.
    template <class F>
    void Invoke(const char* what, Object* where, F&& f) noexcept;
    void ReportFailure(std::string_view what, const Object* where, std::exception_ptr error) noexcept;

    // World bookkeeping (Runtime.cpp).
    void RegisterComponent(Component& component);
    void SyncComponent(Component& component);
    void RefreshActivation(GameObject& root);
    void Reparent(GameObject& child, GameObject* newParent);
    void RequestDestroy(Object& object);
    void DestroyObjectNow(GameObject& root);
    void DestroyComponentNow(Component& component);
    void ProcessDestroyQueue();
    void RunPendingStarts();
    void RunHooks(FramePhase phase);
    void ForEachBehaviour(const char* what, int call, void (*invoke)(Component&));
    static std::uint8_t CallsOf(Component& component) noexcept;
    void CompactBehaviours();
    void PerformSceneLoad(const std::string& name, const std::shared_ptr<AsyncOperation::State>& operation);
    void RequireSafePoint(const char* what) const;
    void BeginConstruction(detail::ConstructionScope& scope);
    void EndConstruction(detail::ConstructionScope& scope, bool succeeded);
    detail::RoutineScheduler& scheduler() noexcept { return *scheduler_; }

    FrameClock clock_;
    bool inStep_ = false;
    bool shutDown_ = false;
    bool hasFocus_ = true;
    int callbackDepth_ = 0;
    int endOfFrameFrame_ = 0;  // the frame whose end-of-frame waits have been taken

    std::vector<GameObject*> roots_;
    std::size_t objectCount_ = 0;
    // Every component but Transforms, in the order added (null: removed).
    std::vector<Component*> behaviours_;
    // Beside each behaviour, which of the per-frame calls (FixedUpdate, Update, LateUpdate: bit 0, 1, 2) its
    // class overrides; and per call, the indices of the behaviours that override it, in order. The frame
    // loops walk those only: the empty defaults are not called.
    std::vector<std::uint8_t> behaviourCalls_;
    std::vector<std::size_t> callers_[3];
    std::size_t behaviourHoles_ = 0;  // entries of behaviours_ nulled since the last compaction
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<detail::ConstructionScope*> constructionScopes_;  // nullptr: awakening at once
    // The objects RefreshActivation works on, their room reused from call to call (see RefreshActivation).
    std::vector<GameObject*> activationChanges_;
    std::vector<GameObject*> activationStops_;

    std::vector<std::shared_ptr<Hook>> hooks_;  // kept sorted by (phase, order, id)

    // RunHooks' copies of the phase's hooks, one per nesting depth, their room reused from frame to frame.
    std::deque<std::vector<std::shared_ptr<Hook>>> hookSnapshots_;
    std::size_t hookDepth_ = 0;
    std::uint64_t nextHookId_ = 0;

    std::unordered_map<std::string, Template> templates_;
    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::vector<PendingLoad> pendingLoads_;
    std::string activeScene_;

    Event<Object&> onDestroying_;
    std::unique_ptr<detail::RoutineScheduler> scheduler_;
    std::vector<ServiceEntry> services_;
};

}  // namespace engine
