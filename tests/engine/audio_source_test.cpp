/*
 * Checks how Play, PlayOneShot, Pause and Stop on an audio source turn into voices in the shared
 * audio system, how mixer gain scales their volume, and what an attached output is told. A fixture
 * sets up one runtime with a music source and an effects source. The tests move time with explicit
 * Step calls, so expected positions are sums of those steps, then read voice counts, play
 * positions and the system's records. Clip parsing is tested last and needs no runtime.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/AudioMixer.h"
#include "engine/world/AudioSource.h"
#include "engine/world/AudioSystem.h"

namespace {

using engine::AudioAction;
using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;

class AudioTest : public ::testing::Test {
protected:
    // The lengths decide the step sizes below: the theme outlasts two steps of one second but not
    // a third, and the shot ends between 0.2 s and 0.3 s.
    AudioTest()
        : theme(AudioClip::Make("MainTheme", 2.5f)),
          shot(AudioClip::Make("PistolShot", 0.25f)),
          music(GameObject::Create("Music").AddComponent<AudioSource>()),
          effects(GameObject::Create("Effects").AddComponent<AudioSource>()),
          audio(AudioSystem::Current()) {}

    // "Play MainTheme on Music" lines of what was recorded.
    std::vector<std::string> Log() const {
        // Lines come out in recorded order. A record without a clip name gives just the action and
        // the source, such as "Pause Music".
        std::vector<std::string> lines;
        for (const auto& r : audio.Records()) {
            std::string line = std::string(engine::AudioActionName(r.action)) + " ";
            if (!r.clip.empty())
                line += r.clip + " on ";
            lines.push_back(line + r.source);
        }
        return lines;
    }

    // Must stay the first member: members are initialised in declaration order, and the
    // constructor creates objects and asks for the current audio system. It is also destroyed
    // last.
    engine::Runtime runtime;
    std::shared_ptr<const AudioClip> theme;
    std::shared_ptr<const AudioClip> shot;
    AudioSource& music;
    AudioSource& effects;
    AudioSystem& audio;
};

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTime) {
    music.clip(theme);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    runtime.SetTimeScale(0.0f);  // the game is stopped; the sound is not
    runtime.Step(1.0f);
    runtime.Step(1.0f);
    EXPECT_TRUE(music.isPlaying());
    // Exact comparison is fine here, because 1.0 + 1.0 has no rounding error.
    EXPECT_EQ(music.time(), 2.0f);
    runtime.Step(1.0f);
    EXPECT_FALSE(music.isPlaying());
    // A clip that runs out is recorded as "End", distinct from the "Stop" that an explicit call
    // leaves.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Play MainTheme on Music", "End MainTheme on Music"}));

    // Pitch 2 plays it in half the time.
    music.pitch(2.0f);
    music.Play();
    // At pitch 2 the 2.5 s clip lasts 1.25 s. The steps 1.0 + 0.25 land exactly on that, so a
    // voice that reaches its length counts as finished. The time scale is still 0 here.
    runtime.Step(1.0f);
    EXPECT_TRUE(music.isPlaying());
    runtime.Step(0.25f);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheMainVoice) {
    music.clip(theme);
    music.loop(true);
    music.Play();
    effects.PlayOneShot(shot);
    effects.PlayOneShot(shot, 0.5f);
    music.PlayOneShot(shot);
    // The theme, two shots on Effects and one on Music: each one-shot gets its own voice, even
    // with the same clip on the same source.
    EXPECT_EQ(audio.voiceCount(), 4u);
    EXPECT_EQ(effects.voiceCount(), 2);
    EXPECT_FALSE(effects.isPlaying());  // one-shots are not the main voice
    // The indices below rely on voices being listed in the order they were started: 0 is the
    // theme, 2 the half-volume shot, 3 the shot on Music.
    const auto voices = audio.Voices();
    ASSERT_EQ(voices.size(), 4u);
    EXPECT_FLOAT_EQ(voices[2].volume, 0.5f);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_FALSE(voices[3].loop);  // a one-shot never loops

    // Stops short of the shot's 0.25 s, so the next one-shot overlaps the first ones. After a
    // further 0.1 s those are at 0.3 s and over, while the new one is at 0.1 s.
    runtime.Step(0.2f);
    effects.PlayOneShot(shot);  // starts while the others still play
    EXPECT_EQ(effects.voiceCount(), 3);
    runtime.Step(0.1f);  // the first two have ended
    EXPECT_EQ(effects.voiceCount(), 1);
    EXPECT_EQ(music.voiceCount(), 1);  // the looping theme, its one-shot over
    for (int i = 0; i < 10; ++i)
        runtime.Step(1.0f);
    EXPECT_TRUE(music.isPlaying());  // looping
    // 0.2 + 0.1 + 10 is 10.3 s of play, which wraps after four loops to 0.3 s. The tolerance
    // covers the rounding of 0.2 and 0.1.
    EXPECT_NEAR(music.time(), std::fmod(10.3f, 2.5f), 1e-4f);
    EXPECT_EQ(effects.voiceCount(), 0);
    EXPECT_EQ(Log().front(), "Play MainTheme on Music");
    EXPECT_EQ(Log()[1], "PlayOneShot PistolShot on Effects");
}

TEST_F(AudioTest, PauseUnPauseAndStop) {
    music.clip(theme);
    music.Play();
    music.PlayOneShot(shot);
    runtime.Step(0.1f);
    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    // Pausing holds the main voice and the one-shot together, and held voices still count.
    EXPECT_EQ(music.voiceCount(), 2);
    for (int i = 0; i < 5; ++i)
        runtime.Step(1.0f);
    EXPECT_NEAR(music.time(), 0.1f, 1e-6f);  // paused voices do not move
    music.UnPause();
    EXPECT_TRUE(music.isPlaying());
    runtime.Step(0.2f);
    EXPECT_EQ(music.voiceCount(), 1);  // the one-shot ended after its remaining 0.15 s
    music.Stop();
    EXPECT_EQ(music.voiceCount(), 0);
    // Stop and Pause on a source without voices leave no record, so the expected log ends with a
    // single "Stop Music".
    music.Stop();  // nothing left: not recorded again
    music.Pause();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Play MainTheme on Music", "PlayOneShot PistolShot on Music",
                                               "Pause Music", "UnPause Music", "End PistolShot on Music",
                                               "Stop Music"}));
    // Play restarts the main voice.
    music.Play();
    runtime.Step(1.0f);
    music.Play();
    // Play on a source that is already playing replaces its main voice instead of adding a second,
    // hence position 0 and a count of 1.
    EXPECT_EQ(music.time(), 0.0f);
    EXPECT_EQ(music.voiceCount(), 1);
}

TEST_F(AudioTest, MixerVolumeParameterInDecibels) {
    auto mixer = AudioMixer::Create("Main");
    // Added without naming a parent, the group still sits under "Master": the Master parameter
    // below changes its volume.
    auto sfx = mixer->AddGroup("SFX");
    mixer->ExposeVolume("SoundVolume", "Master");
    mixer->ExposeVolume("SfxVolume", "SFX");
    effects.outputAudioMixerGroup(sfx);
    effects.volume(0.8f);
    EXPECT_FLOAT_EQ(effects.EffectiveVolume(), 0.8f);

    EXPECT_TRUE(mixer->SetFloat("SoundVolume", -80.0f));  // everything off
    // Exactly zero, not just quiet: -80 dB taken as plain gain would be 0.0001 and leave 0.00008.
    // The bottom of the range is treated as silence.
    EXPECT_EQ(effects.EffectiveVolume(), 0.0f);
    EXPECT_TRUE(mixer->SetFloat("SoundVolume", 0.0f));  // back on
    EXPECT_FLOAT_EQ(effects.EffectiveVolume(), 0.8f);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -6.0f));
    // Decibels become a factor of 10^(dB/20), so -6 dB is 0.501187.
    EXPECT_NEAR(effects.EffectiveVolume(), 0.8f * 0.501187f, 1e-5f);
    EXPECT_TRUE(mixer->SetFloat("SoundVolume", 6.0f));  // the parent's gain multiplies
    // +6 dB is about 1.995262, and 1.995262 * 0.501187 is 1, which brings back the source's own
    // 0.8.
    EXPECT_NEAR(effects.EffectiveVolume(), 0.8f, 1e-5f);

    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("SoundVolume", value));
    EXPECT_EQ(value, 6.0f);
    mixer->SetFloat("SoundVolume", -200.0f);
    mixer->GetFloat("SoundVolume", value);
    EXPECT_EQ(value, -80.0f);  // clamped
    // Clearing puts the parameter back to 0 dB, as the read that follows shows.
    EXPECT_TRUE(mixer->ClearFloat("SoundVolume"));
    mixer->GetFloat("SoundVolume", value);
    EXPECT_EQ(value, 0.0f);
    {
        engine::LogCapture log;
        EXPECT_FALSE(mixer->SetFloat("MusicVolume", 0.0f));
        // NaN is refused even for an exposed name.
        EXPECT_FALSE(mixer->SetFloat("SoundVolume", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no exposed parameter 'MusicVolume'"));
    }
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_THROW(mixer->AddGroup("SFX"), std::invalid_argument);
    // The parent must exist already. The failed call leaves no "Voice" group behind, which
    // FindGroup confirms below.
    EXPECT_THROW(mixer->AddGroup("Voice", "Nowhere"), std::invalid_argument);
    EXPECT_EQ(mixer->FindGroup("SFX"), sfx);
    EXPECT_FALSE(mixer->FindGroup("Voice").IsValid());

    effects.mute(true);
    // Unmuted it would be about 0.4, with Master back at 0 dB and SFX still at -6 dB.
    EXPECT_EQ(effects.EffectiveVolume(), 0.0f);
}

TEST_F(AudioTest, ActivationPlayOnAwakeAndDestruction) {
    GameObject& car = GameObject::Create("Car");
    // Deactivated before the source is added, so play on awake has to wait for the activation
    // below.
    car.SetActive(false);
    auto& engineSound = car.AddComponent<AudioSource>(theme);
    engineSound.loop(true);
    EXPECT_FALSE(engineSound.isPlaying());
    car.SetActive(true);  // plays on awake
    EXPECT_TRUE(engineSound.isPlaying());
    car.SetActive(false);  // stops with its object
    EXPECT_EQ(engineSound.voiceCount(), 0);
    {
        engine::LogCapture log;
        engineSound.Play();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive or disabled"));
        effects.Play();  // no clip
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Play without a clip"));
    }
    // Neither refused Play left a voice behind.
    EXPECT_EQ(audio.voiceCount(), 0u);

    car.SetActive(true);
    engineSound.PlayOneShot(shot);
    // Reactivating started the theme again, and the one-shot is the second voice.
    EXPECT_EQ(audio.voiceCount(), 2u);
    engine::Destroy(car);
    // Destroy takes effect at the end of a frame, so a step has to run before the voices are gone.
    runtime.Step(0.01f);
    EXPECT_EQ(audio.voiceCount(), 0u);

    // The second argument switches off play on awake, although the object is active and has a
    // clip.
    auto quiet = GameObject::Create("Quiet").AddComponent<AudioSource>(theme, false).isPlaying();
    EXPECT_FALSE(quiet);
}

TEST_F(AudioTest, AnOutputHearsWhatPlays) {
    // Writes down the calls in order, so both the set of notifications and their sequence can be
    // compared.
    struct Output : engine::AudioOutput {
        std::vector<std::string> calls;
        void StartVoice(const engine::AudioVoiceInfo& v) override {
            calls.push_back("start " + v.clip->name);
        }
        void StopVoice(std::uint64_t) override { calls.push_back("stop"); }
        void PauseVoice(std::uint64_t, bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
        void SetVoiceVolume(std::uint64_t, float volume) override {
            calls.push_back("volume " + std::to_string(volume));
        }
    };
    auto output = std::make_shared<Output>();
    music.clip(theme);
    music.Play();  // already playing when the output arrives
    // An output that arrives late is told about voices already running: "start MainTheme" comes
    // first in the list.
    audio.SetOutput(output);
    effects.PlayOneShot(shot);
    music.Pause();
    music.volume(0.5f);
    runtime.Step(0.5f);  // the one-shot ends; the paused theme keeps its old volume until it moves
    music.UnPause();
    runtime.Step(0.1f);
    // The volume set during the pause is reported after "resume". std::to_string prints six
    // decimals, hence "0.500000".
    EXPECT_EQ(output->calls, (std::vector<std::string>{"start MainTheme", "start PistolShot", "pause", "stop",
                                                       "resume", "volume 0.500000"}));
}

TEST(AudioClipJson, ReadsAndChecksClips) {
    const auto clip = nlohmann::json::parse(R"({"name": "BossRoar", "length": 2.5})").get<AudioClip>();
    EXPECT_EQ(clip.name, "BossRoar");
    EXPECT_EQ(clip.length, 2.5f);
    EXPECT_THROW(nlohmann::json::parse(R"({"name": "Bad", "length": -1})").get<AudioClip>(),
                 std::invalid_argument);
    // A length must be finite as well as not negative.
    EXPECT_THROW(AudioClip::Make("Bad", std::numeric_limits<float>::infinity()), std::invalid_argument);
}

}  // namespace
