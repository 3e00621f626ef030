#pragma once
// QuestStep: the link between one quest and the progress its trigger type names. It knows
// where the current value is stored, what the target is, how progress and description read
// on screen and which event of the quest manager says the value may have changed.
//
// - One table row per trigger type (QuestStep.cpp) says what the step reads for a daily and
//   for a main quest, whether its progress reads in unit form (12.34K / 50.00K) and which event
//   it listens to; the few kinds that differ in more (today's target boss and zombie add the
//   enemy's name to the description, the all-dailies quest's target is the number of the
//   other dailies of the day) say so in their row.
// - Current is a decimal digit string. IsReached compares it with Target as big numbers; the
//   best pass time is a record that is better the lower it is, so it is reached by any record
//   (above 0) at or under the target.
// - Register adds one listener to the step's event (a second Register while listening adds
//   none); Unregister removes it; destroying the step removes it too.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "meta/quest/QuestTypes.h"

namespace bloomhold {

class Quest;
class QuestManager;
struct QuestStepKind;

class QuestStep {
public:
    // `questType` 1 daily, 2 main; `target` the row's triggerValue1, `param` its triggerValue2.
    QuestStep(Quest& quest, QuestTriggerType type, std::int32_t questType, std::string target, std::string param,
              std::string des);
    ~QuestStep() { Unregister(); }
    QuestStep(const QuestStep&) = delete;
    QuestStep& operator=(const QuestStep&) = delete;

    QuestTriggerType Type() const { return type_; }
    // The step's class name, for logs ("KillEnemyStep").
    std::string_view ClassName() const;

    // The current progress as a decimal digit string.
    std::string Current() const;
    // The value to reach, a decimal digit string.
    std::string Target() const;
    // "Current / Target" (unit form for currencies and pet attack).
    std::string ProgressText() const;
    // The row's des, with today's boss or zombie name appended for those two kinds.
    std::string Description() const;
    // The progress has reached the target.
    bool IsReached() const;

    // Starts listening to the step's event of `manager`; the event re-checks the quest.
    void Register(QuestManager& manager);
    void Unregister();
    bool IsRegistered() const { return !subscription_.Empty(); }

    // Asks the owning quest to compare progress and target again.
    void CheckProgress();

private:
    const QuestStepKind& kind_;
    QuestTriggerType type_;
    std::int32_t questType_;
    std::string des_;
    std::string target_;
    std::string param_;
    Quest& quest_;
    engine::Subscription subscription_;
};

}  // namespace bloomhold
