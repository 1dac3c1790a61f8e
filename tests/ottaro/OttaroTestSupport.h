#pragma once
// A clean package environment per test: an empty content folder (so the shipped settings are not found unless
// a test asks for them), a fresh data folder, volatile preferences, a fixed wall clock, fresh client
// stand-ins and no cached package state. Settings come from JSON text written by the test.

#include "../clients/ClientsTestTempDir.h"
#include "clients/AppMetrica.h"
#include "clients/AppsFlyer.h"
#include "clients/AppsFlyerAdRevenue.h"
#include "clients/Facebook.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ottaro_test {

// Info level, so that every package line is written.
inline constexpr std::string_view kInfoSettings =
    R"({"_loggingSettings": {"_releaseBuildLogLevel": "Info"}})";

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(content_.path());
        engine::WallClock::SetFixed(engine::DateTime::FromLocal(2024, 3, 7, 9, 5, 2, 42));
        OttaroSDK::Ottaro::ResetStaticState();
        clients::AppsFlyer::ResetCurrent();
        clients::AppsFlyerAdRevenue::ResetCurrent();
        clients::Facebook::ResetCurrent();
        clients::AppMetrica::ResetCurrent();
    }

    void TearDown() override {
        OttaroSDK::Ottaro::ResetStaticState();
        clients::AppsFlyer::ResetCurrent();
        clients::AppsFlyerAdRevenue::ResetCurrent();
        clients::Facebook::ResetCurrent();
        clients::AppMetrica::ResetCurrent();
        engine::WallClock::UseSystem();
    }

    // Makes `json` the package's settings asset and forgets what the facade had cached.
    std::shared_ptr<OttaroSDK::Settings> UseSettings(std::string_view json = kInfoSettings) {
        auto settings =
            std::make_shared<OttaroSDK::Settings>(OttaroSDK::SettingsFile::Parse(json, "test settings"));
        engine::Resources::Register<OttaroSDK::Settings>(OttaroSDK::Ottaro::SettingsPath(), settings);
        OttaroSDK::Ottaro::ResetStaticState();
        return settings;
    }

    const std::filesystem::path& DataFolder() const { return data_.path(); }

    // The texts of the captured lines that contain `fragment`.
    std::vector<std::string> LinesWith(std::string_view fragment) const {
        std::vector<std::string> out;
        for (const auto& text : log_.Texts())
            if (text.find(fragment) != std::string::npos)
                out.push_back(text);
        return out;
    }

    std::size_t ErrorLineCount() const {
        std::size_t count = 0;
        for (const auto& line : log_.Lines())
            if (line.level == engine::LogLevel::Error)
                ++count;
        return count;
    }

    clients_test::TempDir content_;
    clients_test::TempDir data_;
    engine::Session session_{data_.path()};  // the data folder, fresh preferences and resources
    engine::LogCapture log_;
};

// The text after the " Ottaro:X: " prefix of a package line.
inline std::string Body(const std::string& line) {
    const auto at = line.find(" Ottaro:");
    return at == std::string::npos ? line : line.substr(at + std::string(" Ottaro:X: ").size());
}

}  // namespace ottaro_test
