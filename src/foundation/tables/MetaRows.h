#pragma once
// Rows of the meta-game: quests, the daily login reward and the tutorial script.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// One quest (daily or main): what it watches (a QuestTriggerType name), its target and reward.
struct QuestInfo {
    static constexpr std::string_view kTableName = "QuestInfo";

    std::int32_t id = 0;
    std::string name;
    std::string des;
    std::int32_t questType = 0;
    std::string triggerType;
    std::string triggerValue1;
    std::string triggerValue2;
    std::string rewardType;
    std::string rewardValue;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Text("name", name);
        r.Text("des", des);
        r.Int("questType", questType);
        r.Text("triggerType", triggerType);
        r.Text("triggerValue1", triggerValue1);
        r.Text("triggerValue2", triggerValue2);
        r.Text("rewardType", rewardType);
        r.Text("rewardValue", rewardValue);
    }
};

// One day (keyed by `id`, 1..7) of the login reward ladder: stars or a pet.
struct DailyInfo {
    static constexpr std::string_view kTableName = "DailyInfo";

    std::int32_t id = 0;
    std::string rewardType;
    std::int32_t rewardCount = 0;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Text("rewardType", rewardType);
        r.Int("rewardCount", rewardCount);
    }
};

// One step (`stepId`) of tutorial guide `id`: its trigger, speech, overlay, unlocks and operations.
struct GuideInfo {
    static constexpr std::string_view kTableName = "GuideInfo";

    std::int32_t id = 0;
    std::string triggerType;
    std::int32_t triggerValue = 0;
    std::int32_t stepId = 0;
    bool isEnd = false;
    bool isPartEnd = false;
    bool canResume = false;
    std::int32_t canCompleteStepId = 0;
    std::int32_t posId = 0;
    std::string name;
    std::string talkContent;
    std::string showGuideName;
    std::vector<std::string> unlockFunctions;
    std::string operationName;
    std::string guideEndOperation;
    float delayTime = 0.f;
    std::string atlasName;
    std::string spriteName;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Text("triggerType", triggerType);
        r.Int("triggerValue", triggerValue);
        r.Int("stepId", stepId, Need::Required);
        r.Bool("isEnd", isEnd);
        r.Bool("isPartEnd", isPartEnd);
        r.Bool("canResume", canResume);
        r.Int("canCompleteStepId", canCompleteStepId);
        r.Int("posId", posId);
        r.Text("name", name);
        r.Text("talkContent", talkContent);
        r.Text("showGuideName", showGuideName);
        r.TextList("unlockFunctions", unlockFunctions);
        r.Text("operationName", operationName);
        r.Text("guideEndOperation", guideEndOperation);
        r.Float("delayTime", delayTime);
        r.Text("atlasName", atlasName);
        r.Text("spriteName", spriteName);
    }
};

}  // namespace bloomhold
