#pragma once
// The spotlight guide: given a window and the name of an element inside it, darken the screen
// but for a circle that shrinks onto the element, point at it, show a reminder, let exactly
// one press through to it and report the guide done by name. Nothing in the game starts one.
// A record naming no window id, an unregistered window or no element of that window is
// logged and shows nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class UIGuideWindow;

// The spotlight's record (not the tutorial table's GuideInfo). `id`, `compulsory`,
// `handType` and `remindNodeName` are carried along and not acted on.
struct SpotlightGuideInfo {
    std::int32_t id = 0;
    std::string guideName;
    std::int32_t guideType = 1;  // 1 completes on a click, 2 on the release of a press
    bool compulsory = false;
    std::string windowName;      // a WindowName's text
    std::string targetNodeName;  // an element anywhere under that window
    std::int32_t handType = 0;
    std::string remindContent;
    std::string remindNodeName;
    float delayTime = 0.0f;  // game seconds from the press to the report
};

class UIGuideManager : public SingletonComponent<UIGuideManager> {
public:
    UIGuideManager() = default;
    explicit UIGuideManager(engine::Ref<UIGuideWindow> guideWindow) : guideWindow_(std::move(guideWindow)) {}

    void Init(std::function<void(const std::string&)> onGuideComplete);
    // False (logged) for a bad record.
    bool ShowGuide(const SpotlightGuideInfo& info);
    void OnGuideComplete(const std::string& guideName);

    UIGuideWindow* GuideWindow() const { return guideWindow_.Get(); }

protected:
    using SingletonComponent<UIGuideManager>::Init;  // the creation-time claim

private:
    engine::Ref<UIGuideWindow> guideWindow_;
    std::function<void(const std::string&)> onGuideComplete_;
};

}  // namespace bloomhold
