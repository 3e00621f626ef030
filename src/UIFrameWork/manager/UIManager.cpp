/*
 * Keeps track of which windows exist, which are open and which are frozen behind another one.
 * RegisterWindows fills the id maps; ShowWindow and HideWindow then only ask the window itself,
 * and the open list changes in OnOpenWindow and OnCloseWindow. Those two raise the touch mask, and
 * OnWindowShowed and OnWindowHid lower it again, so an opening or closing has to be reported at
 * both its start and its end. Hiding or notifying a window can change the lists, so such loops
 * walk a LiveCopy.
 */
#include "UIFrameWork/manager/UIManager.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "foundation/core/TypeNames.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

namespace {

using WindowRef = engine::Ref<UIBaseWindow>;

bool Contains(const std::vector<WindowRef>& list, const UIBaseWindow& window) {
    return std::any_of(list.begin(), list.end(), [&](const WindowRef& w) { return w.Get() == &window; });
}

void Remove(std::vector<WindowRef>& list, const UIBaseWindow& window) {
    // Dead references are swept out in the same pass, so the list does not fill up with them.
    std::erase_if(list, [&](const WindowRef& w) { return w.Get() == &window || !w; });
}

void Append(std::vector<WindowRef>& list, UIBaseWindow& window) {
    // A window already in the list keeps its old place; for the back list this means that adding
    // it again does not move it to the end.
    if (!Contains(list, window)) list.emplace_back(window);
}

engine::Ref<UIMaskManager> Masks() { return UIMaskManager::Instance(); }

}  // namespace

void UIManager::Init() {
    SingletonComponent<UIManager>::Init();
    if (Instance().Get() != this) return;  // a second manager registers nothing
    RegisterWindows();
}

void UIManager::RegisterWindows() {
    engine::GameObject* root = refs_.windows.Get();
    if (root == nullptr) return;
    for (engine::GameObject* child : root->Children()) {
        UIBaseWindow* window = child->GetComponent<UIBaseWindow>();
        if (window == nullptr) continue;
        window->Init(refs_.animatorUpdateMode);
        const WindowName id = window->GetWindowName();
        // An entry whose window was destroyed does not block the id and is replaced below.
        if (auto known = allWindows_.find(id); known != allWindows_.end() && known->second) {
            // The first window keeps the id; the second stays unregistered under the root.
            const auto& kept = *known->second.Get();
            const auto& added = *window;
            Dbg::LogErrorFormat("allWindows already has {0},contains script name is :{1}, new script name is :{2}",
                                WindowNameText(id), ShortTypeName(typeid(kept)), ShortTypeName(typeid(added)));
            continue;
        }
        allWindows_[id] = window;
        // A window without a RectTransform is still registered and can be shown; it is only
        // missing from the transform map.
        if (child->rectTransform() != nullptr)
            allWindowsTransform_[id] = child;
        else
            Dbg::LogErrorFormat("windowsTransform donot has RectTransform,it is name is {0}", WindowNameText(id));
        // When the layer object is not set, the window stays under the root but remains
        // registered.
        if (engine::GameObject* layer = LayerOf(window->GetWindowType()))
            child->SetParent(layer, engine::Reparent::KeepLocal);
    }
}

engine::GameObject* UIManager::LayerOf(WindowType type) const {
    // Without a default case the compiler can warn when a new WindowType is not handled here.
    switch (type) {
        case WindowType::Normal: return refs_.uiNormalTr.Get();
        case WindowType::Popup: return refs_.uiPopupTr.Get();
        case WindowType::Top: return refs_.uiTopTr.Get();
    }
    return nullptr;
}

engine::Camera* UIManager::UICamera() const { return refs_.uiCamera.Get(); }

UIBaseWindow* UIManager::FindWindow(WindowName name) const {
    auto it = allWindows_.find(name);
    return it == allWindows_.end() ? nullptr : it->second.Get();
}

// Logs a miss, whereas FindWindow stays quiet for callers that deal with null themselves.
UIBaseWindow* UIManager::GetWindow(WindowName name) const {
    UIBaseWindow* window = FindWindow(name);
    if (window == nullptr) Dbg::LogError("Doesn't find:" + WindowNameText(name));
    return window;
}

bool UIManager::IsShowWindow(WindowName name) const {
    // A window counts as shown from OnOpenWindow to OnCloseWindow, so one that is still closing
    // already counts as hidden and may be shown again.
    return std::any_of(showedWindows_.begin(), showedWindows_.end(),
                       [&](const WindowRef& w) { return w && w->GetWindowName() == name; });
}

std::vector<WindowName> UIManager::ShowedWindowNames() const {
    std::vector<WindowName> names;
    for (const WindowRef& w : showedWindows_)
        if (w) names.push_back(w->GetWindowName());
    return names;
}

void UIManager::ShowWindow(WindowName name) {
    if (IsShowWindow(name)) return;
    if (UIBaseWindow* window = FindWindow(name))
        window->Show();
    else
        Dbg::LogError("allWindows doesn't contains " + WindowNameText(name));
}

void UIManager::HideWindow(WindowName name) {
    if (!IsShowWindow(name)) return;
    if (UIBaseWindow* window = FindWindow(name)) window->Hide();
}

UIManager::WindowList UIManager::LiveCopy(const WindowList& list) const {
    // Hiding a window can lead to OnCloseWindow, which erases from the real list and would break a
    // loop running over it.
    WindowList copy;
    for (const WindowRef& w : list)
        if (w) copy.push_back(w);
    return copy;
}

void UIManager::HideAll() {
    // Cleared first, so that OnWindowHid finds no record and does not unfreeze windows that are
    // being hidden here.
    frozenWindows_.clear();
    // The reference is tested again inside the loop because hiding one window may destroy another
    // that was live when the copy was made.
    for (const WindowRef& w : LiveCopy(showedWindows_))
        if (UIBaseWindow* window = w.Get()) window->Hide();
}

void UIManager::HideAllPopupWindows() {
    for (const WindowRef& w : LiveCopy(showedWindows_)) {
        UIBaseWindow* window = w.Get();
        if (window == nullptr || window->GetWindowType() != WindowType::Popup) continue;
        if (window->GetDisplayState() == DisplayState::Hiding) continue;
        // The freeze record has to go before Hide, or OnWindowHid would unfreeze the windows this
        // popup had frozen.
        ForgetFreezesBy(*window);
        window->Hide();
    }
}

void UIManager::Update() {
    if (engine::Input::GetBackKeyDown()) Back();
}

void UIManager::Back() {
    if (!enableBackKey_) return;
    // Dead references go first, since back() is dereferenced below without a further test.
    std::erase_if(backWindows_, [](const WindowRef& w) { return !w; });
    if (backWindows_.empty()) return;
    // Only the window added last gets the key; the ones before it wait until it has left the list.
    backWindows_.back()->Back();
}

void UIManager::OnOpenWindow(UIBaseWindow& window) {
    Masks()->ShowTouchMask();
    // Listed before the display type is handled, so the loops below meet the new window too and
    // have to skip it.
    Append(showedWindows_, window);
    if (window.GetWindowType() == WindowType::Popup) {
        // A popup reopened while it was still closing kept its dim raise and its place in the
        // list (its closing never completed), so it is not counted twice.
        if (!Contains(showedPopups_, window)) {
            Masks()->ShowPopupMask(window.GetLucencyType());
            showedPopups_.emplace_back(window);
        }
        if (window.CanBackHide()) Append(backWindows_, window);
    } else if (window.IsStandIn() && window.CanBackHide()) {
        Append(backWindows_, window);  // a stand-in closes on the back key on every layer
    }
    switch (window.GetDisplayType()) {
        case DisplayType::FreezePopup: FreezeOthers(window, false); break;
        case DisplayType::FreezeAll: FreezeOthers(window, true); break;
        case DisplayType::HidePopup:
            for (const WindowRef& w : LiveCopy(showedWindows_)) {
                UIBaseWindow* other = w.Get();
                if (other == nullptr || other == &window || other->GetWindowType() != WindowType::Popup) continue;
                ForgetFreezesBy(*other);
                other->Hide();
            }
            break;
        case DisplayType::HideAll:
            // As in HideAll, the records go before the windows, so no window is unfrozen while the
            // others close.
            frozenWindows_.clear();
            for (const WindowRef& w : LiveCopy(showedWindows_)) {
                UIBaseWindow* other = w.Get();
                if (other != nullptr && other != &window) other->Hide();
            }
            break;
        case DisplayType::Cover: break;
    }
    const WindowName id = window.GetWindowName();
    // Contains is asked again for each window because an earlier OnWindowShow may have closed it.
    // The new window is in the list as well, so it also hears of its own opening.
    for (const WindowRef& w : LiveCopy(showedWindows_))
        if (UIBaseWindow* open = w.Get(); open != nullptr && Contains(showedWindows_, *open)) open->OnWindowShow(id);
    // Raised last, after the lists, the masks and the other windows have been dealt with.
    OnWindowOpened.Raise(id);
}

void UIManager::OnCloseWindow(UIBaseWindow& window) {
    Masks()->ShowTouchMask();
    // The popup stays in showedPopups_ for now, so its dim mask remains until OnWindowHid reports
    // the end of the closing.
    Remove(showedWindows_, window);
    if ((window.GetWindowType() == WindowType::Popup || window.IsStandIn()) && window.CanBackHide())
        Remove(backWindows_, window);
}

void UIManager::OnWindowShowed(UIBaseWindow& window) {
    (void)window;
    Masks()->HideTouchMask();
}

void UIManager::OnWindowHid(UIBaseWindow& window) {
    // Membership pairs each HidePopupMask with one ShowPopupMask: a popup opened, reopened while
    // closing and then closed raises the mask once and lowers it once.
    if (window.GetWindowType() == WindowType::Popup && Contains(showedPopups_, window)) {
        Masks()->HidePopupMask();
        Remove(showedPopups_, window);
    }
    // Runs before the notices below, so the windows frozen by this one have been told to unfreeze
    // by the time OnWindowHide reaches them.
    if (window.GetDisplayType() == DisplayType::FreezePopup || window.GetDisplayType() == DisplayType::FreezeAll)
        UnfreezeFrozenBy(window);
    const WindowName id = window.GetWindowName();
    for (const WindowRef& w : LiveCopy(showedWindows_))
        if (UIBaseWindow* open = w.Get(); open != nullptr && Contains(showedWindows_, *open)) open->OnWindowHide(id);
    Masks()->HideTouchMask();
}

void UIManager::OnUnFreezeWindow(UIBaseWindow& window) {
    Masks()->ShowTouchMask();
    // A frozen popup that is still counted keeps its dim mask; the mask is raised again only if
    // the popup had left the list in between.
    if (window.GetWindowType() == WindowType::Popup && !Contains(showedPopups_, window)) {
        Masks()->ShowPopupMask(window.GetLucencyType());
        showedPopups_.emplace_back(window);
    }
}

void UIManager::FreezeOthers(UIBaseWindow& window, bool all) {
    WindowList frozen;
    for (const WindowRef& w : LiveCopy(showedWindows_)) {
        UIBaseWindow* other = w.Get();
        if (other == nullptr || other == &window) continue;
        // Without `all` only popups are frozen, and windows on the other layers stay active.
        if (!all && other->GetWindowType() != WindowType::Popup) continue;
        other->Freeze();
        frozen.push_back(w);
    }
    // Replaces an older record of the same window, for instance when it reopens before its closing
    // has ended, so each window has at most one and UnfreezeFrozenBy finds the latest.
    ForgetFreezesBy(window);
    frozenWindows_.emplace_back(WindowRef(window), std::move(frozen));
}

void UIManager::ForgetFreezesBy(const UIBaseWindow& window) {
    std::erase_if(frozenWindows_, [&](const auto& entry) { return entry.first.Get() == &window || !entry.first; });
}

void UIManager::UnfreezeFrozenBy(UIBaseWindow& window) {
    auto it = std::find_if(frozenWindows_.begin(), frozenWindows_.end(),
                           [&](const auto& entry) { return entry.first.Get() == &window; });
    if (it == frozenWindows_.end()) return;
    // The list is moved out and its record erased before any window wakes, because UnFreeze may
    // lead back into this manager and change frozenWindows_, which would invalidate the iterator.
    WindowList frozen = std::move(it->second);
    frozenWindows_.erase(it);
    // Only windows still open come back; one closed meanwhile stays closed.
    for (const WindowRef& w : frozen)
        if (UIBaseWindow* other = w.Get(); other != nullptr && Contains(showedWindows_, *other)) other->UnFreeze();
}

}  // namespace bloomhold
