/*
 * Builds the feedback images and particles of a quest widget under a root given by the caller, and
 * returns them as plain pointers in one Effects value. Each part's look is resolved first against
 * the widget's own key, then against the shared Widgets/PlayerQuests one, so a table holding
 * neither makes the build throw. The two feedback images start fully transparent and have to be
 * faded in by whoever uses them.
 */
#include "game/ui/canvas/QuestEffectsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticle.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"

namespace Vexmoor::canvas {

namespace {

std::string QuestPartKey(const UiLook& look, std::string_view key, std::string_view part) {
    return look.Resolve(Join(key, part), Join("Widgets/PlayerQuests", part));
}

engine::Image& EffectImage(const UiLook& look, std::string_view key, std::string_view part,
                           engine::RectTransform& root) {
    engine::Image& image = engine::ui::CreateImage(std::string(part), root);
    look.Apply(QuestPartKey(look, key, part), image);
    image.raycastTarget(false);
    return image;
}

// The object is named after the part, not after the node that was resolved. A node without a
// sprite leaves the particle's texture as it was created.
engine::UIParticle& Effect(const UiLook& look, std::string_view key, std::string_view part,
                           engine::RectTransform& root, float seconds, bool loop) {
    engine::UIParticle& particle = engine::ui::CreateParticle(std::string(part), root, seconds, loop);
    const std::string partKey = QuestPartKey(look, key, part);
    look.Apply(partKey, engine::RectOf(particle.gameObject()));
    if (const auto& sprite = look.Node(partKey).sprite)
        particle.texture(look.Sprite(*sprite));
    return particle;
}

}  // namespace

PlayerQuests::Effects BuildPlayerQuestEffects(const UiLook& look, std::string_view key,
                                              engine::RectTransform& root) {
    PlayerQuests::Effects effects;
    engine::Image& background = EffectImage(look, key, "FeedbackBackground", root);
    // This has to follow EffectImage, which may set the colour from the look and would overwrite
    // the alpha. Only the alpha changes, so raising it later brings back the look's own tint.
    background.color(background.color().WithAlpha(0.0f));
    // The flash lies under the labels.
    background.transform().SetSiblingIndex(0);
    effects.feedbackBackground = &background;
    engine::Image& frame = EffectImage(look, key, "FeedbackFrame", root);
    frame.color(frame.color().WithAlpha(0.0f));
    effects.feedbackFrame = &frame;
    effects.currencyIcon = &EffectImage(look, key, "CurrencyIcon", root);
    effects.questCompleteFrame = &Effect(look, key, "CompleteFrame", root, QuestFrameSeconds, true);
    effects.questCompleteCrystals = &Effect(look, key, "Crystals", root, QuestCrystalsSeconds, false);
    return effects;
}

}  // namespace Vexmoor::canvas
