/*
 * Collects engine log lines into a bounded queue and draws them as a filtered list. Hook
 * subscribes a callback that converts the engine's severity and passes the line to OnLogMessage,
 * which stamps the time, stores the entry and raises that severity's count. Draw reads the same
 * queue and counts on every pass and writes the user's ticks back through SetShown.
 */
#include "debug/console/ConsolePanel.h"

#include <cstdio>

#include "engine/immediate/Gui.h"
#include "engine/time/WallClock.h"

namespace bloomhold {
namespace {

constexpr std::array<ConsoleSeverity, kConsoleSeverityCount> kAll = {ConsoleSeverity::Error, ConsoleSeverity::Assert,
                                                                     ConsoleSeverity::Warning, ConsoleSeverity::Log,
                                                                     ConsoleSeverity::Exception};
// Fixed ids, matched to kAll by position. The toggles' labels contain the count, so "Log[3] "
// turns into "Log[4] " while the id stays the same.
constexpr std::array<const char*, kConsoleSeverityCount> kToggleIds = {"sev0", "sev1", "sev2", "sev3", "sev4"};

std::string LocalClockText() {
    const engine::DateTime now = engine::WallClock::NowLocal();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.Hour(), now.Minute(), now.Second());
    return text;
}

}  // namespace

std::string_view ToString(ConsoleSeverity severity) {
    switch (severity) {
        case ConsoleSeverity::Error: return "Error";
        case ConsoleSeverity::Assert: return "Assert";
        case ConsoleSeverity::Warning: return "Warning";
        case ConsoleSeverity::Log: return "Log";
        case ConsoleSeverity::Exception: return "Exception";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "?";
}

// No engine severity maps to Assert, so that count rises only when OnLogMessage is called directly
// with it.
ConsoleSeverity ConsoleSeverityOf(engine::LogSeverity severity) {
    switch (severity) {
        case engine::LogSeverity::Info: return ConsoleSeverity::Log;
        case engine::LogSeverity::Warning: return ConsoleSeverity::Warning;
        case engine::LogSeverity::Error: return ConsoleSeverity::Error;
        case engine::LogSeverity::Exception: return ConsoleSeverity::Exception;
    }
    return ConsoleSeverity::Log;
}

engine::Color ColorOf(ConsoleSeverity severity) {
    switch (severity) {
        case ConsoleSeverity::Warning: return {1.0f, 0.92f, 0.016f, 1.0f};
        case ConsoleSeverity::Log: return engine::Color::White();
        default: return {1.0f, 0.0f, 0.0f, 1.0f};
    }
}

// The callback holds `this`, so the subscription must end before the panel does. An id of 0 means
// it was never hooked.
ConsolePanel::~ConsolePanel() {
    if (hook_ != 0) engine::Log::Unsubscribe(hook_);
}

void ConsolePanel::Hook() {
    if (hook_ != 0) return;
    hook_ = engine::Log::Subscribe([this](const engine::LogEntry& e) {
        OnLogMessage(e.text, e.context, ConsoleSeverityOf(e.severity));
    });
}

void ConsolePanel::OnLogMessage(std::string_view message, std::string_view stackTrace, ConsoleSeverity severity) {
    // Room is made before adding, so the queue never exceeds kMaxEntries. After 2001 Log lines it
    // holds 2000 entries, while the count reads 2001.
    if (entries_.size() >= kMaxEntries) entries_.pop_front();
    entries_.push_back({std::string(message), std::string(stackTrace), severity, LocalClockText()});
    ++counts_[Index(severity)];
}

std::size_t ConsolePanel::GetCount(ConsoleSeverity severity) const { return counts_[Index(severity)]; }

void ConsolePanel::Clear() {
    entries_.clear();
    counts_ = {};
}

void ConsolePanel::Draw() {
    using engine::Gui;
    Gui::BeginHorizontal();
    // Handled before anything is listed, so the pass that sees the press already shows zero counts
    // and an empty list.
    if (Gui::Button("Clear", 30.0f)) Clear();
    showDetails_ = Gui::Toggle(showDetails_, "是否显示详情");
    Gui::EndHorizontal();

    Gui::BeginScrollView("severities", 40.0f);
    Gui::BeginHorizontal();
    for (std::size_t i = 0; i < kAll.size(); ++i) {
        const ConsoleSeverity s = kAll[i];
        line_.assign(ToString(s));
        line_ += '[';
        line_ += std::to_string(GetCount(s));
        line_ += "] ";
        SetShown(s, Gui::Toggle(Shown(s), line_, kToggleIds[i]));
    }
    Gui::EndHorizontal();
    Gui::EndScrollView();

    Gui::BeginScrollView("entries");
    // Nothing in this loop may write to the engine log while the panel is hooked: OnLogMessage
    // would change the queue being walked.
    for (const ConsoleEntry& e : entries_) {
        if (!Shown(e.severity)) continue;
        line_.assign(e.time);
        line_ += " [";
        line_ += e.message;
        line_ += "] ";
        if (showDetails_ && !e.stackTrace.empty()) {
            line_ += "stackTrace: [";
            line_ += e.stackTrace;
            line_ += "] \n";
        }
        Gui::SetContentColor(ColorOf(e.severity));
        Gui::Label(line_);
    }
    Gui::EndScrollView();
    // The content colour stays set until changed, so without this reset whatever is drawn next
    // would take the last entry's colour.
    Gui::SetContentColor(engine::Color::White());
}

}  // namespace bloomhold
