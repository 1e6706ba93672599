// One copy of the game per folder of the player's files: a lock file held for the whole run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct LockAttempt;

class InstanceLock {
  public:
    // Takes the lock, creating the file and its folder when they are missing. Only another
    // process holding the lock counts as "in use"; any other failure comes back with its reason.
    static LockAttempt acquire(const std::filesystem::path& file);

    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

  private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// What came of trying to take the lock.
struct LockAttempt {
    std::optional<InstanceLock> lock;  // taken: held until it goes
    bool in_use = false;               // another process holds it
    std::string error;                 // neither: why the lock could not be taken
};

}  // namespace platform
