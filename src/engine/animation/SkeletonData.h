#pragma once
// Data of a skeletal figure as game logic needs it: named animations with their durations and
// named events at times, and bones with fixed positions in skeleton space ("mouth").
// Immutable once built and shared by every SkeletonAnimation that shows the figure.
// Build one in code with SkeletonDataBuilder or load one from a JSON text asset
// (shape in docs/animation-data.md).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"

namespace engine {

struct SkeletonAnimationSpec {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimationEventMark> events;  // sorted by time when built
};

struct SkeletonBone {
    std::string name;
    Vec2 position;  // in skeleton space
};

class SkeletonData {
public:
    // Checks everything and throws AnimationDataError naming `name` and the first problem.
    SkeletonData(std::string name, std::vector<SkeletonAnimationSpec> animations, std::vector<SkeletonBone> bones);

    // Data from a JSON text asset ("Skeletons\Zombie"), parsed once and then shared. Missing or
    // malformed data is logged as an error naming the path and the problem; the result is then null.
    static std::shared_ptr<const SkeletonData> Load(std::string_view gamePath);
    // Parses JSON text; throws AnimationDataError naming `name` and the offending key.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string name);
    static void ClearCache();

    const std::string& Name() const { return name_; }
    const std::vector<SkeletonAnimationSpec>& Animations() const { return animations_; }
    const std::vector<SkeletonBone>& Bones() const { return bones_; }
    const SkeletonAnimationSpec* FindAnimation(std::string_view name) const;
    const SkeletonBone* FindBone(std::string_view name) const;

private:
    std::string name_;
    std::vector<SkeletonAnimationSpec> animations_;
    std::vector<SkeletonBone> bones_;
};

class SkeletonDataBuilder {
public:
    explicit SkeletonDataBuilder(std::string name);
    SkeletonDataBuilder& Animation(std::string name, float duration, std::vector<AnimationEventMark> events = {});
    SkeletonDataBuilder& Bone(std::string name, Vec2 position);
    std::shared_ptr<const SkeletonData> Build() const;

private:
    std::string name_;
    std::vector<SkeletonAnimationSpec> animations_;
    std::vector<SkeletonBone> bones_;
};

}  // namespace engine
