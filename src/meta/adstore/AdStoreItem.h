#pragma once
// AdStoreItem: one box of the ad store (AdStoreInfo row). A box is earned by watching its
// number of rewarded videos (placements 15, 16, 17 for boxes 1, 2, 3); it grants the next pet
// of its reward cycle through the reward popup with the row's stars queued behind it, then
// rests for adRewardCd seconds; after each video the box rests adWatchCD seconds. Rests count
// down in real time from the stored times and never exceed their duration, also when the clock
// goes back. Box 1 is granted once for free in the tutorial ("BtnClaim" while "GuidedAdStore"
// is absent).
//
// - A firstFix box's first grant, and the free tutorial box, give entry 0 of the cycle;
//   otherwise the stored position ("AdStoreItemIndex_<id>") moves on to the next pet entry,
//   looking round the cycle once (a cycle without a pet gives the entry at the position).
// - Every grant tells the quest manager (OpenAdBox).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/ShopRows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct AdStoreItemRefs {
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Text> starCountTxt;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Button> btnWatch;
    std::vector<engine::Ref<engine::Text>> progressTxts;
    engine::Ref<engine::Text> cdTxt;
    engine::Ref<engine::Text> watchCountTxt;
    engine::Ref<engine::GameObject> enableWatchGo;
    engine::Ref<engine::GameObject> disableWatchGo;
    engine::Ref<engine::GameObject> freePurchase;
    engine::Ref<engine::GameObject> noFreePurchase;
    engine::Ref<engine::Button> btnClaim;       // the free tutorial box
    engine::Ref<engine::Image> petPreview;      // the next pet's picture
    engine::Ref<engine::Image> petStar;         // its rarity
    std::vector<engine::SpritePtr> petStars;    // rarity sprites, index = star - 1
};

class AdStoreItem : public CachedComponent {
public:
    explicit AdStoreItem(AdStoreItemRefs refs = {}) : refs_(std::move(refs)) {}

    void Init(const AdStoreInfo& row);
    void Refresh();
    void OnClickWatchVideo();
    void OnClaimFreeBox();
    void OnVideoDone();
    bool IsFreeGuideBox() const;

    std::int32_t BoxId() const { return row_.id; }
    // The cycle position of the pet shown as the next reward.
    std::size_t NextPetEntry() const;
    const AdStoreItemRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void GrantBox();
    void SetWatchable(bool on);
    void StartRest(engine::RoutineHandle& handle, int seconds);
    engine::Routine Rest(int seconds);

    AdStoreItemRefs refs_;
    AdStoreInfo row_;
    bool initialised_ = false;
    engine::RoutineHandle rewardRest_;
    engine::RoutineHandle videoRest_;
};

}  // namespace bloomhold
