#pragma once
// Runs of the whole package behind its facade: a runtime whose first scene "Boot" holds the facade object,
// the scripted client stand-ins, and settings written by the test.

#include "OttaroTestSupport.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "ottaro/PackageTemplates.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ottaro_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Every module switched on (the dialog with its template), Info level.
inline constexpr std::string_view kEverythingOn = R"({
    "_loggingSettings": {"_releaseBuildLogLevel": "Info"},
    "_coreSettings": {"_isPrivacyPolicyEnabled": true, "_isAttEnabled": true},
    "_privacyPolicySettings": {"_privacyPolicyPrefab": "OttaroPrivacyPolicy",
                               "_androidPrivacyPolicyLink": "https://example.com/privacy"},
    "_analyticsSettings": {"_isAppMetricaEnabled": true, "_isAppsFlyerEnabled": true,
                           "_isGameAnalyticsEnabled": true, "_isFacebookEnabled": true}})";

class FacadeTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        clients::AppsFlyer::SetCurrent(appsFlyer_);
        clients::AppsFlyerAdRevenue::SetCurrent(revenue_);
        clients::Facebook::SetCurrent(facebook_);
    }

    void TearDown() override {
        runtime_.reset();
        PackageTest::TearDown();
    }

    // A new runtime whose first scene holds the facade object (made by `boot`, CreateFacadeObject by
    // default), loaded, with a counting OnInitialized handler; no frame has run yet.
    engine::Runtime& Boot(std::function<void()> boot = [] { OttaroSDK::CreateFacadeObject(); }) {
        runtime_.reset();
        initializedRaised_ = 0;
        initializedWhenRaised_ = false;
        OttaroSDK::Ottaro::OnInitialized.Add([this] {
            ++initializedRaised_;
            initializedWhenRaised_ = OttaroSDK::Ottaro::IsInitialized();
        });
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->RegisterScene("Boot", std::move(boot));
        runtime_->LoadScene("Boot");
        return *runtime_;
    }

    // A later run of the game: the process state of the package forgotten, the preferences kept.
    engine::Runtime& Restart(std::string_view settingsJson) {
        runtime_.reset();
        OttaroSDK::Ottaro::ResetStaticState();
        UseSettings(settingsJson);
        log_.Clear();
        return Boot();
    }

    void Frames(int count) { runtime_->RunFrames(count, kFrame); }

    engine::Runtime& runtime() { return *runtime_; }

    // The package lines' texts (after the " Ottaro:X: " prefix), in order.
    std::vector<std::string> Bodies() const {
        std::vector<std::string> out;
        for (const auto& text : log_.Texts())
            if (text.find(" Ottaro:") != std::string::npos)
                out.push_back(Body(text));
        return out;
    }

    std::shared_ptr<clients::LocalAppsFlyerClient> appsFlyer_ =
        std::make_shared<clients::LocalAppsFlyerClient>();
    std::shared_ptr<clients::LocalAppsFlyerAdRevenueClient> revenue_ =
        std::make_shared<clients::LocalAppsFlyerAdRevenueClient>();
    std::shared_ptr<clients::LocalFacebookClient> facebook_ =
        std::make_shared<clients::LocalFacebookClient>();
    std::unique_ptr<engine::Runtime> runtime_;
    int initializedRaised_ = 0;
    bool initializedWhenRaised_ = false;
};

// Whether `lines` holds `expected` as a subsequence (in this order, other lines in between).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const auto& line : lines) {
        if (at < expected.size() && line.rfind(expected[at], 0) == 0)
            ++at;
    }
    if (at == expected.size())
        return ::testing::AssertionSuccess();
    std::string text = "missing \"" + expected[at] + "\" (in order) among:";
    for (const auto& line : lines)
        text += "\n  " + line;
    return ::testing::AssertionFailure() << text;
}

}  // namespace ottaro_test
