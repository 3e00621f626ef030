#pragma once
// Small shared operations: list shuffling, finding objects and components in the scene
// hierarchy, placement shortcuts, animator queries, button wiring, time texts and splitting.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/random/Random.h"

namespace engine {
class Animator;
class Button;
class Transform;
}  // namespace engine

namespace bloomhold {

class CommonUtil {
public:
    CommonUtil() = delete;

    // Fisher-Yates in place: with n the length, while n > 1 pick k uniformly in 0..n-1,
    // lower n by one and swap the items at k and n. With a seed the draws come from a
    // generator seeded with it (repeatable); without, from the engine's global source.
    template <typename T>
    static void Shuffle(std::vector<T>& list, std::optional<std::int32_t> seed = std::nullopt) {
        if (seed) {
            engine::Random seeded(static_cast<std::uint64_t>(static_cast<std::int64_t>(*seed)));
            ShuffleWith(list, seeded);
        } else {
            ShuffleWith(list, engine::Random::Global());
        }
    }
    template <typename T>
    static void ShuffleWith(std::vector<T>& list, engine::Random& random) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // The first descendant named `name`: a direct child by that name (or slash path) first,
    // then each child's subtree in child order. Nothing when there is none.
    static engine::GameObject* FindDeep(const engine::GameObject& node, std::string_view name);
    // The T component of FindDeep's result (nullptr when that object has none).
    // engine::MissingObjectError when no descendant has the name.
    template <typename T>
        requires std::derived_from<T, engine::Component>
    static T* FindComponent(const engine::GameObject& node, std::string_view name) {
        return RequireDeep(node, name).GetComponent<T>();
    }

    // Makes `child` a child of `parent` keeping its local values; with `reset`, local position
    // 0, scale 1 and rotation 0.
    static void SetParentAndReset(engine::GameObject& child, engine::GameObject* parent, bool reset);
    // Local y set to `y` / moved by `dy`; x and z stay.
    static void SetLocalY(engine::Transform& node, float y);
    static void AddLocalY(engine::Transform& node, float dy);

    // True when the animator has a parameter of exactly this name and type.
    static bool HasParameter(const engine::Animator& animator, std::string_view name, engine::AnimatorParameterType type);
    // Seconds of the animator's current state.
    static float GetCurrentClipLength(engine::Animator& animator);
    // Runs `action` on every click of `button` until `owner` (the window or component that
    // wires it) is destroyed.
    static void AddClickListener(engine::Button& button, const engine::Tracked& owner, std::function<void()> action);

    // n as four digits with leading zeros ("0007", "1234"); "null" below 1 or above 9999.
    static std::string ToFourDigits(int n);
    // "H:MM:SS" with the hours unpadded: 3725 is "1:02:05", 360000 is "100:00:00".
    // A negative count (a countdown past its end) shows as 0:00:00.
    static std::string ToHourMinuteSecond(int seconds);
    // The float form truncates to whole seconds first: 59.9 is "0:00:59".
    static std::string ToHourMinuteSecond(float seconds);
    // "MM:SS" within the hour (the hours are dropped): 3725 is "02:05". Negative shows 00:00.
    static std::string ToMinuteSecond(int seconds);

    // The parts between separators, empty parts dropped: "a,,b," at ',' is {"a", "b"}.
    static std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

private:
    static engine::GameObject& RequireDeep(const engine::GameObject& node, std::string_view name);
};

}  // namespace bloomhold
