/*
 * Subscribes to the engine log and appends each entry as one formatted line. Write marks the
 * stream unflushed, and Flush clears the mark and restarts the interval. FlushIfDue therefore does
 * nothing while no line is waiting.
 */
#include "app/program/LogFile.h"

#include <utility>

#include "foundation/log/Dbg.h"
#include "foundation/log/LogText.h"

namespace bloomhold {
namespace {

// "[2024-03-05 14:07:09 042] ": the head Dbg puts before its lines.
constexpr std::size_t kHeadChars = 26;

bool StartsWithHead(std::string_view text) {
    // The length is tested first, so indexes 24 and 25 exist.
    if (text.size() < kHeadChars || text[0] != '[' || text[24] != ']' || text[25] != ' ') return false;
    constexpr std::string_view shape = "[dddd-dd-dd dd:dd:dd ddd] ";
    for (std::size_t i = 0; i < kHeadChars; ++i) {
        const char c = text[i];
        if (shape[i] == 'd' ? (c < '0' || c > '9') : c != shape[i]) return false;
    }
    return true;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, NowSource now)
    : out_(path, std::ios::app), now_(std::move(now)), lastFlush_(now_()) {
    // Returning here leaves subscription_ at 0, which the destructor takes as nothing to
    // unsubscribe.
    if (!out_.is_open()) {
        engine::Log::Error("cannot open the log file " + path.string() + "; logging to stderr only", "LogFile");
        return;
    }
    subscription_ = engine::Log::Subscribe([this](const engine::LogEntry& entry) { Write(entry); });
}

LogFile::~LogFile() {
    // The callback holds this, so it has to go before the members do.
    if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
    out_.flush();
}

std::string LogFile::FormatLine(const engine::LogEntry& entry, std::string_view head) {
    std::string_view text = entry.text;
    std::string line;
    if (StartsWithHead(text)) {
        // With context Shop, the text "[2024-03-05 14:07:09 042] hi" becomes that head, the
        // severity, then "Shop: hi".
        line.assign(text.substr(0, kHeadChars));
        text.remove_prefix(kHeadChars);
    } else {
        line.assign(head);
    }
    line += engine::ToString(entry.severity);
    line += ' ';
    if (!entry.context.empty()) {
        line += entry.context;
        line += ": ";
    }
    line += text;
    // Cut last, so the limit covers head, severity and context too.
    return CutLogText(line, kMaxLineChars);
}

void LogFile::FlushIfDue() {
    if (unflushed_ && now_() - lastFlush_ >= kFlushInterval) Flush();
}

void LogFile::Flush() {
    out_.flush();
    lastFlush_ = now_();
    unflushed_ = false;
}

void LogFile::Write(const engine::LogEntry& entry) {
    out_ << FormatLine(entry, Dbg::GetHead()) << '\n';
    unflushed_ = true;
    if (entry.severity == engine::LogSeverity::Error || entry.severity == engine::LogSeverity::Exception) {
        Flush();
        return;
    }
    FlushIfDue();
}

}  // namespace bloomhold
