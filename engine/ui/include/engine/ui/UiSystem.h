#pragma once
// engine::UiSystem: the UI layer's per-runtime service (Runtime::Service<UiSystem>()).
//
// It keeps the enabled canvases, steps the UI animations (UIParticle, UIAnimator) in the runtime's Animators
// phase on scaled or unscaled time, and runs the layout pass after LateUpdate of every frame: every root
// screen canvas is put back on the screen mapping, every layout group and content-size fitter is applied (see
// Layout.h) and every scroll view is held inside its limits. Hit-testing and the UI snapshot run the layout
// pass first, so they always see the tree laid out.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace engine {

class Canvas;
class Component;

namespace detail {
// A UI component that advances with time (particles, animators).
class UiTicking {
public:
    virtual ~UiTicking() = default;
    virtual bool usesUnscaledTime() const = 0;
    // Whether it still runs; once false it is dropped from the ticking list (Track adds it again).
    virtual bool needsTicking() const = 0;
    virtual void Tick(float deltaTime) = 0;
};
}  // namespace detail

class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Of(Runtime& runtime) { return runtime.Service<UiSystem>(); }
    static UiSystem& Current() { return Of(Runtime::Current()); }

    // Root canvases that are active and enabled, first drawn first (world, then camera, then overlay
    // canvases; within a group by ascending sorting order, then creation order).
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    // The layout pass (see above), now.
    void UpdateCanvases();

    // Canvas bookkeeping (Canvas::OnEnable / OnDisable).
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Steps `item` every frame from now on until it no longer needs ticking or its component is gone.
    void Track(Component& component, detail::UiTicking& item);

private:
    void TickAnimations();

    struct Ticked {
        Handle<Component> component;
        detail::UiTicking* item = nullptr;
    };

    void CollectCanvasesInDrawOrder(std::vector<Canvas*>& out) const;
    // Brings the canvas's kept layout nodes and scroll views up to date with its subtree.
    static void KeepStructure(Canvas& canvas);

    Runtime& runtime_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Ticked> ticked_;
    // The frame's scratch lists, their room reused from frame to frame.
    std::vector<Canvas*> drawOrder_;
    std::vector<Ticked> tickSnapshot_;
    bool ticking_ = false;
    FrameHookToken animatorsHook_;
    FrameHookToken layoutHook_;
    bool inLayout_ = false;
};

}  // namespace engine
