/*
 * Stateless helpers over the engine's scene objects and over text. The name search walks the
 * hierarchy recursively, and a throwing form turns a miss into an exception, so the code behind it
 * can work with a reference. The time formatters share one scheme: raise negatives to zero, widen
 * to 64 bits, split into units and pad through a two-digit helper. The float form reduces its
 * input to an int and hands over to the int form.
 */
#include "foundation/util/CommonUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace bloomhold {
namespace {

// Pads a single digit, so 5 becomes "05"; longer numbers pass unchanged. The callers here pass
// values from 0 to 59.
std::string TwoDigits(std::int64_t v) {
    std::string out = std::to_string(v);
    if (out.size() < 2) out.insert(out.begin(), '0');
    return out;
}

}  // namespace

engine::GameObject* CommonUtil::FindDeep(const engine::GameObject& node, std::string_view name) {
    // A hit on the node itself does not count, so the result is a descendant or null.
    if (engine::GameObject* direct = node.Find(name); direct && direct != &node) return direct;
    for (engine::GameObject* child : node.Children())
        if (engine::GameObject* found = FindDeep(*child, name)) return found;
    return nullptr;
}

engine::GameObject& CommonUtil::RequireDeep(const engine::GameObject& node, std::string_view name) {
    engine::GameObject* found = FindDeep(node, name);
    if (!found) {
        throw engine::MissingObjectError("FindComponent: '" + node.Name() + "' has no descendant named '" +
                                         std::string(name) + "'");
    }
    return *found;
}

void CommonUtil::SetParentAndReset(engine::GameObject& child, engine::GameObject* parent, bool reset) {
    child.SetParent(parent, engine::Reparent::KeepLocal);
    if (reset) child.transform().ResetLocal();
}

void CommonUtil::SetLocalY(engine::Transform& node, float y) {
    engine::Vec3 p = node.LocalPosition();
    p.y = y;
    node.SetLocalPosition(p);
}

void CommonUtil::AddLocalY(engine::Transform& node, float dy) { SetLocalY(node, node.LocalPosition().y + dy); }

bool CommonUtil::HasParameter(const engine::Animator& animator, std::string_view name, engine::AnimatorParameterType type) {
    return animator.HasParameter(name, type);
}

float CommonUtil::GetCurrentClipLength(engine::Animator& animator) { return animator.CurrentStateLength(); }

void CommonUtil::AddClickListener(engine::Button& button, const engine::Tracked& owner, std::function<void()> action) {
    button.OnClick().Subscribe(owner, std::move(action));
}

std::string CommonUtil::ToFourDigits(int n) {
    // The range check also keeps 4 - out.size() from wrapping below zero: 7 gets three zeros, 9999
    // gets none.
    if (n < 1 || n > 9999) return "null";
    std::string out = std::to_string(n);
    out.insert(out.begin(), 4 - out.size(), '0');
    return out;
}

std::string CommonUtil::ToHourMinuteSecond(int wholeSeconds) {
    const std::int64_t seconds = std::max(wholeSeconds, 0);
    const std::int64_t h = seconds / 3600;
    // Total minutes less those in full hours: 3725 seconds are 62 minutes, less 60 leaves 2.
    const std::int64_t m = seconds / 60 - h * 60;
    const std::int64_t s = seconds % 60;
    return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::string CommonUtil::ToHourMinuteSecond(float seconds) {
    // Truncate toward zero, keeping NaN and huge values inside the integer range.
    double whole = std::isnan(seconds) ? 0.0 : std::trunc(static_cast<double>(seconds));
    // The int32 maximum is exact in a double, so the cast below stays in range; positive infinity
    // ends up as 596523:14:07.
    whole = std::clamp(whole, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return ToHourMinuteSecond(static_cast<int>(whole));
}

std::string CommonUtil::ToMinuteSecond(int wholeSeconds) {
    const std::int64_t seconds = std::max(wholeSeconds, 0);
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds / 60 - h * 60;
    return TwoDigits(m) + ":" + TwoDigits(seconds % 60);
}

std::vector<std::string> CommonUtil::SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // start may equal the size: find then returns npos, the part is empty and the next start ends
    // the loop. Empty text therefore gives no parts.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace bloomhold
