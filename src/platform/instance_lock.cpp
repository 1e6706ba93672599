/*
 * Keeps one process per lock file by holding an exclusive, non-blocking flock on an open
 * descriptor for as long as an InstanceLock owns it. acquire creates the folder and the file, then
 * sorts a failed attempt into "held elsewhere" or an error message.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform {

LockAttempt InstanceLock::acquire(const std::filesystem::path& file) {
    LockAttempt attempt;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        attempt.error =
            "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
        return attempt;
    }
    // O_CLOEXEC keeps programs started later from inheriting the descriptor, and with it the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        attempt.error = "cannot create " + file.string() + ": " + std::strerror(errno);
        return attempt;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            attempt.in_use = true;
        } else {
            attempt.error = "cannot lock " + file.string() + ": " + std::strerror(error);
        }
        return attempt;
    }
    attempt.lock = InstanceLock(fd);
    return attempt;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // The descriptor already held is closed first, which releases that lock before the other
        // one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
