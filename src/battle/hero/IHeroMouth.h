#pragma once
// IHeroMouth: where the hero's mouth is, for what follows it. The gun answers; the battle's
// builder installs it in the emotion manager's heroMouth seam. Nobody installed: the emotion
// bubble stays where it is.

#include "engine/core/Math.h"

namespace bloomhold {

class IHeroMouth {
public:
    // The active figure's mouth in world space.
    virtual engine::Vec3 MouthBonePos() const = 0;

protected:
    IHeroMouth() = default;
    IHeroMouth(const IHeroMouth&) = default;
    IHeroMouth& operator=(const IHeroMouth&) = default;
    ~IHeroMouth() = default;
};

}  // namespace bloomhold
