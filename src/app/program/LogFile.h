#pragma once
// Appends every engine log line to a file for the lifetime of the object:
//   <severity> <context>: <text>        (the context left out when there is none)
// Lines are flushed at once from Error up, so a killed run keeps its last errors. A file that
// cannot be opened is reported on the engine log (and so on stderr); the run goes on without it.

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"

namespace bloomhold {

class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return out_.is_open(); }

private:
    void Write(const engine::LogEntry& entry);

    std::ofstream out_;
    engine::Log::SubscriptionId subscription_ = 0;
};

}  // namespace bloomhold
