#pragma once
// engine::CanvasGroup: alpha and input rules for a whole subtree.
//
// alpha is clamped to [0, 1] on every set (NaN reads as 0) and multiplies down the subtree: a node's group
// alpha is the product of the enabled groups on it and above it, up to and including the first group that
// ignores its parent groups. interactable false makes every control below non-interactable (clicks ignored,
// drawn dimmed); blocksRaycasts false lets pointers pass through the subtree to what lies below. A node whose
// group alpha is 0 takes no pointer input either: what cannot be seen cannot be hit.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    CanvasGroup() = default;

    float alpha() const noexcept { return alpha_; }
    void alpha(float value) noexcept;
    bool interactable() const noexcept { return interactable_; }
    void interactable(bool value) noexcept { interactable_ = value; }
    bool blocksRaycasts() const noexcept { return blocksRaycasts_; }
    void blocksRaycasts(bool value) noexcept { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const noexcept { return ignoreParentGroups_; }
    void ignoreParentGroups(bool value) noexcept { ignoreParentGroups_ = value; }

    // The rules for a node, combining every enabled group on it and above it.
    static float GroupAlpha(const GameObject& node);
    static bool GroupsAllowInteraction(const GameObject& node);
    static bool GroupsBlockRaycasts(const GameObject& node);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
