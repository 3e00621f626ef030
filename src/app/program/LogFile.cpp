#include "app/program/LogFile.h"

namespace bloomhold {

LogFile::LogFile(const std::filesystem::path& path) : out_(path, std::ios::app) {
    if (!out_.is_open()) {
        engine::Log::Error("cannot open the log file " + path.string() + "; logging to stderr only", "LogFile");
        return;
    }
    subscription_ = engine::Log::Subscribe([this](const engine::LogEntry& entry) { Write(entry); });
}

LogFile::~LogFile() {
    if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
    out_.flush();
}

void LogFile::Write(const engine::LogEntry& entry) {
    out_ << engine::ToString(entry.severity) << ' ';
    if (!entry.context.empty()) out_ << entry.context << ": ";
    out_ << entry.text << '\n';
    if (entry.severity == engine::LogSeverity::Error || entry.severity == engine::LogSeverity::Exception) out_.flush();
}

}  // namespace bloomhold
