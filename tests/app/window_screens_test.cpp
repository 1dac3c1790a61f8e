// Key screens of a real game session drawn into a software surface and compared with the reference pictures
// in tests/app/screens/ (a small difference per pixel is allowed). Each screen is reached the way the
// executable plays: the session of AppSession.h, driven between frames.
//
// To draw the references anew (after a screen's look has changed on purpose):
//     VEXMOOR_UPDATE_SCREENS=1 build/default/tests/app/app_window_screens_test
// A failing comparison leaves the picture it drew beside the test's temporary files (see the message).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/UiSnapshot.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/level/Level.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/MapPanel.h"
#include "window/WindowedRun.h"

namespace {

namespace fs = std::filesystem;
using namespace Vexmoor;

// Channel differences up to this much are rounding, not change.
constexpr int kTolerance = 24;
// The share of pixels allowed to differ by more.
constexpr double kAllowedShare = 0.002;

struct Screen {
    const char* name;
    bool acceptConsent = true;
    int actionFrame = -1;  // the frame after which `action` runs
    std::function<void(engine::Runtime&)> action;
    int captureFrame = 0;
    // A node that must be shown (active, group alpha above 0) when the picture is taken.
    const char* shown = nullptr;
};

Level& RunningLevel() {
    Level* level = engine::FindFirstObjectOfType<Level>(false);
    if (level == nullptr)
        throw std::runtime_error("no level is running");
    return *level;
}

MainUI& UI() {
    MainUI* ui = engine::FindFirstObjectOfType<MainUI>();
    if (ui == nullptr)
        throw std::runtime_error("no UI root");
    return *ui;
}

const Screen kScreens[] = {
    {"consent_dialog", false, -1, nullptr, 10, "OttaroPrivacyPolicy/Panel/AcceptButton"},
    {"first_wave", true, -1, nullptr, 600, "GameCanvas/Display/StatsPanel"},
    {"boss_banner", true, 300,
     [](engine::Runtime&) {
         RunningLevel().SwitchToBossWave(true);
         UI().GetPanel<MainGameplayPanel>().SwitchBossAnounce(true);
     },
     360, "GameCanvas/Display/BossBanner"},
    // Three main levels won: three segments stand lit and the fourth blinks in.
    {"map_transition", true, 300,
     [](engine::Runtime&) {
         PrefsSaver::CurrentLevel(3);
         UI().GetPanel<MapPanel>().ShowMap();
     },
     350, "GameCanvas/MapPanel/Map"},
    {"lose_dialog", true, 300, [](engine::Runtime&) { RunningLevel().DEBUG_KillPlayer(); }, 480,
     "GameCanvas/LevelLosePanel/Window"},
    {"stat_list", true, 300,
     [](engine::Runtime& runtime) {
         ServiceContainer::Instance().Get<CurrencyService>().AddSoftCurrency(500);
         engine::GameObject* list =
             engine::UiSnapshot::Find(runtime, "GameCanvas/Display/StatsPanel/PlayerStatsPanel/List");
         if (list == nullptr)
             throw std::runtime_error("no stat list");
         engine::InputDriver(runtime).Wheel(*list, -120.0f);
     },
     330, "GameCanvas/Display/StatsPanel/PlayerStatsPanel/List"},
};

class WindowScreensTest : public ::testing::TestWithParam<Screen> {};

TEST_P(WindowScreensTest, TheScreenLooksAsItsReferencePicture) {
    const Screen& screen = GetParam();
    AppOptions options;
    options.headless = true;
    options.seed = 11;
    options.acceptConsent = screen.acceptConsent;
    options.tutorialDone = true;  // the key screens of play, not the new player's guided first level
    options.frames = screen.captureFrame + 1;
    int checks = 0;
    engine::PixelImage drawn;
    std::string notShown;
    RunSession(options, [&]() {
        engine::Runtime& runtime = engine::Runtime::Current();
        const int frame = checks++;
        if (frame == screen.actionFrame && screen.action)
            screen.action(runtime);
        if (frame < screen.captureFrame)
            return false;
        engine::GameObject* node = engine::UiSnapshot::Find(runtime, screen.shown);
        if (node == nullptr || !node->activeInHierarchy() || engine::CanvasGroup::GroupAlpha(*node) <= 0.0f)
            notShown = screen.shown;
        drawn = DrawFrame(runtime);
        return true;
    });
    ASSERT_TRUE(notShown.empty()) << notShown << " is not shown when the picture is taken";
    ASSERT_EQ(drawn.width, kWindowWidth);

    const fs::path reference = fs::path(VEXMOOR_SCREENS_DIR) / (std::string(screen.name) + ".png");
    if (const char* update = std::getenv("VEXMOOR_UPDATE_SCREENS"); update != nullptr && *update == '1') {
        drawn.WritePng(reference);
        GTEST_SKIP() << "wrote " << reference;
    }
    ASSERT_TRUE(fs::exists(reference)) << reference << " is missing; VEXMOOR_UPDATE_SCREENS=1 draws it";
    const engine::PixelImage expected = engine::PixelImage::ReadPng(reference);
    const engine::ImageDifference difference = engine::CompareImages(drawn, expected, kTolerance);
    if (difference.differingShare > kAllowedShare) {
        const fs::path actual =
            fs::temp_directory_path() / ("vexmoor-" + std::string(screen.name) + "-drawn.png");
        drawn.WritePng(actual);
        ADD_FAILURE() << screen.name << ": " << difference.differingShare * 100.0
                      << " % of the pixels differ (by up to " << difference.largestDifference
                      << "); the picture drawn is " << actual;
    }
}

INSTANTIATE_TEST_SUITE_P(KeyScreens, WindowScreensTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
