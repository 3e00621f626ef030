#pragma once
// A small UI scene for the UI tests: a fresh headless engine, an overlay canvas fitted to the
// default 1080 x 1920 screen (scale 1, so world points are screen pixels), helpers that place
// panels and buttons at pixel rectangles, and a recorder that writes every pointer event it
// receives into one journal ("Label.OnPointerClick").

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiDriver.h"

namespace ui_test {

using Journal = std::vector<std::string>;

class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    PointerRecorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    void OnPointerEnter(engine::PointerEventData&) override { Note("OnPointerEnter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("OnPointerExit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("OnPointerDown"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("OnPointerUp"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("OnPointerClick"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("OnBeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("OnDrag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("OnEndDrag"); }

private:
    void Note(const char* kind) { journal_->push_back(label_ + "." + kind); }
    Journal* journal_;
    std::string label_;
};

// Records presses only (no drag interfaces, so drags bubble past it).
class PressRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    PressRecorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void OnPointerEnter(engine::PointerEventData&) override { journal_->push_back(label_ + ".OnPointerEnter"); }
    void OnPointerExit(engine::PointerEventData&) override { journal_->push_back(label_ + ".OnPointerExit"); }
    void OnPointerDown(engine::PointerEventData&) override { journal_->push_back(label_ + ".OnPointerDown"); }
    void OnPointerUp(engine::PointerEventData&) override { journal_->push_back(label_ + ".OnPointerUp"); }

private:
    Journal* journal_;
    std::string label_;
};

struct UiStage {
    engine::HeadlessRunner runner;
    engine::UiDriver ui{runner};
    Journal journal;
    std::vector<engine::Subscription> subscriptions;
    engine::GameObject& canvasObject = MakeCanvas();

    engine::Canvas& canvas() { return *canvasObject.GetComponent<engine::Canvas>(); }

    // A UI object whose rectangle covers screen pixels (x, y) to (x + w, y + h).
    engine::GameObject& Panel(const std::string& name, engine::Rect pixels, engine::GameObject* parent = nullptr) {
        auto& o = runner.scene().CreateObject(name, parent ? parent : &canvasObject);
        auto& rect = o.AddRectTransform();
        rect.SetSizeDelta(pixels.Size());
        o.transform().SetPosition({pixels.Center().x, pixels.Center().y, 0});
        return o;
    }
    // A panel with an image (a ray-cast target).
    engine::Image& ImagePanel(const std::string& name, engine::Rect pixels, engine::GameObject* parent = nullptr) {
        return Panel(name, pixels, parent).AddComponent<engine::Image>();
    }
    // A button whose clicks are journaled as "<name>.click".
    engine::Button& Button(const std::string& name, engine::Rect pixels, engine::GameObject* parent = nullptr) {
        auto& o = Panel(name, pixels, parent);
        o.AddComponent<engine::Image>();
        auto& b = o.AddComponent<engine::Button>();
        subscriptions.push_back(b.OnClick().Subscribe([this, name] { journal.push_back(name + ".click"); }));
        return b;
    }
    PointerRecorder& Record(engine::GameObject& o, const std::string& label) {
        return o.AddComponent<PointerRecorder>(journal, label);
    }

    PressRecorder& RecordPresses(engine::GameObject& o, const std::string& label) {
        return o.AddComponent<PressRecorder>(journal, label);
    }

    Journal Take() { return std::exchange(journal, {}); }

private:
    engine::GameObject& MakeCanvas() {
        auto& o = runner.scene().CreateObject("Canvas");
        o.AddComponent<engine::Canvas>();
        o.AddComponent<engine::CanvasScaler>();
        return o;
    }
};

}  // namespace ui_test
