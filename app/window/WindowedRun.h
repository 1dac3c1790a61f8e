#pragma once
// The game in a window, and screenshots of headless runs: the session of AppSession.h with the window layer
// (engine/render) drawing every frame, the mouse and keyboard feeding the UI's input driver and the audio
// voices playing through SDL audio.

#include <cstdint>
#include <functional>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/render/RenderTarget.h"

namespace engine {
class Runtime;
}

namespace Vexmoor {

// The window's first size and the screenshots' size: the reference screen at half scale.
inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

// Runs the session in a window at the target frame rate in real time (also with a frame budget), until the
// window is closed, `stopRequested` returns true or the budget is spent. The mouse is the game's pointer (its
// input service is PCInputService). Throws engine::DisplayUnavailableError before the session starts when
// there is no display. Returns the number of frames stepped.
std::int64_t RunWindowed(const AppOptions& options, const std::function<bool()>& stopRequested,
                         SessionReport* report = nullptr);

// Runs the session headless for options.frames frames, then draws the last frame into a software surface of
// kWindowWidth x kWindowHeight and writes it to options.screenshot as a PNG (engine::RenderError when it
// cannot be written). The same seed and data give the same file.
std::int64_t RunWithScreenshot(const AppOptions& options, const std::function<bool()>& stopRequested,
                               SessionReport* report = nullptr);

// The runtime's current frame drawn into a software surface.
engine::PixelImage DrawFrame(engine::Runtime& runtime, int width = kWindowWidth, int height = kWindowHeight);

}  // namespace Vexmoor
