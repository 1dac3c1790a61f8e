/*
 * Drives the UI from two frame hooks: one ticks tracked animation items in the Animators phase,
 * the other places and lays out the root canvases after late update. Canvases and the components
 * behind ticked items are held as handles, so an entry whose object has gone is skipped. Both
 * passes tolerate being entered again from the code they call: layout refuses the nested call,
 * while ticking works on a separate snapshot.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
// Ranks render modes back to front. The final return gives a value outside the three enumerators
// the overlay rank.
int DrawGroup(RenderMode mode) {
    switch (mode) {
        case RenderMode::WorldSpace:
            return 0;
        case RenderMode::ScreenSpaceCamera:
            return 1;
        case RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 2;
}
}  // namespace

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
    // After the animators have stepped (their hook has order 0), so UI tracks sample the new clip times.
    animatorsHook_ = runtime_.AddFrameHook(
        FramePhase::Animators, "ui.animations", [this] { TickAnimations(); }, 10);
    layoutHook_ =
        runtime_.AddFrameHook(FramePhase::AfterLateUpdate, "ui.layout", [this] { UpdateCanvases(); });
}

// The hook lambdas capture this, so they must be gone before the object is.
UiSystem::~UiSystem() {
    runtime_.RemoveFrameHook(animatorsHook_);
    runtime_.RemoveFrameHook(layoutHook_);
}

void UiSystem::Register(Canvas& canvas) {
    const Handle<Canvas> handle(&canvas);
    // A canvas registered twice would be laid out twice per pass.
    if (std::find(canvases_.begin(), canvases_.end(), handle) == canvases_.end())
        canvases_.push_back(handle);
}

void UiSystem::Unregister(Canvas& canvas) {
    const Handle<Canvas> handle(&canvas);
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), handle), canvases_.end());
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    CollectCanvasesInDrawOrder(out);
    return out;
}

void UiSystem::CollectCanvasesInDrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* canvas = h.Get();
        if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas())
            continue;
        out.push_back(canvas);
    }
    // The instance ids make the order total, so an unstable sort (which needs no buffer) gives the same list.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const int ga = DrawGroup(a->renderMode());
        const int gb = DrawGroup(b->renderMode());
        // The group outranks the sorting order: an overlay canvas with order -5 still comes after
        // a world-space one with order 100.
        if (ga != gb)
            return ga < gb;
        if (a->sortingOrder() != b->sortingOrder())
            return a->sortingOrder() < b->sortingOrder();
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

// Rebuilds the canvas's cached layout nodes and scroll views only when the root's subtree change
// count differs from the one stored at the last rebuild.
void UiSystem::KeepStructure(Canvas& canvas) {
    GameObject& root = canvas.gameObject();
    if (canvas.keptValid_ && canvas.keptChanges_ == root.subtreeChanges())
        return;
    detail::CollectLayoutNodes(root, canvas.layoutNodes_);
    canvas.scrollViews_ = root.GetComponentsInChildren<ScrollRect>();
    canvas.keptChanges_ = root.subtreeChanges();
    canvas.keptValid_ = true;
}

void UiSystem::UpdateCanvases() {
    // A nested pass would clear drawOrder_ while the outer loop is iterating over it.
    if (inLayout_)
        return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(inLayout_);
    CollectCanvasesInDrawOrder(drawOrder_);
    for (Canvas* canvas : drawOrder_) {
        canvas->PlaceOnScreen();
        KeepStructure(*canvas);
        detail::RunLayoutNodes(canvas->layoutNodes_);
        // Running the layout may alter the hierarchy, so the cache is checked again before its raw
        // scroll pointers are used; with an unchanged count this is just a comparison.
        KeepStructure(*canvas);
        for (ScrollRect* scroll : canvas->scrollViews_)
            if (scroll->isActiveAndEnabled())
                scroll->ClampToView();
    }
}

// The item is kept as a raw pointer and is dereferenced only after its component's handle proves
// live, so it must exist as long as that component does.
void UiSystem::Track(Component& component, detail::UiTicking& item) {
    for (const Ticked& t : ticked_)
        if (t.item == &item && t.component.Get() == &component)
            return;
    ticked_.push_back(Ticked{Handle<Component>(&component), &item});
}

void UiSystem::TickAnimations() {
    const FrameClock& clock = runtime_.clock();
    // A copy: ticking may track more items. The kept copy's room is reused unless ticking nests.
    std::vector<Ticked> nested;
    std::vector<Ticked>& snapshot = ticking_ ? nested : tickSnapshot_;
    snapshot = ticked_;
    const bool outermost = !ticking_;
    ticking_ = true;
    // Restores the flag on every exit, exceptions included: a nested call puts back true, and only
    // the outermost one puts back false.
    struct Reset {
        bool& flag;
        bool value;
        ~Reset() { flag = value; }
    } reset{ticking_, !outermost};
    for (const Ticked& t : snapshot) {
        Component* component = t.component.Get();
        if (component == nullptr || !component->isActiveAndEnabled())
            continue;  // paused while inactive
        if (!t.item->needsTicking())
            continue;
        const float delta = t.item->usesUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime;
        t.item->Tick(delta);
    }
    // Items of inactive components stay tracked while they still need ticking, so they resume on
    // reactivation. Erasing here is harmless to an outer pass, which iterates over its own
    // snapshot.
    ticked_.erase(std::remove_if(ticked_.begin(), ticked_.end(),
                                 [](const Ticked& t) { return !t.component || !t.item->needsTicking(); }),
                  ticked_.end());
}

}  // namespace engine
