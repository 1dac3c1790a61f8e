// The AppLovin MAX and Audience Network stand-ins: the call record, and the answers on the engine's unscaled
// clock, by default and as scripted.

#include "clients/AppLovinMax.h"
#include "clients/AudienceNetwork.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Every handler adds a short line to seen_, so a test can check which events came and in what
// order with one list comparison. The usual pattern is to call the client, advance time with
// Seconds, and compare what Take returns.
class MaxClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = *client_;
        c.OnSdkInitializedEvent.Add([this](const clients::MaxSdkConfiguration& configuration) {
            seen_.push_back(configuration.IsSuccessfullyInitialized ? "started " + configuration.CountryCode
                                                                    : "start failed");
        });
        // Builds a handler for the events that share this signature. The inner lambda copies the
        // label, since the outer parameter is gone by the time an event arrives.
        const auto note = [this](std::string what) {
            return [this, what](const std::string& id, const clients::MaxAdInfo&) {
                seen_.push_back(what + " " + id);
            };
        };
        c.Rewarded.OnAdLoadedEvent.Add(note("loaded"));
        c.Rewarded.OnAdDisplayedEvent.Add(note("displayed"));
        c.Rewarded.OnAdHiddenEvent.Add(note("hidden"));
        c.Rewarded.OnAdRevenuePaidEvent.Add(note("revenue"));
        c.Rewarded.OnAdReceivedRewardEvent.Add(
            [this](const std::string& id, const clients::MaxReward&, const clients::MaxAdInfo&) {
                seen_.push_back("reward " + id);
            });
        c.Rewarded.OnAdLoadFailedEvent.Add([this](const std::string& id, const clients::MaxErrorInfo& e) {
            seen_.push_back("load failed " + id + " " + std::to_string(e.Code) + " " + e.Message);
        });
        c.Rewarded.OnAdDisplayFailedEvent.Add(
            [this](const std::string& id, const clients::MaxErrorInfo& e, const clients::MaxAdInfo&) {
                seen_.push_back("display failed " + id + " " + std::to_string(e.Code));
            });
        c.Banner.OnAdLoadedEvent.Add(note("banner loaded"));
        c.Banner.OnAdRevenuePaidEvent.Add(note("banner revenue"));
    }

    // Runs `seconds` of real time in frames of 1/60 s.
    void Seconds(double seconds) { runtime_.RunFrames(static_cast<int>(seconds * 60.0 + 0.5), 1.0f / 60.0f); }
    // Hands over the lines and leaves the list empty, so each comparison covers just the events
    // since the previous Take.
    Strings Take() { return std::exchange(seen_, {}); }

    // Declared before the client so that it is built first and destroyed last; the client's
    // answers depend on its frames.
    engine::Runtime runtime_;
    std::shared_ptr<clients::LocalAppLovinMaxClient> client_ =
        std::make_shared<clients::LocalAppLovinMaxClient>();
    Strings seen_;
};

TEST_F(MaxClientTest, RecordsCallsWithoutTheKeyAndAnswersOnUnscaledTime) {
    client_->SetSdkKey("very-secret");
    client_->SetHasUserConsent(true);
    client_->InitializeSdk({"r"});
    EXPECT_TRUE(Take().empty());  // answers come from the frame loop
    // A single frame: 1/60 * 60 + 0.5 is 1.5, which is cut to 1.
    Seconds(1.0 / 60.0);
    EXPECT_EQ(Take(), (Strings{"started US"}));
    EXPECT_EQ(client_->GetSdkConfiguration().CountryCode, "US");
    // Calls are recorded in order: the key at 0, the consent at 1, the start at 2. The key's text
    // is replaced in the record.
    const auto calls = client_->Script().Calls();
    EXPECT_EQ(calls[0].ToString(), "SetSdkKey(<secret>)");
    EXPECT_EQ(calls[2].ToString(), "InitializeSdk(r)");

    runtime_.SetTimeScale(0.0f);  // the client's clock is the real one
    client_->LoadRewardedAd("r");
    EXPECT_FALSE(client_->IsRewardedAdReady("r"));
    // 57 frames bring no answer and 6 more do, so a load is answered between 0.95 and 1.05 seconds
    // after the call.
    Seconds(0.95);
    EXPECT_TRUE(Take().empty());
    Seconds(0.1);
    EXPECT_EQ(Take(), (Strings{"loaded r"}));
    EXPECT_TRUE(client_->IsRewardedAdReady("r"));

    client_->ShowRewardedAd("r", "Summon", "");
    // Showing uses up the loaded ad at once, before a frame has run; another show would need
    // another load.
    EXPECT_FALSE(client_->IsRewardedAdReady("r"));
    Seconds(0.05);
    EXPECT_EQ(Take(), (Strings{"displayed r", "revenue r"}));
    // The reward comes while the ad is still up, within about five seconds of the show, and the
    // hide follows in the second after that.
    Seconds(5.0);
    EXPECT_EQ(Take(), (Strings{"reward r"}));
    Seconds(1.0);
    EXPECT_EQ(Take(), (Strings{"hidden r"}));
}

TEST_F(MaxClientTest, ScriptedFailuresAndTimings) {
    // Arms one failure for the next call of that name, so it has to come before the call. The
    // later load of the same ad succeeds again.
    client_->Script().FailNext("InitializeSdk");
    client_->InitializeSdk({});
    client_->Script().FailNext("LoadRewardedAd");
    // Sets the code and message that the failed load reports.
    client_->SetLoadError(-1009, "No network");
    client_->LoadRewardedAd("r");
    Seconds(1.05);
    EXPECT_EQ(Take(), (Strings{"start failed", "load failed r -1009 No network"}));

    client_->ShowRewardedAd("r", "Summon", "");  // nothing loaded
    Seconds(0.05);
    EXPECT_EQ(Take(), (Strings{"display failed r -23"}));

    // By default the reward comes before the hide. At 6.5 seconds it comes after, an order that
    // listeners must also cope with.
    client_->Timings().RewardedReward = 6.5;  // after the hide
    client_->LoadRewardedAd("r");
    Seconds(1.05);
    // Drops the load event so that the last comparison holds only what the show caused.
    Take();
    // This name is for the display step inside ShowRewardedAd, not for the call itself. The result
    // has neither a display nor a revenue event, yet the hide and the reward still arrive; 7
    // seconds is long enough for the 6.5 second reward.
    client_->Script().FailNext("DisplayRewardedAd");  // hides without displaying
    client_->ShowRewardedAd("r", "Summon", "");
    Seconds(7.0);
    EXPECT_EQ(Take(), (Strings{"hidden r", "reward r"}));
}

TEST_F(MaxClientTest, TheBannerLoadsAfterItsCreationRefreshesAndPaysWhileVisible) {
    client_->CreateBanner("b", 7);
    client_->ShowBanner("b");
    // Loading takes about a second from the creation. The banner is already shown by then, so the
    // load also pays.
    Seconds(1.05);
    EXPECT_EQ(Take(), (Strings{"banner loaded b", "banner revenue b"}));
    // Exactly one refresh falls in these 30 seconds, and it pays again.
    Seconds(30.0);
    EXPECT_EQ(Take(), (Strings{"banner loaded b", "banner revenue b"}));
    // Hiding does not stop the refreshes, only the revenue: the next 30 seconds bring a load
    // alone.
    client_->HideBanner("b");
    Seconds(30.0);
    EXPECT_EQ(Take(), (Strings{"banner loaded b"}));
    EXPECT_FALSE(client_->Click("b"));  // hidden: nothing to click
}

TEST(AudienceNetworkClientTest, RecordsTheOptionsAndTheStart) {
    clients::LocalAudienceNetworkClient client;
    client.SetDataProcessingOptions({"LDU"}, 0, 0);
    client.Initialize();
    // The options were set before the start, so they are entry 0. The one-element list is printed
    // without brackets.
    EXPECT_EQ(client.Script().Calls()[0].ToString(), "SetDataProcessingOptions(LDU, 0, 0)");
    EXPECT_EQ(client.DataProcessingOptions(), (Strings{"LDU"}));
    // True straight after the call; this client needs no runtime and no frame to start.
    EXPECT_TRUE(client.IsInitialized());
}

}  // namespace
