#pragma once
// Appends every engine log line to a file for the lifetime of the object:
//   [yyyy-MM-dd HH:mm:ss fff] <severity> <context>: <text>   (the context left out when there is none)
// The head is the local time as Dbg writes it; a line Dbg wrote already carries one, which is
// moved in front of the severity instead of written twice. A line longer than kMaxLineChars is
// cut there and ends with its full length, so a flood of one huge text cannot fill the disk.
// Lines are flushed at once from Error up, and otherwise at least once a second (on the next
// line or the next FlushIfDue, which the frame loop calls), so a killed run loses at most the
// last second of its log. A file that cannot be opened is reported on the engine log (and so
// on stderr); the run goes on without it.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace bloomhold {

class LogFile {
public:
    using Clock = std::chrono::steady_clock;
    // Where "now" comes from (tests step it by hand).
    using NowSource = std::function<Clock::time_point()>;

    static constexpr std::size_t kMaxLineChars = 2000;
    static constexpr Clock::duration kFlushInterval = std::chrono::seconds(1);

    explicit LogFile(const std::filesystem::path& path, NowSource now = Clock::now);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return out_.is_open(); }
    // Flushes when the last flush is a second or more ago; cheap otherwise.
    void FlushIfDue();

    // The line as written to the file, without its newline (the head taken from `text` when it
    // starts with one, else `head`).
    static std::string FormatLine(const engine::LogEntry& entry, std::string_view head);

private:
    void Write(const engine::LogEntry& entry);
    void Flush();

    std::ofstream out_;
    NowSource now_;
    Clock::time_point lastFlush_;
    bool unflushed_ = false;
    engine::Log::SubscriptionId subscription_ = 0;
};

}  // namespace bloomhold
