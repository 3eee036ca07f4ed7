// A named lock shared by all processes of the user: the first process that asks creates and
// owns it; later ones learn that it exists. It lasts while any process holds it open.
#pragma once

#include <string>

namespace plat {

class NamedLock {
  public:
    enum class Result { Created, AlreadyExists, Failed };

    NamedLock() = default;
    ~NamedLock();
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    // Opens the lock of that name, creating it when no process holds it.
    Result Acquire(const std::string& name);
    // Gives up this process's hold on the lock.
    void Release();
    bool Held() const { return fd_ >= 0; }

    // The folder of the lock files: $ORLENTA_LOCK_DIR, else $XDG_RUNTIME_DIR, else /tmp.
    static std::string LockDirectory();

  private:
    int fd_ = -1;
};

}  // namespace plat
