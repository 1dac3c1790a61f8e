/*
 * Combines the settings of nested canvas groups into one answer for a node. The three queries
 * share one walk that starts at the node itself and climbs its parents, passing in a visitor that
 * either multiplies alphas or stops at the first group that refuses. A node with no enabled group
 * gets alpha 1, interaction allowed and raycasts blocked.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Visits the enabled groups that rule a node, innermost first, until `visit` returns false or a group ignores
// its parents.
template <class F>
void ForEachGroup(const GameObject& node, F&& visit) {
    for (const GameObject* o = &node; o != nullptr; o = o->parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            if (!visit(*group))
                return;
            // The ignoring group has already been visited, so its own setting counts; what is
            // skipped is its ancestors and later groups on the same object.
            if (group->ignoreParentGroups())
                return;
        }
    }
}
}  // namespace

void CanvasGroup::alpha(float value) noexcept {
    // NaN is caught first because clamping would let it through and spoil the product in
    // GroupAlpha.
    alpha_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float CanvasGroup::GroupAlpha(const GameObject& node) {
    float product = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        product = product * g.alpha();
        return true;
    });
    return product;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        if (!g.interactable())
            allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& node) {
    bool blocks = true;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts())
            blocks = false;
        return blocks;
    });
    return blocks;
}

}  // namespace engine
