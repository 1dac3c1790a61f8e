// The ads behind the game's own session, as the executable runs it: the shipped settings switch AppLovin MAX
// on, and the session's log shows the client's start and the first loads, which the event journal records
// too.

#include "../../clients/ClientsTestTempDir.h"
#include "AppSession.h"
#include "clients/AppLovinMax.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace ads_run_test {

TEST(AdsRunTest, AHeadlessSessionStartsMaxAndLoadsARewardedVideoAndAnInterstitial) {
    clients_test::TempDir data;
    clients::AppLovinMax::ResetCurrent();
    Vexmoor::AppOptions options;
    options.frames = 240;
    options.seed = 7;
    options.dataDir = data.path();
    options.headless = true;
    options.acceptConsent = true;
    engine::LogCapture capture;
    Vexmoor::RunSession(options, [] { return false; });
    const auto lines = capture.Texts();
    const auto position = [&](std::string_view text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(lines.size());
    EXPECT_LT(position("AppLovin MAX 12.6.1 started (country code US)"), end);
    EXPECT_LT(position("AppLovin MAX 12.6.1 started (country code US)"),
              position("Ad loaded: RewardedVideo"));
    EXPECT_LT(position("Ad loaded: RewardedVideo"), end);
    EXPECT_LT(position("Ad loaded: Interstitial"), end);
    const auto max =
        std::dynamic_pointer_cast<clients::LocalAppLovinMaxClient>(clients::AppLovinMax::Current());
    ASSERT_NE(max, nullptr);
    EXPECT_TRUE(max->HasUserConsent());  // accepted in this session

    // The mediation's start and the first loads are in the data folder's event journal, after the start.
    std::vector<std::string> journal;
    std::ifstream in(data.path() / "analytics-events.jsonl");
    for (std::string line; std::getline(in, line);)
        journal.push_back(line.substr(0, line.find(',')));
    const auto at = [&](std::string_view event) {
        return std::find(journal.begin(), journal.end(), "{\"event\":\"" + std::string(event) + "\"") -
               journal.begin();
    };
    const auto journalEnd = static_cast<std::ptrdiff_t>(journal.size());
    EXPECT_LT(at("med_sdk_init"), at("med_sdk_init_success"));
    EXPECT_LT(at("med_sdk_init_success"), at("ad_reward_request"));
    EXPECT_LT(at("ad_reward_request"), at("ad_reward_response"));
    EXPECT_LT(at("ad_inter_request"), at("ad_inter_response"));
    EXPECT_LT(at("ad_reward_response"), journalEnd);
    EXPECT_LT(at("ad_inter_response"), journalEnd);
    clients::AppLovinMax::ResetCurrent();
}

}  // namespace ads_run_test
