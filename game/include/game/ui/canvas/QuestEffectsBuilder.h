#pragma once
// The quest widget's effects, built beside its labels: the reward's "CurrencyIcon", the "FeedbackBackground"
// and "FeedbackFrame" images whose alpha pulses, the looping "CompleteFrame" effect and the "Crystals" effect
// that carries the reward away. None of them takes presses.

#include <string_view>

#include "game/ui/quests/PlayerQuests.h"

namespace engine {
class RectTransform;
}

namespace Vexmoor {

class UiLook;

namespace canvas {

inline constexpr float QuestCrystalsSeconds = 1.2f;
inline constexpr float QuestFrameSeconds = 1.0f;

PlayerQuests::Effects BuildPlayerQuestEffects(const UiLook& look, std::string_view key,
                                              engine::RectTransform& root);

}  // namespace canvas
}  // namespace Vexmoor
