// The audio, time, notification and input services on the engine's facilities.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Session.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/AudioSystem.h"
#include "engine/world/Tween.h"
#include "game/core/PrefsSaver.h"
#include "game/core/ShellContent.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/TimeService.h"
#include "game/core/services/input/MobileInputService.h"
#include "game/core/services/input/PCInputService.h"
#include "game/core/services/notification/AndroidNotificationService.h"
#include "game/ui/MainUI.h"

namespace {

using namespace Vexmoor;

// One frame at 60 a second: dividing a frame count below by 60 gives its seconds.
constexpr float kFrame = 1.0f / 60.0f;

class ShellAudioService : public ::testing::Test {
protected:
    // Registers the template that Make looks up, so it has to run before the first Make.
    void SetUp() override { RegisterShellContent(runtime, session.dataFolder()); }

    // The service as the shipped template builds it.
    AudioService& Make() {
        // Each call creates another service. Init is left to the test, which can store preferences
        // first.
        return engine::Instantiate<AudioService>(runtime.FindTemplate(ShellNames::AudioServiceTemplate));
    }
    float Volume(const AudioService& audio) const {
        // Starts at a value that is neither 0 nor -80, the levels tested for, so a failed read
        // cannot pass for a right one.
        float volume = 1.0f;
        EXPECT_TRUE(audio.AudioMixer()->GetFloat("SoundVolume", volume));
        return volume;
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        // Gives lines such as "PlayOneShot Shot on SFX", so one comparison covers action, clip,
        // source and order.
        for (const engine::AudioRecord& r : engine::AudioSystem::Current().Records()) {
            out.push_back(std::string(engine::AudioActionName(r.action)) + " " + r.clip + " on " + r.source);
        }
        return out;
    }

    engine::Session session;  // fresh preferences, ended after the runtime
    engine::Runtime runtime;
};

TEST_F(ShellAudioService, InitAppliesTheStoredSwitchThroughTheMixerAndTheSwitchesStoreIt) {
    // Nothing is stored yet in the fresh session, so sound starts enabled at level 0.
    AudioService& fresh = Make();
    fresh.Init();
    EXPECT_FALSE(fresh.IsAudioDisabled());
    EXPECT_FLOAT_EQ(Volume(fresh), 0.0f);

    // Written directly to the preferences, past any service, so that the next one has to pick it
    // up in Init.
    engine::PlayerPrefs::SetInt("IsSoundDisabled", 1);
    AudioService& silent = Make();
    silent.Init();
    EXPECT_TRUE(silent.IsAudioDisabled());
    EXPECT_FLOAT_EQ(Volume(silent), -80.0f);

    silent.EnableAudio();
    EXPECT_FLOAT_EQ(Volume(silent), 0.0f);
    EXPECT_FALSE(PrefsSaver::IsSoundDisabled());
    // IsAudioDisabled keeps what Init found (the settings screens read it when they are built).
    EXPECT_TRUE(silent.IsAudioDisabled());
    silent.DisableAudio();
    EXPECT_FLOAT_EQ(Volume(silent), -80.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSoundDisabled"), 1);

    // Silenced, a source's voices play at gain 0.
    silent.PlayEffectSound(engine::AudioClip::Make("Boom", 1.0f));
    // The mixer level of -80 has to reach the source as a gain of 0, not merely a low one.
    EXPECT_FLOAT_EQ(silent.SfxAudioSource()->EffectiveVolume(), 0.0f);
}

TEST_F(ShellAudioService, EffectsOverlapOnTheEffectSourceAndMusicReplacesTheMusicClip) {
    AudioService& audio = Make();
    audio.Init();
    // Drops whatever creation and Init may have recorded, so Played returns just the calls below.
    engine::AudioSystem::Current().ClearRecords();

    audio.PlayEffectSound(engine::AudioClip::Make("Shot", 0.5f));
    audio.PlayEffectSound(engine::AudioClip::Make("Explosion", 1.0f));
    // Each effect gets a voice of its own, so the second does not cut off the first.
    EXPECT_EQ(audio.SfxAudioSource()->voiceCount(), 2);

    audio.PlayMusicSound(engine::AudioClip::Make("MainTheme", 60.0f));
    audio.PlayMusicSound(engine::AudioClip::Make("BossTheme", 60.0f));
    EXPECT_EQ(audio.MusicAudioSource()->clip()->name, "BossTheme");
    EXPECT_TRUE(audio.MusicAudioSource()->isPlaying());
    EXPECT_TRUE(audio.MusicAudioSource()->loop());
    // A single voice shows that the second theme took over from the first instead of mixing with
    // it.
    EXPECT_EQ(audio.MusicAudioSource()->voiceCount(), 1);

    audio.PauseMusic();
    EXPECT_FALSE(audio.MusicAudioSource()->isPlaying());
    // The pause record carries no clip name, which leaves two spaces in its line.
    EXPECT_EQ(Played(), (std::vector<std::string>{"PlayOneShot Shot on SFX", "PlayOneShot Explosion on SFX",
                                                  "Play MainTheme on Music", "Play BossTheme on Music",
                                                  "Pause  on Music"}));
}

TEST(ShellAudioServiceWiring, AMixerWithoutTheSoundVolumeParameterIsRefused) {
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Audio");
    auto& source = object.AddComponent<engine::AudioSource>(nullptr, false);
    // Both source pointers are valid here and in the next check, so the mixer is the only reason
    // to throw: once it lacks the parameter, once it is null.
    EXPECT_THROW(object.AddComponent<AudioService>(&source, &source, engine::AudioMixer::Create("Bare")),
                 std::invalid_argument);
    EXPECT_THROW(object.AddComponent<AudioService>(&source, &source, nullptr), std::invalid_argument);
}

TEST(ShellTimeService, StopsStartsAndSetsTheScaleFromTheNextFrame) {
    engine::Runtime runtime;
    TimeService time;
    // A new scale shows in deltaTime only after a frame has been stepped, so a Step follows each
    // change.
    time.StopTime();
    runtime.Step(kFrame);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    time.SetTimeScale(0.5f);
    runtime.Step(kFrame);
    // Half of 1/60 s: the frame counts as 1/120 s of game time.
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), kFrame * 0.5f);
    time.StartTime();
    runtime.Step(kFrame);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), kFrame);
    // A negative scale would run game time backwards and is refused with an exception.
    EXPECT_THROW(time.SetTimeScale(-1.0f), std::invalid_argument);
}

TEST(ShellTimeService, SlowMotionRunsDownHoldsAndRunsBackOnRealTime) {
    engine::Runtime runtime;
    TimeService time;
    // Holds a scale of 0.2 for 0.3 s; the ramps down and up come on top of that.
    time.StartSlowMotion(0.3f, 0.2f);

    // Down over 0.85 s, held for 0.3 s, back up over 0.45 s: 1.6 s of real time whatever the scale does.
    runtime.RunFrames(45, kFrame);  // 0.75 s
    // 45 frames end before the 0.85 s ramp does, so the scale is strictly between 1 and 0.2.
    EXPECT_GT(engine::Time::timeScale(), 0.2f);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    runtime.RunFrames(10, kFrame);  // 0.92 s
    // 55 frames, and 65 in the next check, both fall in the hold, which lasts from 0.85 s to 1.15
    // s.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    runtime.RunFrames(10, kFrame);  // 1.08 s
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    runtime.RunFrames(25, kFrame);  // 1.5 s
    // 90 frames lie on the way up, between 1.15 s and 1.6 s.
    EXPECT_GT(engine::Time::timeScale(), 0.2f);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    runtime.RunFrames(12, kFrame);  // 1.7 s
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // No tween may stay behind once the scale is back at 1.
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);

    // Even a slow motion down to a standstill comes back.
    time.StartSlowMotion(0.1f, 0.0f);
    runtime.RunFrames(54, kFrame);  // 0.9 s
    // The hold now lasts from 0.85 s to 0.95 s. Measured in scaled time it would never end, since
    // none passes at a scale of 0; on real time the scale is back at 1.4 s, well before the check
    // at 2 s.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    runtime.RunFrames(66, kFrame);  // 2 s
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(ShellNotificationService, AddNotificationReplacesEveryNotificationByOneDailyReminder) {
    engine::Notifications::Reset();
    // A fixed clock makes the fire time below an exact value.
    const engine::DateTime now = engine::DateTime::FromLocal(2024, 6, 10, 18, 30, 0);
    engine::WallClock::SetFixed(now);

    engine::Notifications::RegisterChannel({"other", "Other", 2, "Something else"});
    // Sent on a different channel, and it has to go as well: AddNotification clears the whole
    // schedule, not just the entries of its own channel.
    engine::Notifications::SendNotification({"Old", "old text", now, std::nullopt, "", ""}, "other");

    AndroidNotificationService service;
    // Calls go through the base type, so it is the Android override that has to do the work.
    NotificationService& asBase = service;
    asBase.AddNotification("Come back!");
    asBase.AddNotification("Your squad waits");

    const std::vector<engine::ScheduledNotification> scheduled = engine::Notifications::Scheduled();
    // Three notifications were sent in all and only the last is left. The check is fatal because
    // the next line indexes the list.
    ASSERT_EQ(scheduled.size(), 1u);
    const engine::ScheduledNotification& n = scheduled[0];
    EXPECT_EQ(n.channelId, "marrowick");
    EXPECT_EQ(n.notification.title, "Marrowick");
    EXPECT_EQ(n.notification.text, "Your squad waits");
    // Same time of day, one day after the fixed clock; the repeat interval of 24 hours carries it
    // on from there.
    EXPECT_EQ(n.notification.fireTime, engine::DateTime::FromLocal(2024, 6, 11, 18, 30, 0));
    ASSERT_TRUE(n.notification.repeatInterval.has_value());
    EXPECT_EQ(*n.notification.repeatInterval, std::chrono::hours(24));
    EXPECT_EQ(n.notification.largeIcon, "icon_1");
    EXPECT_EQ(n.notification.smallIcon, "icon_0");

    const std::vector<engine::NotificationChannel> channels = engine::Notifications::Channels();
    // Channels survive the clearing of the schedule, and two calls to AddNotification list the
    // service's channel once.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1],
              (engine::NotificationChannel{"marrowick", "Marrowick Channel", 3, "Game Notification"}));

    // The fixed clock and the schedule are reached through static calls and would otherwise carry
    // over into later tests.
    engine::WallClock::UseSystem();
    engine::Notifications::Reset();
}

TEST(ShellInputService, ThePointerIsThePrimaryTouchWhileItIsDown) {
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("UI");
    MainUI& ui = root.AddComponent<MainUI>(engine::Template{});
    MobileInputService input(ui);
    const InputService& asBase = input;
    // No touch reads as zero, so the value alone cannot tell a missing touch from one at the
    // origin.
    EXPECT_EQ(asBase.MousePosition(), glm::vec3(0.0f));

    engine::EventSystem& events = engine::EventSystem::Current();
    events.PointerDown(glm::vec2(120.0f, 640.0f));
    EXPECT_EQ(asBase.MousePosition(), glm::vec3(120.0f, 640.0f, 0.0f));
    events.PointerMove(glm::vec2(130.0f, 600.0f));
    EXPECT_EQ(asBase.MousePosition(), glm::vec3(130.0f, 600.0f, 0.0f));
    events.PointerUp(glm::vec2(130.0f, 600.0f));
    // The release position is dropped at once, unlike with a mouse, whose last position stays.
    EXPECT_EQ(asBase.MousePosition(), glm::vec3(0.0f));
}

TEST(ShellInputService, WithAMouseThePointerKeepsItsLastPositionBetweenPresses) {
    engine::Runtime runtime;
    EXPECT_FALSE(PCInputService::UseOnThisPlatform());  // touch unless the platform says otherwise
    PCInputService& mouse = engine::GameObject::Create("PCInputService").AddComponent<PCInputService>();
    const InputService& asBase = mouse;
    EXPECT_EQ(asBase.MousePosition(), glm::vec3(0.0f));
    // Only a move with no press, and the position still has to be kept.
    mouse.PointerMoved(glm::vec2(300.0f, 900.0f));
    runtime.Step(kFrame);
    EXPECT_EQ(asBase.MousePosition(), glm::vec3(300.0f, 900.0f, 0.0f));
}

}  // namespace
