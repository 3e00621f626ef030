/*
 * Runs the frame's immediate-mode passes and keeps what they produced. DispatchUiEvents clears the
 * last results, builds the ImGui context and font the first time it finds a pass registered, then
 * calls FeedInput before RunPasses, since ImGui takes in its input in NewFrame. While RunPasses
 * walks the list, g_inPass lets Gui find this object and its PassState. Item records, window
 * rectangles and draw data stay readable afterwards, until the next dispatch replaces them.
 */
#include "engine/immediate/ImmediateUi.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/immediate/GuiFont.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

ImmediateUi* g_inPass = nullptr;

// The text size in UI units; the font is rasterised at this many pixels times the scale, so
// text stays sharp however large the UI is drawn.
constexpr float kTextUnits = 14.0f;
// White square: what a character the font lacks draws as.
constexpr ImWchar kMissingGlyph = 0x25A1;

// Clears the in-pass pointer however the pass ends.
struct PassScope {
    explicit PassScope(ImmediateUi* ui) { g_inPass = ui; }
    ~PassScope() { g_inPass = nullptr; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

struct ImmediateUi::Context {
    ImGuiContext* imgui = nullptr;
    std::string fontBytes;  // kept for the atlas, which reads it in place
    std::string fontFile;
    ImVector<ImWchar> ranges;
    unsigned char* pixels = nullptr;
    int pixelsWidth = 0;
    int pixelsHeight = 0;

    ~Context() {
        // Runs before the members are destroyed, so the atlas is gone before fontBytes and ranges,
        // which it points into.
        if (imgui != nullptr) ImGui::DestroyContext(imgui);
    }
};

ImmediateUi& ImmediateUi::Of(Engine& engine) {
    if (auto* s = engine.GetService<ImmediateUi>()) return *s;
    return engine.AddService<ImmediateUi>();
}

ImmediateUi* ImmediateUi::CurrentOrNull() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<ImmediateUi>() : nullptr;
}

// Defined here, where Context is complete, as the unique_ptr member needs.
ImmediateUi::ImmediateUi() = default;
ImmediateUi::~ImmediateUi() = default;

void ImmediateUi::AddPass(ImmediatePass& pass) {
    // Passes are held by address and not owned, so one has to be removed before it is destroyed.
    if (std::find(passes_.begin(), passes_.end(), &pass) == passes_.end()) passes_.push_back(&pass);
}

void ImmediateUi::RemovePass(ImmediatePass& pass) { std::erase(passes_, &pass); }

void ImmediateUi::SetScale(float pixelsPerUnit) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("the immediate-mode UI's scale must be above 0");
    scale_ = pixelsPerUnit;
}

void ImmediateUi::WantGlyphs(std::string_view utf8) { glyphs_.append(utf8); }

const std::string& ImmediateUi::FontFile() const {
    static const std::string none;
    return context_ ? context_->fontFile : none;
}

const GuiItem* ImmediateUi::Find(GuiItem::Kind kind, std::string_view text) const {
    for (const GuiItem& item : Items())
        if (item.kind == kind && item.text == text) return &item;
    return nullptr;
}

ImmediateUi* ImmediateUi::InPass() { return g_inPass; }

GuiItem& ImmediateUi::NewItem(GuiItem::Kind kind) {
    // Records are reused from frame to frame and keep their text buffers, so every field is reset
    // below. Growing the vector can move them, which ends earlier references.
    if (itemCount_ == items_.size()) items_.emplace_back();
    GuiItem& item = items_[itemCount_++];
    item.kind = kind;
    item.text.clear();
    item.rect = {};
    item.screenCenter = {};
    item.color = state_.content;
    item.on = false;
    item.clicked = false;
    return item;
}

Vec2 ImmediateUi::ToScreen(Vec2 units) const {
    const auto* input = InputSystem::CurrentOrNull();
    const float height = input ? static_cast<float>(input->Screen().height) : 1920.0f;
    // The y axis is flipped: at scale 2.5 on a screen 1920 pixels high, (216, 600) units become
    // (540, 420) pixels.
    return {units.x * passScale_, height - units.y * passScale_};
}

const ImDrawData* ImmediateUi::DrawData() const {
    if (!drawn_ || !context_) return nullptr;
    ImGui::SetCurrentContext(context_->imgui);
    return ImGui::GetDrawData();
}

GuiFontPicture ImmediateUi::FontPicture() const {
    if (!context_) return {};
    return {context_->pixels, context_->pixelsWidth, context_->pixelsHeight};
}

void ImmediateUi::DispatchUiEvents() {
    drawn_ = false;
    itemCount_ = 0;
    // The context, once built, is kept for later passes, but the keyboard and the windows are
    // given up, so HoldsPoint answers false.
    if (passes_.empty()) {
        wantsKeyboard_ = false;
        windows_.clear();
        return;
    }
    if (!context_) {
        context_ = std::make_unique<Context>();
        context_->imgui = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_->imgui);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // nothing of the panel is written to disk
        io.LogFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        const std::pair<ImGuiKey_, GuiKey> keys[] = {
            {ImGuiKey_Tab, GuiKey::Tab},       {ImGuiKey_LeftArrow, GuiKey::Left}, {ImGuiKey_RightArrow, GuiKey::Right},
            {ImGuiKey_UpArrow, GuiKey::Up},    {ImGuiKey_DownArrow, GuiKey::Down}, {ImGuiKey_Home, GuiKey::Home},
            {ImGuiKey_End, GuiKey::End},       {ImGuiKey_Delete, GuiKey::Delete},  {ImGuiKey_Backspace, GuiKey::Backspace},
            {ImGuiKey_Enter, GuiKey::Enter},   {ImGuiKey_Escape, GuiKey::Escape},  {ImGuiKey_A, GuiKey::A},
            {ImGuiKey_C, GuiKey::C},           {ImGuiKey_V, GuiKey::V},            {ImGuiKey_X, GuiKey::X},
            {ImGuiKey_Y, GuiKey::Y},           {ImGuiKey_Z, GuiKey::Z},
        };
        // KeysDown is indexed by GuiKey, and this map tells ImGui which slot is which key. Control
        // and Shift are absent because FeedInput passes them through KeyCtrl and KeyShift.
        for (const auto& [imguiKey, key] : keys) io.KeyMap[imguiKey] = static_cast<int>(key);

        fontScale_ = scale_;
        const detail::GuiFontFile found = detail::FindCjkFont();
        if (!found.path.empty()) context_->fontBytes = ReadFile(found.path);
        ImFontGlyphRangesBuilder ranges;
        ranges.AddRanges(io.Fonts->GetGlyphRangesDefault());
        ranges.AddText(glyphs_.data(), glyphs_.data() + glyphs_.size());
        ranges.AddChar(kMissingGlyph);
        // The atlas keeps a pointer to the ranges until it is built, so they live in the context.
        ranges.BuildRanges(&context_->ranges);
        ImFont* font = nullptr;
        // The file has been read a second time, so its bytes are tested again before ImGui parses
        // them; the code point is the one FindCjkFont probes for.
        if (!context_->fontBytes.empty() && detail::FontHolds(context_->fontBytes, found.faceIndex, 0x4FEE)) {
            ImFontConfig config;
            config.FontDataOwnedByAtlas = false;
            config.FontNo = found.faceIndex;
            font = io.Fonts->AddFontFromMemoryTTF(context_->fontBytes.data(), static_cast<int>(context_->fontBytes.size()),
                                                  kTextUnits * fontScale_, &config, context_->ranges.Data);
            context_->fontFile = found.path.string();
        }
        if (font == nullptr) {
            ImFontConfig config;
            config.SizePixels = 13.0f * fontScale_;
            font = io.Fonts->AddFontDefault(&config);
            Log::Warning("no font with Chinese glyphs found; the immediate-mode UI draws them as boxes", "ImmediateUi");
        }
        // Builds the atlas, so glyphs can be looked up only after it; the pixels belong to the
        // atlas.
        io.Fonts->GetTexDataAsRGBA32(&context_->pixels, &context_->pixelsWidth, &context_->pixelsHeight);
        if (const ImFontGlyph* box = font->FindGlyphNoFallback(kMissingGlyph)) {
            font->FallbackChar = kMissingGlyph;
            font->FallbackGlyph = box;
            font->FallbackAdvanceX = box->AdvanceX;
        }
        // Undoes the raster size in layout: at scale 2.5 the font is 35 pixels, and 0.4 times that
        // is 14 units again.
        io.FontGlobalScale = 1.0f / fontScale_;
    }
    ImGui::SetCurrentContext(context_->imgui);
    FeedInput();
    RunPasses();
}

void ImmediateUi::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    Engine& engine = Engine::Current();
    const InputSystem& input = InputSystem::Of(engine);
    // Fixed here for the whole frame, so a SetScale during a pass does not mix two scales between
    // input, layout and ToScreen.
    passScale_ = scale_;
    const float s = passScale_;
    const auto& screen = input.Screen();
    io.DisplaySize = ImVec2(static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s);
    io.DisplayFramebufferScale = ImVec2(s, s);
    // ImGui asserts on a delta that is not positive, so a zero one is raised to 0.0001.
    io.DeltaTime = std::max(engine.clock().UnscaledDeltaTime(), 1e-4f);

    // Finger 0 is the mouse: held from the frame it went down to the frame it is lifted.
    const Touch* finger = input.FindTouch(0);
    const Vec2 at = finger ? finger->position : input.PointerPosition();
    io.MousePos = ImVec2(at.x / s, (static_cast<float>(screen.height) - at.y) / s);
    io.MouseDown[0] = finger != nullptr && !finger->IsOver();

    input_.TakePass(taken_);
    for (std::size_t k = 0; k < kGuiKeyCount; ++k) io.KeysDown[k] = taken_.held[k];
    io.KeyCtrl = taken_.held[static_cast<std::size_t>(GuiKey::Control)];
    io.KeyShift = taken_.held[static_cast<std::size_t>(GuiKey::Shift)];
    io.MouseWheel = taken_.wheel;
    if (!taken_.text.empty()) io.AddInputCharactersUTF8(taken_.text.c_str());
}

void ImmediateUi::RunPasses() {
    ImGui::NewFrame();
    {
        PassScope scope(this);
        // A pass may register or unregister passes; walk by index over the live list.
        for (std::size_t i = 0; i < passes_.size(); ++i) {
            ImmediatePass* pass = passes_[i];
            // Each pass starts with an empty flow stack, zero counts and white; only the scratch
            // buffer is moved over.
            state_ = PassState{{}, Color::White(), std::move(state_.scratch)};
            if (!CallGuarded(CallSite{"OnGui", nullptr, &typeid(*pass)}, [&] { pass->OnGui(); }) || state_.Open()) {
                // A pass that threw (or forgot an End) leaves windows, groups or ids open:
                // close them so the next pass and the frame's end stay balanced.
                ImGui::ErrorCheckEndFrameRecover(nullptr, nullptr);
            }
            // With A, B, C and B removing itself at index 1, C moves to 1; stepping back lets ++i
            // land on it. At index 0 the unsigned value wraps and ++i brings it back to 0.
            if (i < passes_.size() && passes_[i] != pass) --i;  // it removed itself
        }
    }
    ImGui::Render();
    wantsKeyboard_ = ImGui::GetIO().WantTextInput;
    drawn_ = true;
    windows_.clear();
    // Copied out because itemCount_ is reset at the start of the next dispatch, while HoldsPoint
    // needs the windows until new ones are drawn.
    for (std::size_t i = 0; i < itemCount_; ++i)
        if (items_[i].kind == GuiItem::Kind::Window) windows_.push_back(items_[i].rect);
    windowsScreenHeight_ = ImGui::GetIO().DisplaySize.y * passScale_;
}

bool ImmediateUi::HoldsPoint(Vec2 screen) const {
    // The inverse of ToScreen, using the height stored with the windows. Right and bottom edges
    // count as outside, so windows that touch don't share a point.
    const Vec2 units{screen.x / passScale_, (windowsScreenHeight_ - screen.y) / passScale_};
    for (const Rect& r : windows_)
        if (units.x >= r.x && units.x < r.x + r.width && units.y >= r.y && units.y < r.y + r.height) return true;
    return false;
}

}  // namespace engine
