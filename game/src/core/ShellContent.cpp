/*
 * Registers the templates and scenes the game starts from. The templates are builders that
 * assemble an object tree and return its root. The boot scene creates the SDK facade, loads the
 * configuration and adds the GameBootstrap component, which later starts the game. Registration
 * runs from the inside out: the main UI builder needs the two canvas templates, and the boot scene
 * needs the main UI template. Loading goes through Resources, so the loaders for the configuration
 * types must be registered before the boot scene runs.
 */
#include "game/core/ShellContent.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/world/AudioMixer.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/AssetRef.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameBootstrap.h"
#include "game/core/services/AudioService.h"
#include "game/ui/MainUI.h"
#include "game/ui/canvas/BonusLevelBuilders.h"
#include "game/ui/canvas/DebugCanvas.h"
#include "game/ui/canvas/GameCanvas.h"
#include "game/ui/canvas/ItemScreenBuilders.h"
#include "game/ui/canvas/TutorialBuilder.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

namespace {

// A null result becomes a MissingAssetError giving the path and the content folder, so callers get
// a non-null pointer and may dereference it at once, as the boot scene does with GameConfig.
template <class T>
std::shared_ptr<const T> LoadConfig(std::string_view path) {
    std::shared_ptr<const T> asset = engine::Resources::Load<T>(path);
    if (!asset) {
        throw MissingAssetError("no configuration asset at \"" + std::string(path) +
                                "\" in the content folder " + engine::Resources::Root().string());
    }
    return asset;
}

engine::GameObject& BuildCameraRig() {
    engine::GameObject& rig = engine::GameObject::Create(std::string(ShellNames::CameraRigTemplate));
    // The brain moves its own object to the pose of the live virtual camera, so the virtual camera is its
    // sibling: were it the brain's child, every move would carry it along and the pose would feed on itself.
    engine::GameObject& camera = engine::GameObject::Create("MainCamera", &rig.transform());
    camera.AddComponent<engine::Camera>();
    // The level moves the camera when it updates the rig.
    camera.AddComponent<engine::CameraBrain>(engine::CameraBrain::UpdateMethod::ManualUpdate);
    engine::GameObject::Create("FollowCamera", &rig.transform()).AddComponent<engine::VirtualCamera>();
    return rig;
}

// Gives music and effects a source and a mixer group each, so the two can be mixed separately, and
// hangs both sources under the object that carries the AudioService.
engine::GameObject& BuildAudioService() {
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("GameMixer");
    const engine::AudioMixerGroup musicGroup = mixer->AddGroup("Music");
    const engine::AudioMixerGroup effectGroup = mixer->AddGroup("SFX");
    // The parameter name comes from AudioService itself, so the name exposed here and the one the
    // service knows cannot drift apart.
    mixer->ExposeVolume(std::string(AudioService::SoundVolumeParameter), "Master");

    engine::GameObject& root = engine::GameObject::Create(std::string(ShellNames::AudioServiceTemplate));
    auto& music = engine::GameObject::Create("Music", &root.transform())
                      .AddComponent<engine::AudioSource>(nullptr, false);
    music.loop(true);
    music.outputAudioMixerGroup(musicGroup);
    auto& effects = engine::GameObject::Create("SFX", &root.transform())
                        .AddComponent<engine::AudioSource>(nullptr, false);
    effects.outputAudioMixerGroup(effectGroup);
    // The sources live on child objects and are passed as handles; the mixer is passed along as a
    // shared pointer because the local one ends with this function.
    root.AddComponent<AudioService>(engine::Handle<engine::AudioSource>(music),
                                    engine::Handle<engine::AudioSource>(effects), mixer);
    return root;
}

// The game canvas with every panel (see ui/canvas/GameCanvas.h).
engine::GameObject& BuildGameCanvas() {
    return canvas::BuildGameCanvas();
}

}  // namespace

void RegisterShellContent(engine::Runtime& runtime, const engine::DataFolder& saveFolder,
                          const ShellOptions& options) {
    runtime.RegisterTemplate(std::string(ShellNames::CameraRigTemplate), BuildCameraRig);
    runtime.RegisterTemplate(std::string(ShellNames::AudioServiceTemplate), BuildAudioService);
    // The return type is spelled out because a lambda without it would deduce a GameObject by
    // value instead of a reference to the object built.
    runtime.RegisterTemplate(std::string(ShellNames::TutorialTemplate),
                             []() -> engine::GameObject& { return canvas::BuildTutorial(); });
    runtime.RegisterTemplate(std::string(ShellNames::ComicsCanvasTemplate),
                             []() -> engine::GameObject& { return canvas::BuildComicsCanvas(); });
    runtime.RegisterTemplate(std::string(ShellNames::BonusLevelItemTemplate),
                             []() -> engine::GameObject& { return canvas::BuildBonusLevelItemTemplate(); });
    canvas::RegisterItemTemplates(runtime);
    const engine::Template gameCanvas =
        runtime.RegisterTemplate(std::string(ShellNames::GameCanvasTemplate), BuildGameCanvas);
    const engine::Template debugCanvas =
        runtime.RegisterTemplate(std::string(ShellNames::DebugCanvasTemplate), canvas::BuildDebugCanvas);
    // Both canvas templates are captured by value, since the builder may run after this function
    // has returned and its locals are gone.
    const engine::Template mainUI = runtime.RegisterTemplate(
        std::string(ShellNames::MainUITemplate), [gameCanvas, debugCanvas]() -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create(std::string(ShellNames::MainUITemplate));
            root.AddComponent<MainUI>(gameCanvas, debugCanvas);
            return root;
        });

    // saveFolder and options arrive as references, so they too are captured by value: the scene
    // function keeps its own copies and does not depend on the caller's objects still existing
    // when the scene is built.
    runtime.RegisterScene(std::string(ShellNames::BootScene), [mainUI, saveFolder, options] {
        OttaroSDK::CreateFacadeObject();
        std::shared_ptr<const AssetProvider> assetProvider =
            LoadConfig<AssetProvider>(ConfigPaths::AssetProvider);
        // The game changes its configuration (the saved overlay, the debug page): it works on its own copy.
        auto gameConfig = std::make_shared<GameConfig>(*LoadConfig<GameConfig>(ConfigPaths::GameConfig));
        engine::GameObject& bootstrapObject =
            engine::GameObject::Create(std::string(ShellNames::BootstrapObject));
        // The bootstrap gets the configuration as shared pointers and the UI only as a template;
        // GameInit instantiates that once the SDK has reported ready.
        GameBootstrap& bootstrap =
            bootstrapObject.AddComponent<GameBootstrap>(assetProvider, gameConfig, mainUI, saveFolder);
        // GameInit copies this into the saved preferences, so it has to be set before the SDK's
        // initialised event fires.
        bootstrap.UseDebug = options.useDebug;
    });
    // This scene adds nothing of its own: the UI and the game belong to the bootstrap object,
    // which GameInit keeps alive across scene loads.
    runtime.RegisterScene(std::string(ShellNames::GameScene), [] {});
}

}  // namespace Vexmoor
