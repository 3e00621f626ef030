/*
 * Builds the fixed description of a figure, from JSON text or from code, and answers lookups by
 * name. Parse and SkeletonDataBuilder::Build both end in the SkeletonData constructor, so a figure
 * passes the same checks whichever way it was made. Load hands Parse to one cache shared by the
 * whole process, which ClearCache empties.
 */
#include "engine/animation/SkeletonData.h"

#include <cmath>
#include <set>

#include "engine/animation/DataCache.h"
#include "engine/animation/DataChecks.h"
#include "engine/animation/JsonFields.h"

namespace engine {
namespace {

// A local static is built on first use, so a Load during static initialization finds it ready.
detail::DataCache<SkeletonData>& Cache() {
    static detail::DataCache<SkeletonData> cache;
    return cache;
}

// Gives the place of a list item for error texts: "animations" and 2 become "animations[2]: ".
std::string Indexed(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]: "; }

}  // namespace

SkeletonData::SkeletonData(std::string name, std::vector<SkeletonAnimationSpec> animations,
                           std::vector<SkeletonBone> bones)
    : name_(std::move(name)), animations_(std::move(animations)), bones_(std::move(bones)) {
    // The checks read the members because the parameters were moved from above. A figure needs at
    // least one animation but may have no bones.
    if (animations_.empty()) detail::Fail(name_, "there is no animation");
    std::set<std::string, std::less<>> seen;
    for (SkeletonAnimationSpec& a : animations_) {
        detail::CheckName(a.name, "animation", name_);
        // FindAnimation returns the first match, so a second animation of the same name could
        // never be reached.
        if (!seen.insert(a.name).second) detail::Fail(name_, "animation '" + a.name + "' is defined twice");
        detail::CheckClipTimes(a.duration, a.events, "animation '" + a.name + "'", name_);
    }
    // Emptied between the lists, so a bone and an animation may share a name.
    seen.clear();
    for (const SkeletonBone& b : bones_) {
        detail::CheckName(b.name, "bone", name_);
        if (!seen.insert(b.name).second) detail::Fail(name_, "bone '" + b.name + "' is defined twice");
        if (!std::isfinite(b.position.x) || !std::isfinite(b.position.y))
            detail::Fail(name_, "bone '" + b.name + "' has a position that is not a number");
    }
}

// Compares names exactly. The pointer leads into this object's vector and is good only as long as
// the object lives; SkeletonAnimation keeps such pointers in its entries.
const SkeletonAnimationSpec* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

const SkeletonBone* SkeletonData::FindBone(std::string_view name) const {
    for (const auto& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string name) {
    const nlohmann::json doc = detail::JsonFields::ParseObject(json, name);
    const detail::JsonFields top(doc, name, "");
    std::vector<SkeletonAnimationSpec> animations;
    const auto& list = top.Objects("animations");
    for (std::size_t i = 0; i < list.size(); ++i) {
        detail::JsonFields f(list[i], name, Indexed("animations", i));
        SkeletonAnimationSpec a{f.String("name"), f.Number("duration"), {}};
        const auto& events = f.Objects("events");
        for (std::size_t k = 0; k < events.size(); ++k) {
            // The place of an event is built on that of its animation, so an error can name both
            // levels.
            detail::JsonFields e(events[k], name, f.Where(Indexed("events", k)));
            a.events.push_back({e.Number("time"), e.String("name")});
        }
        animations.push_back(std::move(a));
    }
    std::vector<SkeletonBone> bones;
    const auto& boneList = top.Objects("bones");
    for (std::size_t i = 0; i < boneList.size(); ++i) {
        detail::JsonFields f(boneList[i], name, Indexed("bones", i));
        // A bone that leaves out x or y gets 0 for it.
        bones.push_back({f.String("name"), Vec2{f.Number("x", 0.0f), f.Number("y", 0.0f)}});
    }
    return std::make_shared<const SkeletonData>(name, std::move(animations), std::move(bones));
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view gamePath) {
    return Cache().Get(gamePath, "skeleton",
                       [](const std::string& text, std::string name) { return Parse(text, std::move(name)); });
}

void SkeletonData::ClearCache() { Cache().Clear(); }

SkeletonDataBuilder::SkeletonDataBuilder(std::string name) : name_(std::move(name)) {}

// Only collects; a bad name or time comes to light in Build, when the constructor checks it.
SkeletonDataBuilder& SkeletonDataBuilder::Animation(std::string name, float duration,
                                                    std::vector<AnimationEventMark> events) {
    animations_.push_back({std::move(name), duration, std::move(events)});
    return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::Bone(std::string name, Vec2 position) {
    bones_.push_back({std::move(name), position});
    return *this;
}

// Copies the lists instead of moving them, so the builder can be extended and built again without
// changing earlier results.
std::shared_ptr<const SkeletonData> SkeletonDataBuilder::Build() const {
    return std::make_shared<const SkeletonData>(name_, animations_, bones_);
}

}  // namespace engine
