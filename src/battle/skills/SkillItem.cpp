/*
 * Fills one row of the skill list and sells its upgrades. Init ties the row to a slot and a skill;
 * RefreshDisplay then draws the level, note and icon and sets the button for a maxed, an open or a
 * mission-locked slot. The slot decides cost and limits, while the skill id decides the level.
 * OnUpgradeClick writes to the stores and redraws nothing itself. A separate learn button writes
 * the price of the next skill once, at its start.
 */
#include "battle/skills/SkillItem.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "UIFrameWork/scene/NullSafe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetPressable;
using null_safe::SetShown;

// The shortest text that reads back as the same float ("20", "0.5", "1.5").
std::string GeneralNumber(float v) {
    char buffer[32];
    // No terminating zero is written, so the string has to be built from the returned end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// A whole percentage of the value as written, halves away from zero: 0.25 is "25%", 0.255 "26%".
std::string Percent(float v) {
    // Goes through the text because the float 0.255 is really about 0.254999995 and would round to
    // 25; reading "0.255" back as a double gives 25.5, which rounds to 26.
    const double written = std::strtod(GeneralNumber(v).c_str(), nullptr);
    return std::to_string(std::lround(written * 100.0)) + "%";
}

void ReplaceFirst(std::string& text, std::string_view placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string SkillItem::Describe(const SkillInfo& info) {
    std::string note = info.note;
    const float value = SkillBook::Instance().GetSkillValue(info.id);
    if (info.type == "RewardCoin") {
        // The note shows coins instead of the raw factor: a mission reward of 1000 with a value of
        // 20 becomes 20000, shortened to its unit form.
        const std::string coins = BigNumberUtil::Multiply(ConfigTables::Get().GetMissionCoinReward(), value);
        ReplaceFirst(note, "##", BigNumberUtil::ToUnitString(coins));
    } else if (note.find("##%") != std::string::npos) {
        // The placeholder includes the percent sign because Percent adds its own: "##%" with 0.2
        // becomes "20%", not "20%%".
        ReplaceFirst(note, "##%", Percent(value));
    } else {
        ReplaceFirst(note, "##", GeneralNumber(value));
    }
    return note;
}

void SkillItem::Start() {
    if (engine::Button* button = refs_.btnUpgrade.Get())
        CommonUtil::AddClickListener(*button, *this, [this] { OnUpgradeClick(); });
}

void SkillItem::Init(std::int32_t posId, std::int32_t skillId) {
    posId_ = posId;
    skillId_ = skillId;
    // Has to be set before RefreshDisplay, which returns at once on a row that has not been
    // initialised.
    inited_ = true;
    skillInfo_ = SkillBook::Instance().skillInfos.At(skillId);
    gameObject().SetActive(true);
    RefreshDisplay();
    // Moves the row behind its siblings, so calling Init on rows in turn also puts them in that
    // order.
    gameObject().SetAsLastSibling();
}

void SkillItem::RefreshDisplay() {
    if (!inited_) return;
    SkillBook& book = SkillBook::Instance();
    SetLabel(refs_.curLevelTxt, "Lv. " + std::to_string(book.GetSkillLevel(skillId_)));
    SetLabel(refs_.noteTxt, Describe(skillInfo_));
    if (engine::Image* icon = refs_.icon.Get()) icon->SetSprite(AtlasUtil::GetSprite(skillInfo_.atlasName, skillInfo_.spriteName));

    // Tested first, so a maxed slot is not asked for a next mission or cost.
    if (book.IsSlotAtMax(posId_)) {
        SetPressable(refs_.btnUpgrade, false);
        SetLabel(refs_.addLvlTxt, "MAX");
        SetShown(refs_.missionTxt, false);
        SetShown(refs_.costTxt, false);
        return;
    }
    const std::int32_t mission = book.GetSlotUpgradeMission(posId_);
    if (PlayerProgress::Instance().CurMission.GetValue() >= mission) {
        const std::string cost = book.GetSlotUpgradeCost(posId_);
        SetShown(refs_.costTxt, true);
        SetLabel(refs_.costTxt, BigNumberUtil::ToUnitString(cost));
        SetShown(refs_.missionTxt, false);
        // Coins equal to the cost are enough to enable the button.
        SetPressable(refs_.btnUpgrade, BigNumberUtil::GreaterOrEqual(PlayerProgress::Instance().CurCoin.GetValue(), cost));
    } else {
        SetPressable(refs_.btnUpgrade, false);
        SetShown(refs_.missionTxt, true);
        SetLabel(refs_.missionTxt, "mission " + std::to_string(mission) + " to unlock");
        SetShown(refs_.costTxt, false);
    }
}

void SkillItem::OnUpgradeClick() {
    // Asked again at the click, since the button's state dates from the last refresh and coins may
    // have been spent since.
    if (!GameSession::Instance().CanUpgradeSkillSlot(posId_)) return;
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(SoundType::LvUp);
    SkillBook& book = SkillBook::Instance();
    // Read before the level is raised, so the price charged is the one quoted for the level being
    // bought.
    const std::string cost = book.GetSlotUpgradeCost(posId_);
    book.SkillLevel.SetAt(skillId_, book.SkillLevel.GetAt(skillId_) + 1);
    PlayerProgress::Instance().SpendCoin(cost);
}

void SkillLearnButton::Start() {
    SkillBook& book = SkillBook::Instance();
    if (book.AreAllSkillsLearned()) return;  // no next skill, so no cost to show
    if (engine::Text* label = learnCost_.Get()) label->SetText("cost: " + BigNumberUtil::ToUnitString(book.GetNextLearnCost()));
}

}  // namespace bloomhold
