/*
 * Keeps the log's shared state and passes each written line first to stderr, then to the
 * subscribers. Write works on a copy of the slot list and checks each slot against the live list,
 * which lets subscribers change the list while being called. LogCapture is an ordinary subscriber
 * that stores the entries it receives.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Log::SubscriptionId id;
    // Shared so that a snapshot keeps the function alive even when it unsubscribes itself while
    // running.
    std::shared_ptr<Log::Subscriber> fn;
};

struct LogState {
    std::vector<Slot> slots;
    Log::SubscriptionId nextId = 1;
    LogSeverity echoLevel = LogSeverity::Warning;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so logging also works during the start-up of other static objects.
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info: return "info";
        case LogSeverity::Warning: return "warning";
        case LogSeverity::Error: return "error";
        case LogSeverity::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogSeverity severity, std::string_view text, std::string_view context) {
    LogState& st = State();
    LogEntry entry{severity, std::string(text), std::string(context)};
    // Compares by declaration order of LogSeverity, so a new severity must be placed by rank.
    if (st.echo && severity >= st.echoLevel) {
        std::cerr << '[' << ToString(severity) << "] ";
        if (!entry.context.empty()) std::cerr << entry.context << ": ";
        std::cerr << entry.text << '\n';
    }
    // Walk a snapshot; a subscriber removed meanwhile has its slot cleared and is skipped.
    std::vector<Slot> snapshot = st.slots;
    for (const Slot& slot : snapshot) {
        // Looked up again before each call, since the previous subscriber may have removed this
        // one. A subscriber added during the write isn't in the snapshot and first hears the next
        // line.
        auto live = std::find_if(st.slots.begin(), st.slots.end(),
                                 [&](const Slot& s) { return s.id == slot.id; });
        if (live == st.slots.end()) continue;
        (*slot.fn)(entry);
    }
}

Log::SubscriptionId Log::Subscribe(Subscriber subscriber) {
    LogState& st = State();
    SubscriptionId id = st.nextId++;
    st.slots.push_back({id, std::make_shared<Subscriber>(std::move(subscriber))});
    return id;
}

void Log::Unsubscribe(SubscriptionId id) {
    auto& slots = State().slots;
    std::erase_if(slots, [&](const Slot& s) { return s.id == id; });
}

void Log::SetEchoLevel(LogSeverity lowest) { State().echoLevel = lowest; }
void Log::SetEchoEnabled(bool enabled) { State().echo = enabled; }

LogCapture::LogCapture()
    : id_(Log::Subscribe([this](const LogEntry& e) { entries_.push_back(e); })) {}

// The subscription holds a pointer to this object, so it must end before entries_ is destroyed;
// this is also why copying is disabled.
LogCapture::~LogCapture() { Log::Unsubscribe(id_); }

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::Count(LogSeverity severity) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                   [&](const LogEntry& e) { return e.severity == severity; }));
}

}  // namespace engine
