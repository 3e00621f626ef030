#pragma once
// The engine log: every line the engine or the game writes, with a severity,
// handed to each subscriber in subscription order (and to stderr by default).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogSeverity { Info, Warning, Error, Exception };

std::string_view ToString(LogSeverity severity);

struct LogEntry {
    LogSeverity severity;
    std::string text;
    std::string context;  // who wrote it ("Zombie.Update"), may be empty
};

class Log {
public:
    using Subscriber = std::function<void(const LogEntry&)>;
    using SubscriptionId = std::uint64_t;

    static void Write(LogSeverity severity, std::string_view text, std::string_view context = {});
    static void Info(std::string_view text, std::string_view context = {}) { Write(LogSeverity::Info, text, context); }
    static void Warning(std::string_view text, std::string_view context = {}) { Write(LogSeverity::Warning, text, context); }
    static void Error(std::string_view text, std::string_view context = {}) { Write(LogSeverity::Error, text, context); }

    // Subscribers may subscribe or unsubscribe from inside a notice; a subscriber
    // removed during a write is not called for it.
    static SubscriptionId Subscribe(Subscriber subscriber);
    static void Unsubscribe(SubscriptionId id);

    // Lowest severity echoed to stderr (default Warning). Subscribers always get every line.
    static void SetEchoLevel(LogSeverity lowest);
    static void SetEchoEnabled(bool enabled);
};

// Collects log lines for the lifetime of the object (tests, the debug console).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(LogSeverity severity) const;
    void Clear() { entries_.clear(); }

private:
    Log::SubscriptionId id_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
