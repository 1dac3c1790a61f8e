/*
 * Runs a game session with something to look at: either live in a window with sound and mouse, or
 * without one, ending in a PNG of the last frame. Both ways hand RunSession a callback that is
 * asked between frames whether to stop, and do their drawing inside it. The callbacks capture
 * locals by reference, so those locals must outlive the RunSession call.
 */
#include "window/WindowedRun.h"

#include <memory>
#include <optional>

#include "AppSession.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlAudioOutput.h"
#include "engine/render/WindowInput.h"
#include "engine/world/AudioSystem.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/input/InputService.h"
#include "game/core/services/input/PCInputService.h"
#include "window/GameLooks.h"

namespace Vexmoor {

namespace {

// Says the process has a mouse while a windowed session runs.
class MousePlatformScope {
public:
    // The flag is process-wide, so it is tied to a scope: the destructor clears it even when the
    // session ends by an exception. Copying is deleted because a second copy would clear it early.
    MousePlatformScope() { PCInputService::UseOnThisPlatform(true); }
    ~MousePlatformScope() { PCInputService::UseOnThisPlatform(false); }
    MousePlatformScope(const MousePlatformScope&) = delete;
    MousePlatformScope& operator=(const MousePlatformScope&) = delete;
};

// Does nothing while no input service is registered, or when the registered one is not the PC
// kind, in which case the cast gives null.
void ReportPointer(const glm::vec2& position) {
    ServiceContainer& services = ServiceContainer::Instance();
    if (!services.Has<InputService>())
        return;
    if (auto* mouse = dynamic_cast<PCInputService*>(&services.Get<InputService>()))
        mouse->PointerMoved(position);
}

}  // namespace

std::int64_t RunWindowed(const AppOptions& options, const std::function<bool()>& stopRequested,
                         SessionReport* report) {
    std::unique_ptr<engine::RenderTarget> window =
        engine::RenderTarget::CreateWindow("Vexmoor", kWindowWidth, kWindowHeight);
    const MousePlatformScope mouse;
    auto audio = std::make_shared<engine::SdlAudioOutput>();
    engine::FrameRenderer renderer(*window, GameSceneLooks());
    // Stays empty until the first callback, because it needs the current runtime, which is fetched
    // only inside the session. The same first pass connects the audio output, so both happen once
    // per run.
    std::optional<engine::WindowInput> input;
    return RunSession(
        options,
        [&]() {
            engine::Runtime& runtime = engine::Runtime::Current();
            if (!input) {
                engine::AudioSystem& sound = runtime.Service<engine::AudioSystem>();
                sound.SetOutput(audio);
                input.emplace(*window, runtime);
            }
            // Draw what the last frame left, then take the input that belongs to the next one.
            renderer.Draw(runtime);
            window->Present();
            // A closed window ends the run here, before the pointer is reported or the stop
            // request is consulted.
            if (!input->Pump()) {
                engine::Log::Info("the window was closed");
                return true;
            }
            // Every frame, so that a service made after the last move still knows where the mouse is.
            ReportPointer(input->pointerPosition());
            return stopRequested();
        },
        report);
}

std::int64_t RunWithScreenshot(const AppOptions& options, const std::function<bool()>& stopRequested,
                               SessionReport* report) {
    // One more frame in the budget, so the check before it sees the last frame done; it is never stepped.
    AppOptions run = options;
    // With no frame count given this is 0, and the picture is taken at the first check, before a
    // frame is stepped.
    const std::int64_t frames = options.frames.value_or(0);
    run.frames = frames + 1;
    std::int64_t checks = 0;
    bool written = false;
    const std::int64_t stepped = RunSession(
        run,
        [&]() {
            // For 3 frames the budget is 4: the checks numbered 0, 1 and 2 only pass on the stop
            // request, and the one numbered 3 writes the picture and ends the run. A stop before
            // that leaves `written` false, which leads to the warning below.
            if (checks++ < frames)
                return stopRequested();
            DrawFrame(engine::Runtime::Current()).WritePng(options.screenshot);
            written = true;
            engine::Log::Info("--screenshot: wrote " + options.screenshot.string());
            return true;
        },
        report);
    if (!written)
        engine::Log::Warning("--screenshot: the run stopped early; no screenshot written");
    return stepped;
}

// Draws into a software surface, so it needs no window. The pixels are read after the draw and
// before the surface is destroyed on return, and the image carries the same width and height the
// surface was made with.
engine::PixelImage DrawFrame(engine::Runtime& runtime, int width, int height) {
    std::unique_ptr<engine::RenderTarget> surface = engine::RenderTarget::CreateSoftware(width, height);
    engine::FrameRenderer renderer(*surface, GameSceneLooks());
    renderer.Draw(runtime);
    engine::PixelImage image;
    image.width = width;
    image.height = height;
    image.pixels = surface->ReadPixels();
    return image;
}

}  // namespace Vexmoor
