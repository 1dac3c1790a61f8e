// The game in a real window on a display (run under xvfb-run by CTest): the consent dialog's accept button
// clicked through SDL mouse events starts the game, and closing the window ends the session cleanly.

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/UiSnapshot.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/input/PCInputService.h"
#include "window/WindowedRun.h"

namespace {

namespace fs = std::filesystem;
using namespace Vexmoor;

constexpr const char* kAcceptButton = "OttaroPrivacyPolicy/Panel/AcceptButton";

// The game's window (the only one).
SDL_Window* GameWindow() {
    // SDL numbers windows from 1 upward and answers null for an unknown id, so the first hit is
    // the window. With none among ids 1 to 63 the result is null.
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return window;
    return nullptr;
}

// Queues a left click at a point given in the UI's reference coordinates. The point is first
// mapped to renderer output pixels and then scaled to window units, which SDL mouse events use.
// The two sizes differ on high-density displays: with an output 2560 wide and a window 1280 wide,
// pixel 800 becomes 800 * 1280 / 2560 = 400.
void PushClick(SDL_Window* window, const glm::vec2& reference) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &ow, &oh);
    const glm::vec2 pixel = engine::ScreenMapping::Fit(ow, oh).ToPixels(reference);
    const int x = static_cast<int>(pixel.x * static_cast<float>(ww) / static_cast<float>(ow));
    const int y = static_cast<int>(pixel.y * static_cast<float>(wh) / static_cast<float>(oh));
    // Press and release go into the queue in this order, in the same call. SDL_PushEvent copies
    // the event, so the local one may end with each pass.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display (run it under xvfb-run)";
        // Set before the run starts SDL, so that audio opens without a sound device; the 1
        // replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("vexmoor-window-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Consent is not accepted in these options, which is why the dialog is there to be
        // clicked.
        options_.seed = 3;
        options_.dataDir = dir_;
        // An upper limit: if the click or the close has no effect, the run still ends and the
        // checks fail instead of hanging.
        options_.frames = 1200;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    AppOptions options_;
};

TEST_F(WindowTest, ClickingTheConsentAcceptButtonWithTheMouseStartsTheGame) {
    int frame = 0;
    int clickedAt = -1;
    int startedAt = -1;
    int windowWidth = 0;
    bool mouseService = false;
    glm::vec3 mouseAt(0.0f);
    glm::vec2 clickedPoint(0.0f);
    // The callback goes through two stages, told apart by clickedAt. While it is negative, each
    // call waits for the accept button and clicks it once; after that, each call waits for the
    // scene to become Game and then stops the run.
    const std::int64_t frames = RunWindowed(options_, [&]() {
        engine::Runtime& runtime = engine::Runtime::Current();
        ++frame;
        SDL_Window* window = GameWindow();
        if (window == nullptr)
            return false;
        SDL_GetWindowSize(window, &windowWidth, nullptr);
        if (clickedAt < 0) {
            engine::GameObject* accept = engine::UiSnapshot::Find(runtime, kAcceptButton);
            // Not before the fifth call, and only when the button is active together with its
            // parents.
            if (frame < 5 || accept == nullptr || !accept->activeInHierarchy())
                return false;
            clickedPoint = engine::InputDriver(runtime).ScreenPointOf(*accept);
            PushClick(window, clickedPoint);
            clickedAt = frame;
            return false;
        }
        if (runtime.activeSceneName() == "Game") {
            startedAt = frame;
            // With a mouse the game's input service is the mouse's, and it saw where the click was.
            auto* mouse = dynamic_cast<PCInputService*>(&ServiceContainer::Instance().Get<InputService>());
            mouseService = mouse != nullptr;
            if (mouse != nullptr)
                mouseAt = mouse->MousePosition();
            return true;
        }
        return false;
    });
    EXPECT_EQ(windowWidth, kWindowWidth);
    ASSERT_GT(clickedAt, 0) << "the consent dialog never showed";
    EXPECT_GT(startedAt, clickedAt) << "the game did not start after the click";
    // Below the budget, so the callback ended the run and not the frame limit.
    EXPECT_LT(frames, 1200);
    EXPECT_TRUE(mouseService);
    // Two units of slack, because PushClick cuts the position down to whole window units.
    EXPECT_NEAR(mouseAt.x, clickedPoint.x, 2.0f);
    EXPECT_NEAR(mouseAt.y, clickedPoint.y, 2.0f);
    EXPECT_FALSE(PCInputService::UseOnThisPlatform()) << "the mouse platform outlived the windowed run";
}

TEST_F(WindowTest, ClosingTheWindowEndsTheSessionAndKeepsThePreferences) {
    int frame = 0;
    const std::int64_t frames = RunWindowed(options_, [&]() {
        // The close event is queued during the 30th call, which itself returns false. That frame
        // is still counted, so the run reports 30.
        if (++frame == 30) {
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = SDL_GetWindowID(GameWindow());
            SDL_PushEvent(&close);
        }
        return false;
    });
    EXPECT_EQ(frames, 30);
    // The store is written on the way out.
    bool anyFile = false;
    // SetUp left the folder empty, so a regular file at any depth must have come from this
    // session.
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        anyFile = anyFile || entry.is_regular_file();
    EXPECT_TRUE(anyFile);
}

}  // namespace
