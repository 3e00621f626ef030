#pragma once
// IDropMaker: the drops the rest of the battle asks for: reward beans, the bean of a refused
// hit, gift boxes and pet cages. The drop manager answers; the battle's builder installs it in
// the seams of the controller, the enemy manager and the skill manager. Nobody installed:
// nothing drops.

#include <cstdint>

#include "engine/core/Math.h"
#include "foundation/session/RewardData.h"

namespace bloomhold {

class IDropMaker {
public:
    // `count` beans in rows (the reward beans of a cleared mission, the FillBullet skill).
    virtual void CreateBullets(int count) = 0;
    // One bean at a random x (a shot at nothing gives its bean back).
    virtual void RandomCreateOneBulllet() = 0;
    // A gift box or a pet cage at a zombie's feet.
    virtual void CreateBox(const RewardData& reward, engine::Vec3 position) = 0;
    virtual void CreatPetCage(const RewardData& reward, engine::Vec3 position) = 0;

protected:
    IDropMaker() = default;
    IDropMaker(const IDropMaker&) = default;
    IDropMaker& operator=(const IDropMaker&) = default;
    ~IDropMaker() = default;
};

}  // namespace bloomhold
