/*
 * Turns the session's pending reward into a view and a grant that falls due later, in
 * ShowComplete. ShowReward settles rewardType_ and rewardCount_, which differ from the pending
 * reward when an owned pet becomes stars; Grant works from those two fields, and HideComplete
 * picks its effect by the type. The queue and the claim action are static, so they do not belong
 * to one window object. A claim hides the popup and, if the queue holds something, moves its last
 * entry into the pending reward and shows again.
 */
#include "meta/reward/RewardWindow.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/fly/SpawnMoneyManager.h"
#include "battle/hooks/BattleSound.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/core/ProcessState.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

std::vector<RewardInfo> RewardWindow::RewardsData;

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr const char* kRewardAtlas = "Atlas/Reward";

// A function-local static exists from its first use, so registration does not depend on the order
// in which globals are set up.
std::function<void()>& ClaimAction() {
    static std::function<void()> action;
    return action;
}

bool IsCurrency(const std::string& type) { return type == "coin" || type == "diamond" || type == "star"; }

// "coin" -> "Coin": the reward atlas names its sprites after the type.
std::string SpriteNameOf(std::string type) {
    // The cast matters because toupper is undefined for negative char values; the empty check
    // guards front().
    if (!type.empty()) type.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(type.front())));
    return type;
}

// The whole text must be the number: "12" gives 12, "12a" stops short of the end, and an empty
// text, a leading space or a value beyond 32 bits fails in from_chars.
std::optional<std::int32_t> ParsePetId(const std::string& text) {
    std::int32_t id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return id;
}

void SetSprite(const engine::Ref<engine::Image>& image, std::string_view atlas, std::string_view sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(AtlasUtil::GetSprite(atlas, sprite));
}

void SetColour(const engine::Ref<engine::Image>& image, engine::Color colour) {
    if (engine::Image* i = image.Get()) i->SetColor(colour);
}

// The pet's picture, rarity colours and the first `star` star objects.
void ShowPetCard(const PetInfo& pet, const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Image>& mask,
                 const engine::Ref<engine::Image>& border, const std::vector<engine::Ref<engine::GameObject>>& stars) {
    SetSprite(icon, pet.atlasName, pet.spriteName);
    // A negative star is mapped to 0 before the conversion, which would turn it into a huge index.
    // A star past the colour table leaves the colours as they were; rarityBorderColors must be at
    // least as long as rarityColors, whose size is the one tested.
    const std::size_t rarity = pet.star < 0 ? 0 : static_cast<std::size_t>(pet.star);
    if (rarity < PetCollection::rarityColors.size()) {
        SetColour(mask, PetCollection::rarityColors[rarity]);
        SetColour(border, PetCollection::rarityBorderColors[rarity]);
    }
    // With star 3 and five objects, indexes 0 to 2 show while 3 and 4 are hidden, which also
    // clears stars left by an earlier pet.
    for (std::size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], static_cast<std::int32_t>(i) < pet.star);
}

const ProcessReset kForgetPendingRewards{[] {
    RewardWindow::RewardsData.clear();
    ClaimAction() = nullptr;
}};

}  // namespace

void RewardWindow::RegisterClaimAction(std::function<void()> action) { ClaimAction() = std::move(action); }

bool RewardWindow::HasClaimAction() { return static_cast<bool>(ClaimAction()); }

void RewardWindow::Offer(const RewardInfo& reward) {
    auto manager = UIManager::Instance();
    if (!manager) return;
    // The open popup has already read pendingReward, so writing there could lose the reward. With
    // A shown, offering B and then C makes the claims show C before B.
    if (manager->IsShowWindow(WindowName::RewardWindow)) {
        RewardsData.push_back(reward);
        return;
    }
    GameSession::Instance().pendingReward = reward;
    manager->ShowWindow(WindowName::RewardWindow);
}

void RewardWindow::Start() {
    if (engine::Button* claim = refs_.btnClaim.Get())
        CommonUtil::AddClickListener(*claim, *this, [this] { OnClickClaim(); });
}

void RewardWindow::Show() {
    UIBaseWindow::Show();
    PlayBattleSound("PopCongrats");
    ShowReward();
}

void RewardWindow::ShowReward() {
    const RewardInfo reward = GameSession::Instance().pendingReward;
    // Nothing of an earlier showing may be granted again by this one.
    rewardType_.clear();
    rewardCount_.clear();
    grantDue_ = false;
    if (IsCurrency(reward.rewardType)) {
        ShowCurrency(reward);
    } else if (reward.rewardType == "pet") {
        // Leaving early keeps grantDue_ false, so ShowComplete pays nothing for a pet that could
        // not be read or found.
        if (!ShowPet(reward)) return;
    } else {
        Dbg::LogErrorFormat("RewardWindow: unknown reward type \"{0}\", nothing granted", reward.rewardType);
        return;
    }
    grantDue_ = true;
}

void RewardWindow::ShowCurrency(const RewardInfo& reward) {
    SetShown(refs_.exchangeReward, false);
    SetShown(refs_.singleReward, true);
    SetShown(refs_.singleNormalReward, true);
    SetShown(refs_.singlePetReward, false);
    rewardType_ = reward.rewardType;
    rewardCount_ = reward.rewardCount;
    SetSprite(refs_.normalRewardIcon, kRewardAtlas, SpriteNameOf(reward.rewardType));
    SetLabel(refs_.normalRewardCountText, "X" + BigNumberUtil::ToUnitString(reward.rewardCount));
}

bool RewardWindow::ShowPet(const RewardInfo& reward) {
    const std::optional<std::int32_t> petId = ParsePetId(reward.rewardCount);
    if (!petId) {
        Dbg::LogErrorFormat("RewardWindow: pet id \"{0}\" is not a decimal number, nothing granted", reward.rewardCount);
        return false;
    }
    const PetInfo* pet = ConfigTables::Get().petInfos.Find(*petId);
    if (pet == nullptr) {
        Dbg::LogErrorFormat("RewardWindow: no PetInfo row for pet {0}, nothing granted", *petId);
        return false;
    }
    PetCollection& pets = PetCollection::Instance();
    // A trial pet may count as owned but is also in TempUnlockPets, so it takes the pet branch and
    // its grant calls UnlockPet instead of paying stars.
    const bool ownedForGood = pets.IsPetOwned(*petId) && !pets.TempUnlockPets.Contains(*petId);
    if (!ownedForGood) {
        SetShown(refs_.exchangeReward, false);
        SetShown(refs_.singleReward, true);
        SetShown(refs_.singlePetReward, true);
        SetShown(refs_.singleNormalReward, false);
        rewardType_ = "pet";
        rewardCount_ = reward.rewardCount;
        ShowPetCard(*pet, refs_.singlePetIcon, refs_.singlePetMask, refs_.singlePetBorder, refs_.singlePetStars);
        return true;
    }
    SetShown(refs_.exchangeReward, true);
    SetShown(refs_.singleReward, false);
    ShowPetCard(*pet, refs_.exchangePetIcon, refs_.exchangePetMask, refs_.exchangePetBorder, refs_.exchangePetStars);
    // From here on the reward is stars: a pet with starCount "20" is granted as type "star", count
    // "20", and its id is not kept.
    rewardType_ = "star";
    rewardCount_ = pet->starCount;
    SetSprite(refs_.afterExchangeIcon, kRewardAtlas, "Star");
    SetLabel(refs_.exchangeCountTxt, "X" + BigNumberUtil::ToUnitString(pet->starCount));
    return true;
}

void RewardWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    Grant();
}

void RewardWindow::Grant() {
    if (!grantDue_) return;
    // Cleared before paying, so a second ShowComplete of the same showing adds nothing.
    grantDue_ = false;
    PlayerProgress& progress = PlayerProgress::Instance();
    if (rewardType_ == "star") {
        progress.AddStar(rewardCount_);
    } else if (rewardType_ == "diamond") {
        progress.AddDiamond(rewardCount_);
    } else if (rewardType_ == "coin") {
        progress.AddCoin(rewardCount_);
    } else if (rewardType_ == "pet") {
        if (auto id = ParsePetId(rewardCount_)) PetCollection::Instance().UnlockPet(*id);
    }
}

void RewardWindow::OnClickClaim() {
    PlayBattleSound("Btnpress");
    // Taken and cleared before it runs, so an action registered by the action itself stays.
    std::function<void()> action = std::move(ClaimAction());
    ClaimAction() = nullptr;
    // Runs before the popup is hidden, so a reward it passes to Offer is queued and picked up by
    // the check below in the same click.
    if (action) action();
    Hide();
    if (auto manager = UIManager::Instance()) manager->SetEnableBackKey(true);
    if (!RewardsData.empty()) {
        GameSession::Instance().pendingReward = RewardsData.back();
        RewardsData.pop_back();
        Show();
    }
}

void RewardWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    GameSession& session = GameSession::Instance();
    if (session.showMoneyFly && IsCurrency(rewardType_)) {
        // Coin is 1 and star 2; 3 can only be diamond, as IsCurrency admits no other type. A pet
        // turned into stars counts as star here.
        const std::int32_t kind = rewardType_ == "coin" ? 1 : rewardType_ == "star" ? 2 : 3;
        if (SpawnMoneyManager* money = ExistingInstance<SpawnMoneyManager>()) money->ShowEffect(kind);
    }
    session.showMoneyFly = false;
}

}  // namespace bloomhold
