// Serial ports on termios devices, and the mapping of COM numbers to device paths.
#include "platform/SerialPort.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/ModemLineWaiter.h"

namespace plat {

std::unique_ptr<SerialPort> OpenSimPort(int number, bool* found);  // SimSerial.cpp

namespace {

struct BaudSpeed {
    int baud;
    speed_t speed;
};
constexpr BaudSpeed kBaudSpeeds[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

// The termios speed of a baud rate; false when termios has none for it.
bool SpeedOf(int baud, speed_t& speed) {
    for (const BaudSpeed& b : kBaudSpeeds)
        if (b.baud == baud) {
            speed = b.speed;
            return true;
        }
    return false;
}

using SteadyClock = std::chrono::steady_clock;

// How long bytes from the device prove that it is still behind the descriptor, and how long a
// wait goes without news before it looks the device path up: shorter than the link's time-out
// between two blocks of a frame.
constexpr auto kHeardProvesFor = std::chrono::milliseconds(50);
constexpr int kSilenceBeforeLookUpMs = 50;

// Longer than any adapter holds bytes written to it before they go out on the line (a USB
// adapter passes them on within a few milliseconds).
constexpr auto kOutputLatency = std::chrono::milliseconds(50);

// The longest a line change that the driver did not report can go unseen.
constexpr int kLineSliceMs = 10;

int MsUntil(SteadyClock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// "COMn=path" pairs separated by ';' or new lines; '#' starts a comment.
std::string FindInMap(const std::string& text, int number) {
    std::string entry;
    std::istringstream in(text);
    const std::string wanted = "COM" + std::to_string(number);
    while (std::getline(in, entry, '\n')) {
        std::istringstream parts(entry);
        std::string item;
        while (std::getline(parts, item, ';')) {
            const auto hash = item.find('#');
            if (hash != std::string::npos) item.resize(hash);
            const auto eq = item.find('=');
            if (eq == std::string::npos) continue;
            std::string key = Trim(item.substr(0, eq));
            for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (key == wanted) return Trim(item.substr(eq + 1));
        }
    }
    return {};
}

// Errors that say the device itself is gone, not that the line had a bad moment.
bool DeviceGoneError(int error) {
    return error == EIO || error == ENXIO || error == ENODEV;
}

class TermiosPort : public SerialPort {
  public:
    TermiosPort(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
        // A device without modem-control lines (a pseudo-terminal) answers TIOCMGET with an
        // error; it then behaves as the two-wire adapter does: CTS and DSR follow DTR.
        int bits = 0;
        loopback_ = ioctl(fd_, TIOCMGET, &bits) != 0;
        struct serial_icounter_struct c {};
        haveCounters_ = ioctl(fd_, TIOCGICOUNT, &c) == 0;
        if (haveCounters_) counters_ = c;
        haveHeld_ = fstat(fd_, &held_) == 0;
    }
    ~TermiosPort() override {
        lineWaiter_.reset();   // its thread waits on the descriptor
        ioctl(fd_, TIOCNXCL);  // the exclusive mode would outlive this descriptor
        flock(fd_, LOCK_UN);
        close(fd_);
    }

    bool Configure(const SerialSettings& s) override {
        speed_t speed;
        if (!SpeedOf(s.BaudRate, speed)) return false;
        struct termios t {};
        if (tcgetattr(fd_, &t) != 0) return false;
        cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
        t.c_cflag = (t.c_cflag & ~CSIZE) | CS8;
        t.c_iflag &= ~(IXON | IXOFF | IXANY);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
        if (tcsetattr(fd_, TCSANOW, &t) != 0) return false;
        settings_ = s;
        return true;
    }
    SerialSettings Settings() const override { return settings_; }

    int Write(const std::uint8_t* data, int n) override {
        const ssize_t w = ::write(fd_, data, static_cast<std::size_t>(n));
        if (w > 0) {
            unsent_ += static_cast<int>(w);
            wroteAt_ = SteadyClock::now();
        }
        if (w >= 0) return static_cast<int>(w);
        if (errno == EAGAIN || errno == EINTR) return 0;
        Note_Error(errno);
        return -1;
    }

    int Read(std::uint8_t* data, int n) override {
        const ssize_t r = ::read(fd_, data, static_cast<std::size_t>(n));
        if (r > 0) {
            heardAt_ = SteadyClock::now();
            heardFrom_ = true;
            return static_cast<int>(r);
        }
        if (r < 0) Note_Error(errno);
        return 0;
    }

    int InputQueue() override {
        int n = 0;
        if (ioctl(fd_, FIONREAD, &n) == 0) return n;
        Note_Error(errno);
        return 0;
    }

    std::uint32_t TakeErrors(int* queued) override {
        if (queued) *queued = InputQueue();
        if (!haveCounters_) return 0;
        struct serial_icounter_struct c {};
        if (ioctl(fd_, TIOCGICOUNT, &c) != 0) return 0;
        std::uint32_t flags = 0;
        if (c.frame != counters_.frame) flags |= comerr::Frame;
        if (c.parity != counters_.parity) flags |= comerr::RxParity;
        if (c.overrun != counters_.overrun) flags |= comerr::Overrun;
        if (c.buf_overrun != counters_.buf_overrun) flags |= comerr::RxOver;
        if (c.brk != counters_.brk) flags |= comerr::Break;
        counters_ = c;
        return flags;
    }

    int TakeErrorsAndRead(std::uint8_t* data, int n, std::uint32_t stopOn, std::uint32_t& errors) override {
        // A device that keeps no error counts (a pseudo-terminal) never flags an error: what has
        // arrived is read at once, without asking first how much it is.
        if (!haveCounters_) {
            errors = 0;
            return Read(data, n);
        }
        return SerialPort::TakeErrorsAndRead(data, n, stopOn, errors);
    }

    void Purge() override {
        // Flushing the output too would throw away an answer byte the driver has not sent yet
        // (a pseudo-terminal or an adapter with output latency holds it for a while), and the
        // instrument would wait in vain for it. Bytes written long enough ago to have left (the
        // usual case: a purge before the next frame, a pulse after the last answer) need no drain.
        if (unsent_ > 0 && !Output_Surely_Left()) {
            while (tcdrain(fd_) != 0) {
                if (errno != EINTR) {
                    Note_Error(errno);
                    break;
                }
            }
        }
        unsent_ = 0;
        if (tcflush(fd_, TCIFLUSH) != 0) Note_Error(errno);
    }

    bool Gone() override {
        if (gone_) return true;
        // The path may name a new device by now (an adapter plugged in again, a new
        // pseudo-terminal behind the same link): this descriptor would never reach it. A device
        // that has sent bytes since it was last asked about, a moment ago, is still behind this
        // descriptor: in the middle of a frame, block after block, the look-up is left out. A
        // device that hangs up shows itself at once in the waits, the reads and the writes.
        if (heardFrom_.exchange(false) && SteadyClock::now() - heardAt_.load() < kHeardProvesFor)
            return false;
        return Look_Up_Path();
    }

    // Only what the calls on the descriptor met: the waits look the path up themselves once the
    // device stays silent, so that a device that answers at once costs no look-up at all.
    bool KnownGone() override { return gone_; }

    void SetRTS(bool on) override { SetBit(TIOCM_RTS, on); }
    void SetDTR(bool on) override {
        {
            std::lock_guard<std::mutex> lock(linesMutex_);
            dtr_ = on;
        }
        linesChanged_.notify_all();
        SetBit(TIOCM_DTR, on);
    }
    bool CTS() override { return (ModemStatus() & modem::CTS) != 0; }
    bool DSR() override { return (ModemStatus() & modem::DSR) != 0; }
    bool RI() override { return (ModemStatus() & modem::RI) != 0; }
    std::uint32_t ModemStatus() override {
        if (loopback_) {
            std::lock_guard<std::mutex> lock(linesMutex_);
            return LoopbackLines();
        }
        int bits = 0;
        if (ioctl(fd_, TIOCMGET, &bits) != 0) {
            Note_Error(errno);
            return 0;
        }
        return ((bits & TIOCM_CTS) ? modem::CTS : 0u) | ((bits & TIOCM_DSR) ? modem::DSR : 0u) |
               ((bits & TIOCM_RNG) ? modem::RI : 0u);
    }

    bool WaitForInput(int timeoutMs) override { return WaitForEvent(POLLIN, timeoutMs); }
    bool WaitForOutputRoom(int timeoutMs) override { return WaitForEvent(POLLOUT, timeoutMs); }

    bool WaitForModemChange(std::uint32_t seen, int timeoutMs) override {
        // Without modem lines only this port's own DTR moves them: wait for it, not for a clock.
        if (loopback_) {
            std::unique_lock<std::mutex> lock(linesMutex_);
            return linesChanged_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)), [&] {
                return LoopbackLines() != seen;
            }) && !gone_;
        }
        // The driver's reports end the wait at the change; a change that falls between two of
        // its waits is still seen within a slice. A driver without reports is polled.
        if (!lineWaiter_) lineWaiter_ = std::make_unique<ModemLineWaiter>(fd_);
        const auto end = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::uint64_t reported = lineWaiter_->Changes();
            if (ModemStatus() != seen) return true;
            if (gone_ || MsUntil(end) <= 0) return false;
            if (!lineWaiter_->Usable()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else if (!lineWaiter_->WaitBeyond(reported, std::min(MsUntil(end), kLineSliceMs)) &&
                       ModemStatus() != seen) {
                lineWaiter_->NoteMissedChange();
                return true;
            }
        }
    }

  private:
    // CTS and DSR follow DTR on a device without modem lines (the caller holds linesMutex_).
    std::uint32_t LoopbackLines() const { return dtr_ ? modem::CTS | modem::DSR : 0u; }

    void SetBit(int bit, bool on) {
        if (loopback_) return;
        if (ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bit) != 0) Note_Error(errno);
    }

    void Note_Error(int error) {
        if (DeviceGoneError(error)) gone_ = true;
    }

    // Whether the bytes written since the last drain have surely left the port: the line has had
    // the time to carry them all since the last was written, and an adapter's latency besides.
    // Flow control is never in use, so nothing holds them beyond that.
    bool Output_Surely_Left() const {
        constexpr int kBitsPerByte = 10;  // start bit, 8 data bits, stop bit
        const int baud = std::max(settings_.BaudRate, 110);
        const auto lineTime =
            std::chrono::microseconds(static_cast<std::int64_t>(unsent_) * kBitsPerByte * 1000000 / baud);
        return SteadyClock::now() - wroteAt_ > lineTime + kOutputLatency;
    }

    // Looks the device path up; whether the port is gone, for good once the path names no
    // device or another one than the descriptor holds (whose identity, which never changes, was
    // read at open).
    bool Look_Up_Path() {
        if (!haveHeld_) return gone_;
        struct stat named {};
        if (stat(path_.c_str(), &named) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) gone_ = true;
        } else if (held_.st_rdev != named.st_rdev || held_.st_dev != named.st_dev ||
                   held_.st_ino != named.st_ino) {
            gone_ = true;
        }
        return gone_;
    }

    // Waits for the poll event (POLLIN or POLLOUT) on the device. A device that stays silent for
    // a while has its path looked up once in the wait: a device that was replaced behind its path
    // without hanging up this descriptor would otherwise hold the wait for all its time.
    bool WaitForEvent(short event, int timeoutMs) {
        if (gone_) return false;
        const auto end = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
        bool lookedUp = false;
        for (;;) {
            struct pollfd p {
                fd_, event, 0
            };
            const int left = MsUntil(end);
            const int r = ::poll(&p, 1, lookedUp ? left : std::min(left, kSilenceBeforeLookUpMs));
            if (r < 0 && errno == EINTR) continue;
            if (r == 0 && !lookedUp && MsUntil(end) > 0) {
                lookedUp = true;
                if (Look_Up_Path()) return false;
                continue;
            }
            if (r <= 0) return false;
            if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
                // A device that has been hung up (unplugged, or the far end of a
                // pseudo-terminal closed) reports this at once and for ever.
                gone_ = true;
                return false;
            }
            if (p.revents & event) return true;
        }
    }

    int fd_;
    std::string path_;
    std::atomic<bool> gone_{false};
    std::atomic<bool> heardFrom_{false};  // bytes read since Gone was last asked
    std::atomic<SteadyClock::time_point> heardAt_{SteadyClock::time_point{}};  // the last bytes read
    bool loopback_ = false;
    std::mutex linesMutex_;
    std::condition_variable linesChanged_;
    bool dtr_ = false;
    bool haveCounters_ = false;
    bool haveHeld_ = false;
    struct stat held_ {};  // the open device's identity
    struct serial_icounter_struct counters_ {};
    SerialSettings settings_;
    int unsent_ = 0;                               // bytes written since the output last drained
    SteadyClock::time_point wroteAt_;              // when the last of them was written
    std::unique_ptr<ModemLineWaiter> lineWaiter_;  // started by the first wait on real lines
};

}  // namespace

bool BaudRateSupported(int baud) {
    speed_t speed;
    return SpeedOf(baud, speed);
}

std::string ComPortDevicePath(int number) {
    if (const char* env = std::getenv("ORLENTA_COMPORTS")) {
        const std::string path = FindInMap(env, number);
        if (!path.empty()) return path;
    }
    std::ifstream in("ComPorts.map");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return FindInMap(text.str(), number);
}

std::unique_ptr<SerialPort> OpenSerialDevice(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Not shared: a second opener, in this process or another, is refused.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return nullptr;
    }
    ioctl(fd, TIOCEXCL);
    auto port = std::make_unique<TermiosPort>(fd, path);
    port->Configure(SerialSettings{});
    return port;
}

std::unique_ptr<SerialPort> OpenComPort(int number) {
    bool simulated = false;
    auto sim = OpenSimPort(number, &simulated);
    if (simulated) return sim;
    const std::string path = ComPortDevicePath(number);
    if (path.empty()) return nullptr;
    return OpenSerialDevice(path);
}

}  // namespace plat
