#pragma once
// UIManager: opens and closes windows by WindowName. When created it registers every window
// found among the children of the windows root (in child order), renames and deactivates each
// and moves it onto its layer ("UINormal", "UIPopup", "UITop"), keeping its local placement.
//
// - ShowWindow(name): opens the registered window unless it is already open.
// - HideWindow(name): closes it when it is open. HideAll / HideAllPopupWindows close many.
// - Opening applies the window's DisplayType (HidePopup closes the other popups, HideAll every
//   other window, Freeze* freeze them until it closes) and tells every open window, itself
//   included, through OnWindowShow; a finished closing tells the windows still open through
//   OnWindowHide. Those notifications walk a copy of the open list. Observers outside the
//   windows hear every opening through OnWindowOpened, after the windows were told.
// - A second window reporting an id already registered is logged and skipped.
// Scene references are given at construction (add the component to an inactive object, or
// pass the references, so they are in place before registration).

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "UIFrameWork/window/WindowEnums.h"
#include "UIFrameWork/window/WindowName.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeMode.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace bloomhold {

class UIBaseWindow;

// The scene objects the manager works with.
struct UIManagerRefs {
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::GameObject> windows;  // parent of the windows to register
    engine::Ref<engine::GameObject> uiNormalTr;
    engine::Ref<engine::GameObject> uiPopupTr;
    engine::Ref<engine::GameObject> uiTopTr;
    engine::TimeMode animatorUpdateMode = engine::TimeMode::Unscaled;
};

class UIManager : public SingletonComponent<UIManager> {
public:
    UIManager() = default;
    explicit UIManager(UIManagerRefs refs) : refs_(std::move(refs)) {}

    void ShowWindow(WindowName name);
    void HideWindow(WindowName name);
    bool IsShowWindow(WindowName name) const;
    // The registered window, or nullptr with the error "Doesn't find:<id>".
    UIBaseWindow* GetWindow(WindowName name) const;
    template <class W>
    W* GetWindow(WindowName name) const {
        return dynamic_cast<W*>(GetWindow(name));
    }
    // The registered window or nullptr, without logging.
    UIBaseWindow* FindWindow(WindowName name) const;

    // Forgets all freezes and closes every open window.
    void HideAll();
    // Closes every open popup that is not already closing.
    void HideAllPopupWindows();
    // Closes the most recently opened back-closable popup (or stand-in of any layer), while
    // EnableBackKey is on. The device's back key calls it, once per press.
    void Back();

    bool EnableBackKey() const { return enableBackKey_; }
    void SetEnableBackKey(bool enable) { enableBackKey_ = enable; }
    int ShowedPopupCount() const { return static_cast<int>(showedPopups_.size()); }
    engine::Camera* UICamera() const;
    const UIManagerRefs& Refs() const { return refs_; }
    // The registered windows' objects that carry a rectangle transform, by id.
    const std::map<WindowName, engine::Ref<engine::GameObject>>& AllWindowsTransform() const {
        return allWindowsTransform_;
    }
    // The open windows' ids in opening order (a frozen window stays listed).
    std::vector<WindowName> ShowedWindowNames() const;

    // Raised with the id of each window opened (one already open is not opened again).
    engine::Event<WindowName> OnWindowOpened;

    // --- Called by windows only ---
    void OnOpenWindow(UIBaseWindow& window);
    void OnCloseWindow(UIBaseWindow& window);
    void OnWindowShowed(UIBaseWindow& window);
    void OnWindowHid(UIBaseWindow& window);
    void OnUnFreezeWindow(UIBaseWindow& window);

protected:
    void Init() override;
    void Update() override;

private:
    using WindowList = std::vector<engine::Ref<UIBaseWindow>>;

    void RegisterWindows();
    engine::GameObject* LayerOf(WindowType type) const;
    void FreezeOthers(UIBaseWindow& window, bool all);
    void UnfreezeFrozenBy(UIBaseWindow& window);
    void ForgetFreezesBy(const UIBaseWindow& window);
    WindowList LiveCopy(const WindowList& list) const;

    UIManagerRefs refs_;
    bool enableBackKey_ = true;
    std::map<WindowName, engine::Ref<UIBaseWindow>> allWindows_;
    std::map<WindowName, engine::Ref<engine::GameObject>> allWindowsTransform_;
    std::vector<std::pair<engine::Ref<UIBaseWindow>, WindowList>> frozenWindows_;  // freezer -> frozen
    WindowList showedWindows_;
    WindowList backWindows_;
    WindowList showedPopups_;
};

}  // namespace bloomhold
