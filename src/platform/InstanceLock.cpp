#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace plat {

// Every holder keeps a shared lock on "<name>.lock"; a newcomer that can take an exclusive
// lock knows nobody holds it. A second file serialises the test-and-take of two newcomers.

NamedLock::~NamedLock() {
    Release();
}

std::string NamedLock::LockDirectory() {
    if (const char* dir = std::getenv("ORLENTA_LOCK_DIR"); dir && *dir) return dir;
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return dir;
    return "/tmp";
}

NamedLock::Result NamedLock::Acquire(const std::string& name) {
    Release();
    const std::string base = LockDirectory() + "/" + name;
    const int guard = ::open((base + ".guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (guard < 0) return Result::Failed;
    ::flock(guard, LOCK_EX);
    Result result = Result::Failed;
    const int fd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const bool nobodyHolds = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (::flock(fd, LOCK_SH) == 0) {
            fd_ = fd;
            result = nobodyHolds ? Result::Created : Result::AlreadyExists;
        } else {
            ::close(fd);
        }
    }
    ::flock(guard, LOCK_UN);
    ::close(guard);
    return result;
}

void NamedLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace plat
