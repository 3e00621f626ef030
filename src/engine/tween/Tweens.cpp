/*
 * Builds the tweens that game code asks for. Each factory wraps its target in a getter and a
 * setter, and Property or FixedStart makes a core from them. Launch then fills in duration, label
 * and target and gives the core to the current engine's runner. The returned handle shares that
 * core, so settings chained onto it still take effect before the first step. Nothing is read or
 * written at creation; the getter first runs when the delay is over.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

float MixFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vec2 MixVec2(const Vec2& a, const Vec2& b, float t) { return Lerp(a, b, t); }
Vec3 MixVec3(const Vec3& a, const Vec3& b, float t) { return Lerp(a, b, t); }

// Each angle turned the short way: the difference brought into (-180, 180].
float ShortTurn(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes 20, so the path heads for 370 and not
    // back through 180. The result may lie outside 0 to 360.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // An exact half turn always goes the positive way, as -180 becomes 180.
    if (d <= -180.0f) d += 360.0f;
    return from + d;
}
// Works on each axis by itself, so it gives the short way per angle, not the shortest rotation
// overall.
Vec3 ShortRotation(const Vec3& from, const Vec3& to) {
    return {ShortTurn(from.x, to.x), ShortTurn(from.y, to.y), ShortTurn(from.z, to.z)};
}

// Unusable durations (negative, infinite, NaN) become 0.
double Seconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

std::string Label(std::string_view kind, const GameObject& object) {
    return std::string(kind) + " on '" + object.Name() + "'";
}

// Hands a new tween to the current engine's runner; empty handle without an engine.
template <class Core>
std::shared_ptr<Core> Launch(std::shared_ptr<Core> core, double seconds, std::string label,
                             std::shared_ptr<const detail::Liveness> target) {
    // The null core becomes an empty handle, so a caller may go on chaining settings without
    // checking.
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) {
        Log::Error("cannot start the tween " + label + ": no engine is running");
        return nullptr;
    }
    // Filled in before Add, so the runner never holds a tween without its duration and target.
    core->duration = seconds;
    core->label = std::move(label);
    core->target = std::move(target);
    // Passes a copy of the pointer: the runner and the returned handle share the core, and the
    // tween runs on if the handle is dropped.
    TweenRunner::Of(*engine).Add(core);
    return core;
}

template <class T>
Tween Property(std::function<T()> get, std::function<void(const T&)> set, T to, float seconds,
               typename detail::PropertyTween<T>::Mix mix, std::string label,
               std::shared_ptr<const detail::Liveness> target,
               typename detail::PropertyTween<T>::PathEnd pathEnd = nullptr) {
    // The end value is stored as given, while pathEnd, when set, only changes the point the motion
    // heads for.
    auto core = std::make_shared<detail::PropertyTween<T>>(std::move(get), std::move(set), to, mix, pathEnd);
    return Tween(Launch(std::move(core), Seconds(seconds), std::move(label), std::move(target)));
}

template <class T>
Tween FixedStart(T from, T to, float seconds, std::function<void(T)> onValue,
                 typename detail::PropertyTween<T>::Mix mix) {
    // The getter only satisfies the constructor; SetFrom below keeps OnStart from calling it. An
    // empty onValue is allowed, and the tween then just counts time.
    auto core = std::make_shared<detail::PropertyTween<T>>(
        [from] { return from; }, [fn = std::move(onValue)](const T& v) { if (fn) fn(v); }, to, mix);
    core->SetFrom(from);
    // There is no target, so the tween ends only by time, by a kill through its handle, by a
    // failing step or with an object given to SetLink.
    return Tween(Launch(std::move(core), Seconds(seconds), "Value", nullptr));
}

}  // namespace

Tween Tweens::Move(Transform& transform, Vec3 to, float seconds) {
    // The lambdas hold a bare pointer. It is used only while the game object's liveness token,
    // passed as target below, says the object is alive.
    Transform* t = &transform;
    return Property<Vec3>([t] { return t->Position(); }, [t](const Vec3& v) { t->SetPosition(v); }, to, seconds,
                          MixVec3, Label("Move", transform.gameObject()), transform.gameObject().LivenessToken());
}

// Works like Move but in the parent's space, so a parent that moves meanwhile carries the object
// along.
Tween Tweens::LocalMove(Transform& transform, Vec3 to, float seconds) {
    Transform* t = &transform;
    return Property<Vec3>([t] { return t->LocalPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, to,
                          seconds, MixVec3, Label("LocalMove", transform.gameObject()),
                          transform.gameObject().LivenessToken());
}

Tween Tweens::AnchorMove(RectTransform& rect, Vec2 to, float seconds) {
    RectTransform* r = &rect;
    return Property<Vec2>([r] { return r->AnchoredPosition(); }, [r](const Vec2& v) { r->SetAnchoredPosition(v); },
                          to, seconds, MixVec2, Label("AnchorMove", rect.gameObject()),
                          rect.gameObject().LivenessToken());
}

// The end scale is absolute, not a factor on the current one.
Tween Tweens::Scale(Transform& transform, Vec3 to, float seconds) {
    Transform* t = &transform;
    return Property<Vec3>([t] { return t->LocalScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, to, seconds,
                          MixVec3, Label("Scale", transform.gameObject()), transform.gameObject().LivenessToken());
}

Tween Tweens::Scale(Transform& transform, float to, float seconds) { return Scale(transform, Vec3{to, to, to}, seconds); }

// ShortRotation bends only the path. From 350 to 10 the angle runs up towards 370, and the last
// step then sets 10 exactly as given. Turns of more than half a circle therefore cannot be made
// with a single call.
Tween Tweens::Rotate(Transform& transform, Vec3 eulerTo, float seconds) {
    Transform* t = &transform;
    return Property<Vec3>([t] { return t->EulerAngles(); }, [t](const Vec3& v) { t->SetEulerAngles(v); }, eulerTo,
                          seconds, MixVec3, Label("Rotate", transform.gameObject()),
                          transform.gameObject().LivenessToken(), ShortRotation);
}

Tween Tweens::LocalRotate(Transform& transform, Vec3 eulerTo, float seconds) {
    Transform* t = &transform;
    return Property<Vec3>([t] { return t->LocalEulerAngles(); }, [t](const Vec3& v) { t->SetLocalEulerAngles(v); },
                          eulerTo, seconds, MixVec3, Label("LocalRotate", transform.gameObject()),
                          transform.gameObject().LivenessToken(), ShortRotation);
}

// The owner only bounds the tween's life; the alpha is reached through the two functions. Whatever
// else they capture must live as long as the owner or be tied in with SetLink. The lambda adapts a
// setter taking a value to the const reference the core calls with.
Tween Tweens::Fade(const Tracked& owner, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                   float to, float seconds) {
    return Property<float>(std::move(getAlpha), [set = std::move(setAlpha)](const float& v) { set(v); }, to, seconds,
                           MixFloat, "Fade", owner.LivenessToken());
}

Tween Tweens::Fill(const Tracked& owner, std::function<float()> getFill, std::function<void(float)> setFill, float to,
                   float seconds) {
    return Property<float>(std::move(getFill), [set = std::move(setFill)](const float& v) { set(v); }, to, seconds,
                           MixFloat, "Fill", owner.LivenessToken());
}

// The general form of Fade and Fill, differing from them only in its label; the overloads below do
// the same for vectors.
Tween Tweens::To(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float seconds) {
    return Property<float>(std::move(get), [s = std::move(set)](const float& v) { s(v); }, to, seconds, MixFloat, "To",
                           owner.LivenessToken());
}

Tween Tweens::To(const Tracked& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                 float seconds) {
    return Property<Vec2>(std::move(get), [s = std::move(set)](const Vec2& v) { s(v); }, to, seconds, MixVec2, "To",
                          owner.LivenessToken());
}

Tween Tweens::To(const Tracked& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                 float seconds) {
    return Property<Vec3>(std::move(get), [s = std::move(set)](const Vec3& v) { s(v); }, to, seconds, MixVec3, "To",
                          owner.LivenessToken());
}

// Needs no owner and no getter, since the start is given here and not read when the delay is over.
Tween Tweens::Value(float from, float to, float seconds, std::function<void(float)> onValue) {
    return FixedStart<float>(from, to, seconds, std::move(onValue), MixFloat);
}

Tween Tweens::Value(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onValue) {
    return FixedStart<Vec2>(from, to, seconds, std::move(onValue), MixVec2);
}

Tween Tweens::Value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> onValue) {
    return FixedStart<Vec3>(from, to, seconds, std::move(onValue), MixVec3);
}

// The length starts at 0 and grows as items are placed, which has to happen before the first step.
// Without a target of its own, a sequence is found by Kill on an object only if it was linked to
// that object.
Sequence Tweens::NewSequence() {
    return Sequence(Launch(std::make_shared<detail::SequenceCore>(), 0.0, "Sequence", nullptr));
}

// Returns how many tweens were stopped, 0 without an engine. Tweens inside a sequence are not
// counted or touched.
int Tweens::Kill(const Tracked& target, bool complete) {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? TweenRunner::Of(*engine).Kill(target, complete) : 0;
}

// A sequence counts as one, whatever it contains.
int Tweens::RunningCount() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? static_cast<int>(TweenRunner::Of(*engine).RunningCount()) : 0;
}

}  // namespace engine
