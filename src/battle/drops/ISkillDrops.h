#pragma once
// ISkillDrops: what the skills ask of the drops: a batch of coins (RewardCoin) and the red
// glow of the beans (CriticalDamagePlus). The drop manager answers; the battle's builder
// installs it in the skill manager's skillDrops seam. Nobody installed: nothing drops and no
// bean glows.

#include <string>

namespace bloomhold {

class ISkillDrops {
public:
    // Coins worth `total` (a big number as decimal text) in all, spread on the field.
    virtual void CreateCoins(const std::string& total) = 0;
    // Red beans glow from now on.
    virtual void CheckCreateRedEffect() = 0;
    // Red beans stop glowing (a forced red bean keeps its glow).
    virtual void CheckDestroyRedEffect() = 0;

protected:
    ISkillDrops() = default;
    ISkillDrops(const ISkillDrops&) = default;
    ISkillDrops& operator=(const ISkillDrops&) = default;
    ~ISkillDrops() = default;
};

}  // namespace bloomhold
