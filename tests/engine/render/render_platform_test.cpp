// The window layer's platform halves without a display: SDL events handed to the UI through the input driver,
// and the audio voices mixed as tones at the gains the audio system gives them (the dummy audio driver).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlAudioOutput.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/Ui.h"
#include "engine/world/AudioMixer.h"
#include "engine/world/AudioSource.h"
#include "engine/world/AudioSystem.h"

namespace {

// Mixes the given number of frames, two samples each, and returns the highest absolute value.
// Mixing moves the voices forward, so each call also uses up playing time; a repeated call hears
// the next stretch of sound, not the same one.
float Loudest(engine::SdlAudioOutput& output, std::size_t frames = 2048) {
    std::vector<float> samples(frames * 2);
    output.Mix(samples);
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

// SDL_Event is a union, so the position must go into the member that matches the type: motion for
// moves, button for presses and releases. Coordinates are window pixels with y down.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

TEST(WindowInputTest, MousePressesDragsWheelStepsAndKeysReachTheUiThroughTheInputDriver) {
    engine::Runtime runtime;
    std::unique_ptr<engine::RenderTarget> target = engine::RenderTarget::CreateSoftware(540, 960);
    engine::Canvas& canvas = engine::ui::CreateCanvas("Screen");
    engine::Button& button = engine::ui::CreateButton("Ok", canvas.rectTransform(), "OK");
    engine::ui::Place(button.rectTransform(), glm::vec2(0.0f), {540.0f, 960.0f}, {300.0f, 100.0f});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    engine::ScrollRect& list = engine::ui::CreateScrollView("List", canvas.rectTransform(), false);
    engine::ui::Place(list.rectTransform(), glm::vec2(0.0f), {540.0f, 400.0f}, {600.0f, 300.0f});
    // Makes the content much taller than the 300-high list; with nothing to scroll, the wheel
    // check below could not see a change.
    list.content()->sizeDelta({0.0f, 1200.0f});
    // Runs one frame of no length over the new UI before any input is sent to it.
    runtime.Step(0.0f);

    engine::WindowInput input(*target, runtime);
    glm::vec2 reported(0.0f);
    input.onPointerMoved = [&](const glm::vec2& p) { reported = p; };
    // The centre of a 540 x 960 target is the centre of the reference screen.
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480)));
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONUP, 270, 480)));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(reported, glm::vec2(540.0f, 960.0f));
    // A press that drags off the button does not click.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    // Pixel y = 300 is reference y = 1320, well above the button, whose top edge is at 1010.
    input.Handle(Mouse(SDL_MOUSEMOTION, 270, 300));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 270, 300));
    EXPECT_EQ(clicks, 1);

    // The wheel over the list scrolls it down from the top.
    input.Handle(Mouse(SDL_MOUSEMOTION, 270, 760));
    // The normalized position counts from the bottom, so 1 is the top of the list and scrolling
    // down lowers it.
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is filled in and the whole-step y stays 0, so the handler has to read
    // the precise one to move the list.
    wheel.wheel.preciseY = -2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    input.Handle(wheel);
    EXPECT_LT(list.verticalNormalizedPosition(), 1.0f);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_1;
    input.Handle(key);
    const engine::EventSystem& events = engine::EventSystem::Of(runtime);
    // The key counts as held from its down event until its up event, with no step needed in
    // between.
    EXPECT_TRUE(events.GetKey(engine::KeyCode::Alpha1));
    key.type = SDL_KEYUP;
    input.Handle(key);
    EXPECT_FALSE(events.GetKey(engine::KeyCode::Alpha1));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False tells the caller's event loop to stop; the presses and releases above returned true.
    EXPECT_FALSE(input.Handle(quit));
}

TEST(WindowInputTest, SdlKeysMapToTheGamesKeyCodes) {
    // Samples both ends of the digit, letter and function key ranges, so a shifted range shows up.
    // The last row is a key without a counterpart, which must map to None.
    const std::pair<int, engine::KeyCode> table[] = {
        {SDLK_0, engine::KeyCode::Alpha0},
        {SDLK_9, engine::KeyCode::Alpha9},
        {SDLK_KP_0, engine::KeyCode::Keypad0},
        {SDLK_KP_7, engine::KeyCode::Keypad7},
        {SDLK_a, engine::KeyCode::A},
        {SDLK_z, engine::KeyCode::Z},
        {SDLK_F1, engine::KeyCode::F1},
        {SDLK_F12, engine::KeyCode::F12},
        {SDLK_RETURN, engine::KeyCode::Return},
        {SDLK_KP_ENTER, engine::KeyCode::KeypadEnter},
        {SDLK_BACKSPACE, engine::KeyCode::Backspace},
        {SDLK_ESCAPE, engine::KeyCode::Escape},
        {SDLK_LEFT, engine::KeyCode::LeftArrow},
        {SDLK_RSHIFT, engine::KeyCode::RightShift},
        {SDLK_CAPSLOCK, engine::KeyCode::None},
    };
    for (const auto& [sdl, key] : table)
        EXPECT_EQ(engine::KeyCodeFromSdl(sdl), key) << SDL_GetKeyName(sdl);
}

class AudioOutputTest : public ::testing::Test {
protected:
    // SDL picks its audio driver when the audio subsystem starts, so the variable is set once
    // before the first test opens an output. The final 1 overrides a value already in the
    // environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(AudioOutputTest, VoicesSoundAtTheirGainUntilPausedSilencedOrOver) {
    engine::SdlAudioOutput output;
    engine::AudioVoiceInfo voice;
    // The caller chooses the id, and every later call about this voice must use the same number.
    voice.id = 7;
    voice.clip = engine::AudioClip::Make("Shot", 0.1f);
    voice.volume = 1.0f;
    output.StartVoice(voice);
    EXPECT_GT(Loudest(output), 0.05f);
    output.SetVoiceVolume(7, 0.5f);
    // A short read, so that little of the 0.1 s tone is used up before the pause is tested.
    const float half = Loudest(output, 256);
    EXPECT_GT(half, 0.0f);
    output.PauseVoice(7, true);
    EXPECT_EQ(Loudest(output), 0.0f);
    output.PauseVoice(7, false);
    // 0.1 s of tone: after a quarter second it is silent, though its voice lives on until it is stopped.
    Loudest(output, static_cast<std::size_t>(engine::SdlAudioOutput::kSampleRate / 4));
    EXPECT_EQ(Loudest(output), 0.0f);
    // An ended tone does not free its voice, so whoever started it must still call StopVoice.
    EXPECT_EQ(output.voiceCount(), 1u);
    output.StopVoice(7);
    EXPECT_EQ(output.voiceCount(), 0u);
    // Every clip name keeps its own tone.
    EXPECT_EQ(engine::ToneOf(*voice.clip).frequency,
              engine::ToneOf(*engine::AudioClip::Make("Shot", 2.0f)).frequency);
    // A clip without a length still gets an audible tone of a quarter second.
    EXPECT_FLOAT_EQ(engine::ToneOf(*engine::AudioClip::Make("NoLength", 0.0f)).length, 0.25f);
}

TEST_F(AudioOutputTest, TheMixersSoundVolumeAndMuteSilenceTheSourcesVoices) {
    engine::Runtime runtime;
    auto output = std::make_shared<engine::SdlAudioOutput>();
    engine::AudioSystem& audio = runtime.Service<engine::AudioSystem>();
    // Set before Play so that the source's voice is started on the output this test listens to.
    audio.SetOutput(output);
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("Main");
    // Publishes the volume of the Master group under a name, which is the handle the SetFloat
    // calls below use.
    mixer->ExposeVolume("SoundVolume", "Master");
    engine::GameObject& object = engine::GameObject::Create("Music");
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>(nullptr, false);
    source.outputAudioMixerGroup(mixer->master());
    source.clip(engine::AudioClip::Make("Theme", 10.0f));
    // Looping keeps the sound going however many frames the checks consume, so silence can only
    // come from the mixer or the mute.
    source.loop(true);
    source.Play();
    // The test steps the runtime after each change and before it listens, since the audio system
    // passes gains to its output during a step.
    runtime.Step(0.016f);
    EXPECT_GT(Loudest(*output), 0.0f);

    mixer->SetFloat("SoundVolume", -80.0f);
    runtime.Step(0.016f);
    // The comparison is exact: the lowest setting must give true silence, not merely a very quiet
    // tone.
    EXPECT_EQ(Loudest(*output), 0.0f);
    mixer->SetFloat("SoundVolume", 0.0f);
    runtime.Step(0.016f);
    EXPECT_GT(Loudest(*output), 0.0f);
    // The mixer is back at 0 and was just heard, so the silence that follows is due to the mute
    // alone.
    source.mute(true);
    runtime.Step(0.016f);
    EXPECT_EQ(Loudest(*output), 0.0f);
}

}  // namespace
