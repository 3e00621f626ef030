/*
 * Makes one attempt at the lock, then keeps either the open descriptor, which holds it until
 * destruction, or the text of the problem.
 */
#include "app/program/DataDirLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bloomhold {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "bloomhold.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which can overwrite errno.
        const int why = errno;
        ::close(fd);
        // LOCK_NB makes flock fail at once with EWOULDBLOCK, not wait, when another holder exists.
        problem_ = why == EWOULDBLOCK ? "another bloomhold is running on the data directory " + dir.string()
                                      : "cannot lock " + file.string() + ": " + std::strerror(why);
        return;
    }
    fd_ = fd;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace bloomhold
