#pragma once
// The lock a run holds on its data directory, so two programs never write one saved game: an
// exclusive advisory lock (flock) on "<dir>/bloomhold.lock" for the lifetime of the object.
// The lock goes with the process, so a killed run never leaves the directory locked; the file
// itself stays (it holds nothing).

#include <filesystem>
#include <string>

namespace bloomhold {

class DataDirLock {
public:
    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Why the lock is not held ("another bloomhold is running on ..." or the system's reason).
    const std::string& Problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

}  // namespace bloomhold
