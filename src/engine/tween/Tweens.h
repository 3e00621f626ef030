#pragma once
// Making tweens on the current engine. Every maker returns a handle for chaining settings:
//
//   engine::Tweens::LocalRotate(tr, {0, 0, -90}, 0.3f)
//       .SetIgnoreTimeScale()
//       .OnComplete([this] { extra_->SetActive(true); });
//
// Transform tweens die with the transform's object; Fade, Fill and To die with `owner`.
// Value tweens have no target: give them SetLink(owner) when the setter reaches an object.
// With no engine running a maker logs an error and returns an empty handle.
// Rotations run along the shortest way to the given euler angles and end on them exactly.

#include <concepts>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Transform;

// Components with an alpha (images, texts, sprite renderers, canvas groups) and with a fill
// amount (images), for the Fade and Fill shorthands.
template <class T>
concept HasAlpha = std::derived_from<T, Tracked> && requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept HasFillAmount = std::derived_from<T, Tracked> && requires(T& t, float a) {
    { t.FillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(a);
};

class Tweens {
public:
    static Tween Move(Transform& transform, Vec3 to, float seconds);       // world position
    static Tween LocalMove(Transform& transform, Vec3 to, float seconds);  // local position
    static Tween AnchorMove(RectTransform& rect, Vec2 to, float seconds);  // anchored position
    static Tween Scale(Transform& transform, Vec3 to, float seconds);      // local scale
    static Tween Scale(Transform& transform, float to, float seconds);
    static Tween Rotate(Transform& transform, Vec3 eulerTo, float seconds);       // world
    static Tween LocalRotate(Transform& transform, Vec3 eulerTo, float seconds);  // local

    // Alpha of anything coloured, fill amount of an image: through the owner's getter and setter.
    static Tween Fade(const Tracked& owner, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                      float to, float seconds);
    static Tween Fill(const Tracked& owner, std::function<float()> getFill, std::function<void(float)> setFill,
                      float to, float seconds);
    template <HasAlpha T>
    static Tween Fade(T& target, float to, float seconds) {
        T* t = &target;
        return Fade(target, [t] { return static_cast<float>(t->Alpha()); }, [t](float a) { t->SetAlpha(a); }, to, seconds);
    }
    template <HasFillAmount T>
    static Tween Fill(T& target, float to, float seconds) {
        T* t = &target;
        return Fill(target, [t] { return static_cast<float>(t->FillAmount()); }, [t](float a) { t->SetFillAmount(a); }, to,
                    seconds);
    }
    // Any float or vector property of `owner`.
    static Tween To(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds);
    static Tween To(const Tracked& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                    float seconds);
    static Tween To(const Tracked& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                    float seconds);

    // From a fixed start to an end, handing each value to `onValue`.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> onValue);
    static Tween Value(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onValue);
    static Tween Value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> onValue);

    static Sequence NewSequence();

    // Kills every running tween whose target is `target` or that is linked to it; with
    // `complete` they jump to their ends and call back first. Returns how many were killed.
    static int Kill(const Tracked& target, bool complete = false);
    // Tweens the current engine is running (not counting those inside sequences).
    static int RunningCount();
};

}  // namespace engine
