/*
 * Turns a guide record into a showing on the spotlight window: the window name is parsed to an id,
 * the id gives an open or registered window, and the element is searched for below it. Nothing is
 * changed on screen until all of these lookups have succeeded. The finished guide comes back by
 * name and goes on to the callback given to Init, if there is one.
 */
#include "screens/spotlight/UIGuideManager.h"

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "UIFrameWork/window/WindowName.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "foundation/log/Dbg.h"
#include "foundation/util/CommonUtil.h"
#include "screens/spotlight/UIGuideWindow.h"

namespace bloomhold {

void UIGuideManager::Init(std::function<void(const std::string&)> onGuideComplete) {
    onGuideComplete_ = std::move(onGuideComplete);
}

bool UIGuideManager::ShowGuide(const SpotlightGuideInfo& info) {
    const std::optional<WindowName> id = ParseWindowName(info.windowName);
    if (!id) {
        Dbg::LogError("spotlight " + info.guideName + ": no window named \"" + info.windowName + "\"");
        return false;
    }
    auto ui = UIManager::Instance();
    UIBaseWindow* window = ui ? ui->GetWindow(*id) : nullptr;
    engine::GameObject* node = window != nullptr ? CommonUtil::FindDeep(window->gameObject(), info.targetNodeName) : nullptr;
    engine::RectTransform* target = node != nullptr ? node->rectTransform() : nullptr;
    // One check covers three cases: no such window, no such element in it, or an element without a
    // rectangle.
    if (target == nullptr) {
        Dbg::LogError("spotlight " + info.guideName + ": no element \"" + info.targetNodeName + "\" in " + info.windowName);
        return false;
    }
    UIGuideWindow* guide = guideWindow_.Get();
    if (guide == nullptr) {
        Dbg::LogError("spotlight " + info.guideName + ": the scene has no spotlight layer");
        return false;
    }
    // Set before Show, because Show with no mask, or a later press, leads to the report through
    // this callback.
    guide->onFinish = [this](const std::string& name) { OnGuideComplete(name); };
    guide->Show(info.guideName, info.guideType, info.delayTime, *target, info.remindContent, info.remindNodeName,
                info.compulsory, info.handType);
    return true;
}

void UIGuideManager::OnGuideComplete(const std::string& guideName) {
    if (onGuideComplete_) onGuideComplete_(guideName);
    Dbg::Log("OnGuideComplete:" + guideName);
}

}  // namespace bloomhold
