// The serial frame receiver, in the two-wire block mode and the six-wire handshake mode, against
// a radiometer whose bytes, line errors and handshake lines come from the input.
//
// Input: one byte (bit 0: six-wire mode), eight bytes of handshake-line states (each poll of
// CTS or RI takes the next bit; none left: off), then chunks. A chunk is a byte h and h & 0x1F
// bytes that arrive together; h & 0x40 raises a break with them and h & 0x80 a framing error.
// A chunk arrives when the host writes (its request or an answer), or, when h & 0x20 was set on
// the chunk before, as soon as the host finds its input queue empty (the first chunk arrives
// either way).
//
// Time: the receiver's time-outs, waits and pauses run on the link's clock; this program gives
// the link a virtual clock that moves 20 ms at each reading and jumps over every wait that the
// port does not end at once, so a time-out costs no real time.
//
// Seeds: frames built by the program's own two-wire sender, as its blocks reach the receiver.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "LinkInput.h"
#include "link/Radiometer.h"
#include "platform/SerialPort.h"

namespace {

constexpr int kLineBytes = 8;
constexpr std::uint8_t kLengthMask = 0x1F, kNoWait = 0x20, kWithBreak = 0x40, kWithFrameError = 0x80;

// The radiometer's end of the line, played from the input.
class Scripted_Port : public fuzz::Queued_Port {
  public:
    Scripted_Port(const std::uint8_t* lines, const std::uint8_t* chunks, std::size_t size)
        : lines_(lines), chunks_(chunks), size_(size) {}

    int Write(const std::uint8_t*, int n) override {
        Release();
        return n;
    }
    int InputQueue() override {
        Release_When_Dry();
        return static_cast<int>(queue_.size());
    }
    std::uint32_t TakeErrors(int* queued) override {
        Release_When_Dry();
        if (queued) *queued = static_cast<int>(queue_.size());
        const std::uint32_t e = errors_;
        errors_ = 0;
        return e;
    }
    bool CTS() override { return Next_Line_Bit(); }
    bool DSR() override { return Next_Line_Bit(); }
    bool RI() override { return Next_Line_Bit(); }
    std::uint32_t ModemStatus() override {
        std::uint32_t lines = 0;
        if (CTS()) lines |= plat::modem::CTS;
        if (DSR()) lines |= plat::modem::DSR;
        if (RI()) lines |= plat::modem::RI;
        return lines;
    }
    bool WaitForInput(int) override {
        Release_When_Dry();
        return !queue_.empty() || errors_ != 0;
    }
    bool WaitForModemChange(std::uint32_t seen, int) override { return ModemStatus() != seen; }

  private:
    void Release() {
        if (pos_ >= size_) return;
        const std::uint8_t h = chunks_[pos_++];
        const std::size_t n = std::min<std::size_t>(h & kLengthMask, size_ - pos_);
        queue_.insert(queue_.end(), chunks_ + pos_, chunks_ + pos_ + n);
        pos_ += n;
        if (h & kWithBreak) errors_ |= plat::comerr::Break;
        if (h & kWithFrameError) errors_ |= plat::comerr::Frame;
        noWait_ = h & kNoWait;
    }
    void Release_When_Dry() {
        if (queue_.empty() && noWait_) Release();
    }
    bool Next_Line_Bit() {
        if (bit_ >= kLineBytes * 8) return false;
        const bool on = (lines_[bit_ / 8] >> (bit_ % 8)) & 1;
        ++bit_;
        return on;
    }

    const std::uint8_t* lines_;
    const std::uint8_t* chunks_;
    std::size_t size_;
    std::size_t pos_ = 0;
    int bit_ = 0;
    bool noWait_ = true;  // the first chunk does not wait for the host
    std::uint32_t errors_ = 0;
};

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + kLineBytes) return;
    RAD.Is2Wire[0] = (data[0] & 1) ? 0 : 1;
    static fuzz::Virtual_Link_Clock clock;
    RAD.Link_Clock = &clock;
    RAD.HandshakeTimeOut[0] = 1280;  // 64 polls of 20 ms
    RAD.hComPort[0] = std::make_unique<Scripted_Port>(data + 1, data + 1 + kLineBytes, size - 1 - kLineBytes);
    static std::uint8_t payload[FrameBufferSize];
    int length = 0;
    if (RAD.Receive_Frame(0, payload, length) && (length < 0 || length > MaxPayload)) __builtin_trap();
    RAD.hComPort[0].reset();
}

// ---- Seeds

// The host's side of a two-wire send: records the blocks and answers as a radiometer does.
class Capture_Port : public plat::SerialPort {
  public:
    std::vector<std::string> Blocks;  // after the announcement byte

    bool Configure(const plat::SerialSettings&) override { return true; }
    plat::SerialSettings Settings() const override { return {}; }
    int Write(const std::uint8_t* data, int n) override {
        if (!announced_) {
            announced_ = true;
            answer_ = 1;  // any byte starts the transfer
            return n;
        }
        Blocks.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
        if (Blocks.size() == 1) total_ = (data[0] | (data[1] << 8)) + 4;
        received_ += n - (Blocks.size() == 1 ? 2 : 0);  // the first block repeats the length
        answer_ = received_ >= total_ ? 2 : n;
        return n;
    }
    int Read(std::uint8_t* data, int n) override {
        if (answer_ < 0 || n < 1) return 0;
        data[0] = static_cast<std::uint8_t>(answer_);
        answer_ = -1;
        return 1;
    }
    int InputQueue() override { return answer_ < 0 ? 0 : 1; }
    std::uint32_t TakeErrors(int* queued) override {
        if (queued) *queued = InputQueue();
        return 0;
    }
    void Purge() override {}
    void SetRTS(bool) override {}
    void SetDTR(bool) override {}
    bool CTS() override { return false; }
    bool DSR() override { return false; }
    bool RI() override { return false; }
    std::uint32_t ModemStatus() override { return 0; }
    bool WaitForInput(int) override { return answer_ >= 0; }
    bool WaitForOutputRoom(int) override { return true; }
    bool WaitForModemChange(std::uint32_t, int) override { return false; }

  private:
    bool announced_ = false;
    int answer_ = -1;
    int total_ = 0, received_ = 0;
};

std::string Line_Bits(std::initializer_list<int> bits) {
    std::string lines(kLineBytes, '\0');
    int i = 0;
    for (int b : bits) {
        if (b) lines[static_cast<std::size_t>(i / 8)] |= static_cast<char>(1 << (i % 8));
        ++i;
    }
    return lines;
}

void Write_Seeds() {
    std::uint8_t payload[1000];
    for (std::size_t i = 0; i < sizeof payload; ++i) payload[i] = static_cast<std::uint8_t>(i * 13 + 7);
    for (int length : {0, 2, 9, 10, 11, 24, 100, 1000}) {
        auto capture = std::make_unique<Capture_Port>();
        Capture_Port& port = *capture;
        RAD.hComPort[0] = std::move(capture);
        RAD.Is2Wire[0] = 1;
        const bool sent = RAD.Send_Frame(0, payload, length);
        std::vector<std::string> blocks = port.Blocks;
        RAD.hComPort[0].reset();
        if (!sent) continue;

        // Two-wire: each block answers the host's request or its previous answer.
        std::string twoWire = std::string(1, '\0') + Line_Bits({});
        for (const std::string& b : blocks) twoWire += static_cast<char>(b.size()) + b;
        fuzz::Seed("frame-2wire-" + std::to_string(length), twoWire);

        // Six-wire: the whole frame in one go once the handshake lines are up (CTS, RI), then
        // RI down after it, up and down again for the acknowledgement.
        std::string frame = blocks.front().substr(0, blocks.front().size() - 2);
        for (std::size_t i = 1; i < blocks.size(); ++i) frame += blocks[i];
        std::string sixWire = std::string(1, '\1') + Line_Bits({1, 1, 0, 1, 0});
        for (std::size_t at = 0; at < frame.size(); at += kLengthMask) {
            const std::string part = frame.substr(at, kLengthMask);
            sixWire += static_cast<char>(part.size() | kNoWait) + part;
        }
        fuzz::Seed("frame-6wire-" + std::to_string(length), sixWire);
    }
}

}  // namespace

const fuzz::Registration Registered{{"frames", fuzz::Windows::None, Write_Seeds, Run}};
