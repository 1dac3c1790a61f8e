/*
 * Builds two overlay canvases in code, one for the tutorial and one for the comics page. For both,
 * an overload without a look fetches the game's shared table and calls the overload that does the
 * work, which can also be called with another look. The tutorial's backdrop, narrator, isolation
 * frame and fingers start inactive, and pointers to them are collected in one Parts value. The
 * Tutorial component is added last and gets those parts first, then the narrator messages.
 */
#include "game/ui/canvas/TutorialBuilder.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAnimator.h"
#include "game/configs/AssetRef.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/tutorial/TutorialFinger.h"
#include "game/ui/tutorial/TutorialNarator.h"

namespace Vexmoor::canvas {

namespace {

// An image that never takes a press.
engine::Image& MarkImage(const UiLook& look, const std::string& key, engine::RectTransform& parent) {
    engine::Image& image = LookImage(look, key, parent);
    image.raycastTarget(false);
    return image;
}

// Children added afterwards are hidden along with the node, so a whole group is built out of sight
// and appears by activating this one object.
engine::RectTransform& HiddenNode(const UiLook& look, const std::string& key, engine::RectTransform& parent) {
    engine::RectTransform& node = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, node);
    node.gameObject().SetActive(false);
    return node;
}

}  // namespace

std::string NarratorMessagePath(int stage) {
    char buffer[64];
    // The stage is padded to two digits: stage 3 gives "Configs/Tutorial/NarratorMessage03" and
    // stage 12 ends in "12". The fixed part has 32 characters and an int needs at most 11, so the
    // 64 bytes are enough for any stage.
    std::snprintf(buffer, sizeof buffer, "Configs/Tutorial/NarratorMessage%02d", stage);
    return buffer;
}

// The position in the result is the stage number, and the result has exactly TutorialStageCount
// entries, since a stage without a message ends the load with an exception.
std::vector<TutorialNarratorMessageData> LoadNarratorMessages() {
    std::vector<TutorialNarratorMessageData> messages;
    for (int stage = 0; stage < TutorialStageCount; ++stage) {
        const std::string path = NarratorMessagePath(stage);
        std::shared_ptr<const TutorialNarratorMessageData> message =
            engine::Resources::Load<TutorialNarratorMessageData>(path);
        // Skipping a missing message instead would move the later ones down a place and pair them
        // with the wrong stages.
        if (!message)
            throw MissingAssetError("no narrator message at \"" + path + "\"");
        // The message is copied out of the shared asset, so the list does not depend on the asset
        // staying loaded.
        messages.push_back(*message);
    }
    return messages;
}

engine::GameObject& BuildTutorial() {
    // The temporary shared pointer from Game lives until the inner call returns, so the look stays
    // valid during the build. Nothing built there may keep a reference to it.
    return BuildTutorial(*UiLook::Game(), LoadNarratorMessages());
}

engine::GameObject& BuildTutorial(const UiLook& look, std::vector<TutorialNarratorMessageData> messages) {
    const std::string key(TutorialRootName);
    engine::Canvas& canvas =
        engine::ui::CreateCanvas(key, engine::RenderMode::ScreenSpaceOverlay, TutorialSortingOrder);
    engine::RectTransform& root = canvas.rectTransform();
    Tutorial::Parts parts;

    // Black background and narrator.
    engine::Image& black = engine::ui::CreateBackdrop("BlackBackground", root);
    look.Apply(Join(key, "BlackBackground"), black);
    black.gameObject().SetActive(false);
    parts.blackBackground = &black.gameObject();

    const std::string naratorKey = Join(key, "Narrator");
    engine::RectTransform& naratorNode = HiddenNode(look, naratorKey, root);
    auto& group = naratorNode.gameObject().AddComponent<engine::CanvasGroup>();
    // The narrator is hidden twice, by its inactive node and by this alpha of 0. Both have to be
    // changed before it can be seen.
    group.alpha(0.0f);
    const std::string windowKey = Join(naratorKey, "Window");
    engine::Image& window = LookImage(look, windowKey, naratorNode);
    engine::Label& text = LookLabel(look, Join(windowKey, "Text"), window.rectTransform());
    engine::Button& continueButton =
        LookButton(look, Join(windowKey, "ContinueButton"), window.rectTransform());
    // Presses are refused until the button is made interactable again.
    continueButton.interactable(false);
    auto& narator = naratorNode.gameObject().AddComponent<TutorialNarator>();
    narator.Wire(continueButton, text, group);
    parts.narrator = &narator;

    // Isolation frame.
    const std::string isolationKey = Join(key, "Isolation");
    // The four sides are passed on as rects so that they can be moved and sized around a target.
    // As MarkImage turns off their raycasts, they cover the screen only visually and do not block
    // presses.
    engine::RectTransform& isolation = HiddenNode(look, isolationKey, root);
    parts.isolation = &isolation.gameObject();
    parts.isolationUp = &MarkImage(look, Join(isolationKey, "Up"), isolation).rectTransform();
    parts.isolationDown = &MarkImage(look, Join(isolationKey, "Down"), isolation).rectTransform();
    parts.isolationRight = &MarkImage(look, Join(isolationKey, "Right"), isolation).rectTransform();
    parts.isolationLeft = &MarkImage(look, Join(isolationKey, "Left"), isolation).rectTransform();

    // Pointing finger.
    const std::string fingerKey = Join(key, "Finger");
    engine::RectTransform& finger = HiddenNode(look, fingerKey, root);
    parts.finger = &finger.transform();
    parts.fingerBackground = &MarkImage(look, Join(fingerKey, "Background"), finger);
    // The two finger images go both to Parts and to the TutorialFinger on the node. Their order
    // matters in Wire, since both have the same type, and on screen, where the up finger lies over
    // the bottom one.
    engine::Image& bottom = MarkImage(look, Join(fingerKey, "BottomFinger"), finger);
    engine::Image& up = MarkImage(look, Join(fingerKey, "UpFinger"), finger);
    parts.bottomFingerImage = &bottom;
    parts.upFingerImage = &up;
    engine::Label& fingerText = LookLabel(look, Join(fingerKey, "Text"), finger);
    // The text follows the pointer over the control it points at, so it must not catch the press.
    fingerText.raycastTarget(false);
    parts.fingerText = &fingerText;
    finger.gameObject().AddComponent<TutorialFinger>().Wire(bottom, up);

    // Swipe finger.
    const std::string swipeKey = Join(key, "SwipeFinger");
    engine::RectTransform& swipe = HiddenNode(look, swipeKey, root);
    parts.swipeFinger = &swipe.transform();
    parts.fingerSwipeImage = &MarkImage(look, Join(swipeKey, "Image"), swipe);

    Tutorial& tutorial = canvas.gameObject().AddComponent<Tutorial>();
    // Parts is moved away here and must not be read afterwards. Its pointers refer to objects
    // under this canvas and are good only while those exist.
    tutorial.Wire(std::move(parts));
    tutorial.SetNarratorMessages(std::move(messages));
    return canvas.gameObject();
}

engine::GameObject& BuildComicsCanvas() {
    return BuildComicsCanvas(*UiLook::Game());
}

// The returned canvas is active. Neither the group, the page nor the text catches presses, so
// input goes through to whatever lies below.
engine::GameObject& BuildComicsCanvas(const UiLook& look) {
    const std::string key(ComicsCanvasName);
    engine::Canvas& canvas =
        engine::ui::CreateCanvas(key, engine::RenderMode::ScreenSpaceOverlay, ComicsSortingOrder);
    engine::RectTransform& root = canvas.rectTransform();
    auto& group = canvas.gameObject().AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts(false);
    engine::Image& page = MarkImage(look, Join(key, "Page"), root);
    LookLabel(look, Join(Join(key, "Page"), "Text"), page.rectTransform()).raycastTarget(false);
    // The clip and the track added below have to use the same state name and length, or the
    // scaling would not run over the whole clip.
    auto& animation = page.gameObject().AddComponent<engine::UIAnimator>(
        engine::UIAnimator::SingleClip(Tutorial::ComicStateName, Tutorial::ComicSeconds));
    // The track's function runs after this one has returned, so it holds the pointer by value. The
    // animator sits on the page's own object, next to the transform it scales.
    engine::Transform* pageTransform = &page.transform();
    // The scale eases from 1 at time 0 to 1.1 at ComicSeconds, passing 1.05 halfway. It is applied
    // to all three axes of the page, and the text grows with it as its child.
    animation.AddTrack(Tutorial::ComicStateName,
                       engine::AnimationCurve::EaseInOut(0.0f, 1.0f, Tutorial::ComicSeconds, 1.1f),
                       [pageTransform](float scale) { pageTransform->localScale(glm::vec3(scale)); });
    return canvas.gameObject();
}

}  // namespace Vexmoor::canvas
