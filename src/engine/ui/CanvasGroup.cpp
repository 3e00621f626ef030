/*
 * Combines the canvas groups on an object and its ancestors into one answer: alphas multiply,
 * while interaction and ray-casts need the consent of each group that counts. The three queries
 * share one walk up the parents, and their callback ends it early by returning false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Calls fn(group) for every group that counts over `object`, nearest first.
template <class F>
void ForEachGroup(const GameObject& object, F&& fn) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        bool stop = false;
        bool done = false;
        o->ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
            if (!g.IsActiveAndEnabled()) return true;
            if (!fn(g)) {
                done = true;
                return false;
            }
            // Ends the climb after this object only; further groups on the same object still
            // count.
            stop = stop || g.IgnoreParentGroups();
            return true;
        });
        if (done || stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two groups at 0.5 give 0.25; with no group the alpha stays 1.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Plain assignment is enough: the walk ends at the first refusal, so the last value is the
        // verdict.
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

}  // namespace engine
