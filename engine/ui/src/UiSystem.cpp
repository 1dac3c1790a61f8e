#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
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

UiSystem::~UiSystem() {
    runtime_.RemoveFrameHook(animatorsHook_);
    runtime_.RemoveFrameHook(layoutHook_);
}

void UiSystem::Register(Canvas& canvas) {
    const Handle<Canvas> handle(&canvas);
    if (std::find(canvases_.begin(), canvases_.end(), handle) == canvases_.end())
        canvases_.push_back(handle);
}

void UiSystem::Unregister(Canvas& canvas) {
    const Handle<Canvas> handle(&canvas);
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), handle), canvases_.end());
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* canvas = h.Get();
        if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas())
            continue;
        out.push_back(canvas);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const int ga = DrawGroup(a->renderMode());
        const int gb = DrawGroup(b->renderMode());
        if (ga != gb)
            return ga < gb;
        if (a->sortingOrder() != b->sortingOrder())
            return a->sortingOrder() < b->sortingOrder();
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void UiSystem::UpdateCanvases() {
    if (inLayout_)
        return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(inLayout_);
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        canvas->PlaceOnScreen();
        detail::RunLayouts(canvas->rectTransform());
        detail::ClampScrollViews(canvas->gameObject());
    }
}

void UiSystem::Track(Component& component, detail::UiTicking& item) {
    for (const Ticked& t : ticked_)
        if (t.item == &item && t.component.Get() == &component)
            return;
    ticked_.push_back(Ticked{Handle<Component>(&component), &item});
}

void UiSystem::TickAnimations() {
    const FrameClock& clock = runtime_.clock();
    const std::vector<Ticked> snapshot = ticked_;
    for (const Ticked& t : snapshot) {
        Component* component = t.component.Get();
        if (component == nullptr || !component->isActiveAndEnabled())
            continue;  // paused while inactive
        if (!t.item->needsTicking())
            continue;
        const float delta = t.item->usesUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime;
        t.item->Tick(delta);
    }
    ticked_.erase(std::remove_if(ticked_.begin(), ticked_.end(),
                                 [](const Ticked& t) { return !t.component || !t.item->needsTicking(); }),
                  ticked_.end());
}

}  // namespace engine
