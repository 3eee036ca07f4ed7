/*
 * Moves the engine's bytes over the master end of a pseudo-terminal. A wait polls the master
 * together with a wake pipe, so another thread can end it early. Reads and writes use the master
 * directly, and both directions are copied to the wire log when one is set.
 */
#include "sim/PtyIo.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

PtyIo::PtyIo() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        close(master_);
        master_ = -1;
        return;
    }
    const char* name = ptsname(master_);
    slavePath_ = name ? name : "";
    keepOpen_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
    if (keepOpen_ >= 0) {
        struct termios t {};
        tcgetattr(keepOpen_, &t);
        // Without raw mode the terminal would echo bytes, translate CR and LF and hold input back
        // until a line ends, which corrupts binary traffic.
        cfmakeraw(&t);
        tcsetattr(keepOpen_, TCSANOW, &t);
    }
    if (pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
}

PtyIo::~PtyIo() {
    for (int fd : {master_, keepOpen_, wake_[0], wake_[1]})
        if (fd >= 0) close(fd);
}

bool PtyIo::WaitForHost(int timeoutMs) {
    // poll skips negative descriptors, so without a wake pipe the wait ends by data or timeout
    // alone.
    struct pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, timeoutMs) <= 0) return false;
    // A wake-up wins over waiting data: it takes one byte, the one an Interrupt wrote, and reports
    // false. The host's data stays queued for the next call.
    if (fds[1].revents & POLLIN) {
        char c;
        if (read(wake_[0], &c, 1) < 0) return false;
        return false;
    }
    return (fds[0].revents & POLLIN) != 0;
}

bool PtyIo::Take(plat::SimHostEvent& e) {
    std::uint8_t buf[4096];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) {
        // A short pause keeps a caller that retries from spinning while reads fail.
        usleep(1000);
        return false;
    }
    e.kind = plat::SimHostEvent::Data;
    e.bytes.assign(buf, buf + n);
    if (log_) log_->Add(WireEntry::HostBytes, e.bytes);
    return true;
}

bool PtyIo::Pending() {
    // poll, not FIONREAD: it first moves what the host wrote across the pseudo-terminal, which
    // FIONREAD would not yet count.
    struct pollfd p {
        master_, POLLIN, 0
    };
    return poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

void PtyIo::Write(const std::uint8_t* data, int n, std::uint32_t) {
    if (log_) log_->Add(WireEntry::DeviceBytes, Bytes(data, data + n));
    int done = 0;
    // write may accept only part: with n = 10 and 4 taken, the next round sends 6 bytes from data
    // + 4.
    while (done < n) {
        const ssize_t w = write(master_, data + done, static_cast<std::size_t>(n - done));
        if (w > 0)
            done += static_cast<int>(w);
        else if (errno != EAGAIN && errno != EINTR)
            return;
    }
}

void PtyIo::Interrupt() {
    const char c = 1;
    if (wake_[1] >= 0 && write(wake_[1], &c, 1) < 0) return;
}

}  // namespace sim
