/*
 * Turns the calls a running pass makes into ImGui items and records what they lay out as GuiItems.
 * The item functions settle placement with Flow, draw, then read the finished rectangle back
 * through Record. Begin calls push an entry on the pass's flow stack and End calls pop it, with
 * counters for windows, scroll views, boxes and ids beside it, so the pairs have to nest properly.
 * That state lives in ImmediateUi and starts afresh for each pass.
 */
#include "engine/immediate/Gui.h"

#include <stdexcept>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/immediate/ImmediateUi.h"

namespace engine {
namespace {

ImmediateUi& Ui() {
    ImmediateUi* ui = ImmediateUi::InPass();
    if (ui == nullptr) throw std::logic_error("engine::Gui is drawn only inside an immediate-mode pass (ImmediatePass::OnGui)");
    return *ui;
}

ImmediateUi::PassState& State() { return Ui().State(); }

ImVec4 ToImGui(Color c) { return {c.r, c.g, c.b, c.a}; }

// "label###id": ImGui shows the label and keys the item by the id alone; with no id the label
// is the key. Built in the pass's scratch text, which keeps its memory between passes.
const char* Keyed(std::string_view label, std::string_view id) {
    // The pointer holds only until scratch is next written, so it goes straight into one ImGui
    // call. "Count: 3" with id "count" gives "Count: 3###count"; when the label becomes "Count: 4"
    // the key is unchanged.
    std::string& s = State().scratch;
    s.assign(label);
    if (!id.empty()) {
        s.append("###");
        s.append(id);
    }
    return s.c_str();
}

// Before an item: in a row, every item after the first goes on the same line.
void Flow() {
    // In a row of two buttons, the first sees first == true and stays put; the second sees false
    // and is joined with SameLine.
    auto& flows = State().flows;
    if (flows.empty()) return;
    if (flows.back().horizontal && !flows.back().first) ImGui::SameLine();
    flows.back().first = false;
}

// The content colour over one item's text and marks.
struct Tint {
    bool pushed = false;
    Tint() {
        const Color c = State().content;
        // White stands for the theme's own colours, so nothing is pushed and the destructor pops
        // nothing.
        if (c == Color::White()) return;
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(c));
        ImGui::PushStyleColor(ImGuiCol_CheckMark, ToImGui(c));
        pushed = true;
    }
    ~Tint() {
        if (pushed) ImGui::PopStyleColor(2);
    }
    Tint(const Tint&) = delete;
    Tint& operator=(const Tint&) = delete;
};

Rect ToRect(ImVec2 min, ImVec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

// Records the last item ImGui laid out.
GuiItem& Record(GuiItem::Kind kind, std::string_view text) {
    ImmediateUi& ui = Ui();
    // Has to run right after the item or group is finished, because ImGui's item rectangle belongs
    // to the last one laid out. The returned reference lasts until the next NewItem, which may
    // grow the vector.
    GuiItem& item = ui.NewItem(kind);
    item.text.assign(text);
    item.rect = ToRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    item.screenCenter = ui.ToScreen(item.rect.Center());
    return item;
}

void Require(bool open, const char* what) {
    if (!open) throw std::logic_error(std::string("engine::Gui: ") + what);
}

}  // namespace

void Gui::BeginWindow(int id, Rect rect, std::string_view title) {
    auto& st = State();
    st.scratch.assign(title);
    // Only the part from ### on forms the key, so id 7 stays "###window7" when its title changes.
    st.scratch.append("###window");
    st.scratch.append(std::to_string(id));
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    ImGui::Begin(st.scratch.c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar |
                     ImGuiWindowFlags_NoSavedSettings);
    ++st.windows;
    st.flows.push_back({false, true});
    GuiItem& item = Ui().NewItem(GuiItem::Kind::Window);
    item.text.assign(title);
    item.rect = ToRect(ImGui::GetWindowPos(), ImVec2(ImGui::GetWindowPos().x + ImGui::GetWindowSize().x,
                                                     ImGui::GetWindowPos().y + ImGui::GetWindowSize().y));
    item.screenCenter = Ui().ToScreen(item.rect.Center());
}

Rect Gui::EndWindow() {
    auto& st = State();
    Require(st.windows > 0 && !st.flows.empty(), "EndWindow without BeginWindow");
    // Read before End, after which ImGui's current window is a different one.
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();
    --st.windows;
    st.flows.pop_back();
    return {pos.x, pos.y, size.x, size.y};
}

void Gui::BeginHorizontal() {
    // The row counts as one item of the flow around it, so Flow runs on the outer entry before the
    // new one is pushed.
    Flow();
    ImGui::BeginGroup();
    State().flows.push_back({true, true});
}

void Gui::EndHorizontal() {
    auto& flows = State().flows;
    Require(!flows.empty() && flows.back().horizontal, "EndHorizontal without BeginHorizontal");
    flows.pop_back();
    ImGui::EndGroup();
}

void Gui::BeginVertical() {
    Flow();
    ImGui::BeginGroup();
    State().flows.push_back({false, true});
}

void Gui::EndVertical() {
    auto& flows = State().flows;
    // A window's own flow is vertical too, so one entry alone means no column was opened; a column
    // directly in a window makes it two.
    Require(flows.size() > 1 && !flows.back().horizontal, "EndVertical without BeginVertical");
    flows.pop_back();
    ImGui::EndGroup();
}

bool Gui::Button(std::string_view label, float height, std::string_view id, float width) {
    Flow();
    bool clicked = false;
    {
        Tint tint;
        clicked = ImGui::Button(Keyed(label, id), ImVec2(width, height));
    }
    Record(GuiItem::Kind::Button, label).clicked = clicked;
    return clicked;
}

void Gui::Label(std::string_view text) {
    Flow();
    {
        Tint tint;
        // Passing both ends lets the view lack a terminating zero, and a % in it is shown as is.
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
    }
    Record(GuiItem::Kind::Label, text);
}

bool Gui::Toggle(bool on, std::string_view label, std::string_view id) {
    Flow();
    bool value = on;
    {
        Tint tint;
        ImGui::Checkbox(Keyed(label, id), &value);
    }
    GuiItem& item = Record(GuiItem::Kind::Toggle, label);
    item.on = value;
    // Checkbox flips only the local copy, so a difference from the argument means a click; the
    // caller has to keep the returned value.
    item.clicked = value != on;
    return value;
}

bool Gui::TextField(std::string& text, std::string_view id, float width) {
    Flow();
    bool changed = false;
    {
        Tint tint;
        ImGui::SetNextItemWidth(width);
        changed = ImGui::InputText(Keyed("", id), &text, ImGuiInputTextFlags_AutoSelectAll);
    }
    Record(GuiItem::Kind::TextField, text).clicked = changed;
    return changed;
}

void Gui::BeginScrollView(std::string_view id, float height, bool boxed) {
    Flow();
    auto& st = State();
    st.scratch.assign("scroll:");
    st.scratch.append(id);
    ImGui::BeginChild(st.scratch.c_str(), ImVec2(0.0f, height), boxed, ImGuiWindowFlags_HorizontalScrollbar);
    ++st.scrolls;
    st.flows.push_back({false, true});
    GuiItem& item = Ui().NewItem(GuiItem::Kind::ScrollView);
    item.text.assign(id);
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    item.rect = {pos.x, pos.y, size.x, size.y};
    item.screenCenter = Ui().ToScreen(item.rect.Center());
}

void Gui::EndScrollView() {
    auto& st = State();
    Require(st.scrolls > 0 && !st.flows.empty(), "EndScrollView without BeginScrollView");
    st.flows.pop_back();
    --st.scrolls;
    ImGui::EndChild();
}

void Gui::BeginBox() {
    Flow();
    auto& st = State();
    ImGui::BeginGroup();
    ++st.boxes;
    st.flows.push_back({false, true});
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::Dummy(ImVec2(0.0f, style.FramePadding.y));
    ImGui::Indent(style.FramePadding.x * 2.0f);
}

void Gui::EndBox() {
    auto& st = State();
    Require(st.boxes > 0 && !st.flows.empty(), "EndBox without BeginBox");
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::Unindent(style.FramePadding.x * 2.0f);
    // Comes after Unindent so the strip starts at the left edge; its full remaining width
    // stretches the group, and with it the frame, to the right edge.
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, style.FramePadding.y));
    st.flows.pop_back();
    --st.boxes;
    ImGui::EndGroup();
    // The frame can be drawn only now, since EndGroup is what gives the group's rectangle. The
    // box's record therefore follows those of its contents, unlike a window's.
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), ImGui::GetColorU32(ImGuiCol_Border),
                                        style.FrameRounding);
    Record(GuiItem::Kind::Box, {});
}

void Gui::SetContentColor(Color color) { State().content = color; }

Color Gui::ContentColor() { return State().content; }

void Gui::PushId(int id) {
    ImGui::PushID(id);
    // Counted so that PassState::Open notices a scope left open when the pass returns.
    ++State().ids;
}

void Gui::PopId() {
    auto& st = State();
    Require(st.ids > 0, "PopId without PushId");
    --st.ids;
    ImGui::PopID();
}

}  // namespace engine
