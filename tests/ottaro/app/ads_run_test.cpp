// The ads behind the game's own session, as the executable runs it: the shipped settings switch AppLovin MAX
// on, and the session's log shows the client's start and the first loads.

#include "../../clients/ClientsTestTempDir.h"
#include "AppSession.h"
#include "clients/AppLovinMax.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ads_run_test {

TEST(AdsRunTest, AHeadlessSessionStartsMaxAndLoadsARewardedVideoAndAnInterstitial) {
    clients_test::TempDir data;
    clients::AppLovinMax::ResetCurrent();
    Vexmoor::AppOptions options;
    options.frames = 240;
    options.seed = 7;
    options.dataDir = data.path();
    options.acceptConsent = true;
    engine::LogCapture capture;
    Vexmoor::RunSession(options, [] { return false; });
    const auto lines = capture.Texts();
    const auto position = [&](std::string_view text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(lines.size());
    EXPECT_LT(position("AppLovin MAX 12.6.1 started (country code US)"), end);
    EXPECT_LT(position("AppLovin MAX 12.6.1 started (country code US)"), position("Ad loaded: RewardedVideo"));
    EXPECT_LT(position("Ad loaded: RewardedVideo"), end);
    EXPECT_LT(position("Ad loaded: Interstitial"), end);
    const auto max = std::dynamic_pointer_cast<clients::LocalAppLovinMaxClient>(clients::AppLovinMax::Current());
    ASSERT_NE(max, nullptr);
    EXPECT_TRUE(max->HasUserConsent());  // accepted in this session
    clients::AppLovinMax::ResetCurrent();
}

}  // namespace ads_run_test
