#pragma once
// The debug panel's log console. It hears every line of the engine log (from the game's
// logger and from anywhere else) for as long as it is hooked, keeps the newest kMaxEntries of
// them (the oldest go first; the counts still count every line since the last Clear), and
// lists the ones whose severity is ticked, oldest first. Nothing is listed until a severity
// is ticked; Clear empties the list and the counts and keeps the ticks. Lines are kept in
// memory only. Main thread only, as the engine log is.

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/render/Color.h"

namespace bloomhold {

// The console's severities, in the order it lists them.
enum class ConsoleSeverity { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
inline constexpr std::size_t kConsoleSeverityCount = 5;

std::string_view ToString(ConsoleSeverity severity);
// The engine's severities as the console shows them (information is "Log").
ConsoleSeverity ConsoleSeverityOf(engine::LogSeverity severity);
// Warnings yellow, Log white, the rest red.
engine::Color ColorOf(ConsoleSeverity severity);

struct ConsoleEntry {
    std::string message;
    std::string stackTrace;  // where it came from, when the writer said so
    ConsoleSeverity severity = ConsoleSeverity::Log;
    std::string time;  // local "HH:mm:ss" of its arrival
};

class ConsolePanel {
public:
    static constexpr std::size_t kMaxEntries = 2000;

    ConsolePanel() = default;
    ~ConsolePanel();
    ConsolePanel(const ConsolePanel&) = delete;
    ConsolePanel& operator=(const ConsolePanel&) = delete;

    // Subscribes to the engine log (once; later calls do nothing) until destroyed.
    void Hook();
    bool Hooked() const { return hook_ != 0; }

    // One log line arriving.
    void OnLogMessage(std::string_view message, std::string_view stackTrace, ConsoleSeverity severity);
    // Lines of the severity since the last Clear (dropped ones included).
    std::size_t GetCount(ConsoleSeverity severity) const;
    void Clear();

    const std::deque<ConsoleEntry>& Entries() const { return entries_; }
    bool Shown(ConsoleSeverity severity) const { return shown_[Index(severity)]; }
    void SetShown(ConsoleSeverity severity, bool shown) { shown_[Index(severity)] = shown; }
    bool ShowDetails() const { return showDetails_; }

    // The console page: Clear and the details toggle, the severity toggles, the list.
    void Draw();

private:
    static std::size_t Index(ConsoleSeverity s) { return static_cast<std::size_t>(s); }

    std::deque<ConsoleEntry> entries_;
    std::array<std::size_t, kConsoleSeverityCount> counts_{};
    std::array<bool, kConsoleSeverityCount> shown_{};
    bool showDetails_ = false;
    engine::Log::SubscriptionId hook_ = 0;
    std::string line_;  // reused for each drawn label
};

}  // namespace bloomhold
