#pragma once
// IQuestNews: the quest manager's news the screens follow: a quest was completed or claimed.
// The quest manager answers; the meta scene's builder installs it in ScreenHooks::questNews.
// Nobody installed: there is no news to follow.

#include "engine/core/Event.h"

namespace bloomhold {

class IQuestNews {
public:
    // Raised after each completion and each claim; subscribe with the listener as owner.
    virtual engine::Event<>& QuestsChanged() = 0;

protected:
    IQuestNews() = default;
    IQuestNews(const IQuestNews&) = default;
    IQuestNews& operator=(const IQuestNews&) = default;
    ~IQuestNews() = default;
};

}  // namespace bloomhold
