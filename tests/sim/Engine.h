// The instrument's serial engine: the two-wire block protocol and the six-wire handshake
// protocol as the instrument speaks them, with fault injection.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/SerialPort.h"
#include "sim/Instrument.h"
#include "sim/WireLog.h"

namespace sim {

// What the engine reads from and writes to: a simulated line or a pseudo-terminal.
class DeviceIo {
  public:
    virtual ~DeviceIo() = default;
    // Waits up to timeoutMs until something from the host is there to take, without taking it;
    // false when nothing came (or Interrupt ended the wait).
    virtual bool WaitForHost(int timeoutMs) = 0;
    // Takes what the host sent; false when nothing is there.
    virtual bool Take(plat::SimHostEvent& e) = 0;
    // Whether something the host sent waits to be taken.
    virtual bool Pending() = 0;
    // Whether the host has read everything sent to it (a line that cannot tell says yes).
    virtual bool HostTookAll() { return true; }
    bool Next(plat::SimHostEvent& e, int timeoutMs) { return WaitForHost(timeoutMs) && Take(e); }
    virtual void Write(const std::uint8_t* data, int n, std::uint32_t hostErrors = 0) = 0;
    virtual void SetLine(plat::SimLine, bool) {}
    virtual void InjectHostErrors(std::uint32_t) {}
    virtual void SetBaudRate(int) {}
    virtual void Interrupt() = 0;
};

class SimPairIo : public DeviceIo {
  public:
    explicit SimPairIo(std::shared_ptr<plat::SimWire> wire) : end_(std::move(wire)) {}
    bool WaitForHost(int timeoutMs) override { return end_.WaitForHostEvent(timeoutMs); }
    bool Take(plat::SimHostEvent& e) override { return end_.Next(e, 0); }
    bool Pending() override { return end_.HostEventsWaiting(); }
    bool HostTookAll() override { return end_.HostInputEmpty(); }
    void Write(const std::uint8_t* data, int n, std::uint32_t hostErrors = 0) override {
        end_.Write(data, n, hostErrors);
    }
    void SetLine(plat::SimLine l, bool on) override { end_.SetLine(l, on); }
    void InjectHostErrors(std::uint32_t f) override { end_.InjectHostErrors(f); }
    void SetBaudRate(int baud) override { end_.SetBaudRate(baud); }
    void Interrupt() override { end_.Interrupt(); }
    plat::SimDeviceEnd& End() { return end_; }

  private:
    plat::SimDeviceEnd end_;
};

// Faults to inject; counters count down as each fault is applied.
struct Faults {
    int RejectFrames = 0;       // frames from the host reported with wrong check bytes (2-wire 3, 6-wire RI)
    int GiveUpFrames = 0;       // frames from the host answered 4 on the two-wire line
    std::string GiveUpCommand;  // two-wire: every frame with these letters answered 4, never taken
    int LineErrorBlocks =
        0;  // two-wire blocks from the host answered 1 (a line error seen by the instrument)
    std::vector<int> BlockAnswers;  // scripted answers to the host's next blocks (-1: the normal answer)
    int CorruptReplies = 0;         // reply frames sent with wrong check bytes
    int WrongLengthCopy = 0;        // first reply blocks sent with a wrong copy of the length
    int GarbleReplyBlocks = 0;      // reply blocks sent with one payload byte changed after the check bytes
    int HostLineErrors = 0;         // reply blocks during which the host's port reports a line error
    int BreakReplies = 0;           // reply blocks replaced by a break condition and one stray byte
    int TruncateReplies = 0;        // reply frames of which only the first half is sent
    int ShortReply = -1;            // the next reply payload is cut to this many bytes (a valid frame)
    int OversizeReplies = 0;        // replies whose length field announces 65535 bytes
    bool Silent = false;            // the instrument answers nothing
    bool HoldRI = false;            // six-wire: RI never rises for the baud programming
    // Two-wire: the next sends (the echo of a block count, an answer, a reply block) that are
    // followed at once by stray bytes, more than a host takes along in one read (line noise).
    int StrayBytesAfterSends = 0;
};

// Beside a host whose time-outs run on a paced clock (the tests), the count of the waits that
// host has given up so far. An engine's time-out for the host then passes only once the host has
// given up a wait since the engine began to wait (or after a long real time), so that a host
// slowed by a busy machine is not taken for one that stopped talking. Without it, the engine
// keeps the instrument's real time-outs.
void SetHostGiveUpCount(std::int64_t (*count)());
// That count now (0 beside a host without one).
std::int64_t HostGiveUpCount();

class Engine {
  public:
    Engine(Instrument& instrument, Faults& faults, std::mutex& faultMutex, WireLog& log, DeviceIo& io);
    // Serves the line until stop is set.
    void Run(const std::atomic<bool>& stop);
    // Whether the engine waits for the host with nothing of the host's left to take: whatever
    // comes next on the line comes from the host (or from a time-out of the engine's own).
    bool WaitingForHost() const;

  private:
    // Takes the next event; data goes to the byte queue, line changes to the tracked state.
    bool Pump(int timeoutMs);
    // Takes events until done holds; false when the time-out passed first (a patient wait: see
    // SetHostGiveUpCount) or the engine stops.
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs, bool patient = true);
    bool ReadBytes(std::size_t n, int timeoutMs, bool patient = true);
    bool ReadByte(std::uint8_t& b, int timeoutMs, bool patient = true);
    // Waits until the host line has the value (checked after every single change).
    bool WaitHostLine(plat::SimLine line, bool on, int timeoutMs);
    bool Take(int& counter);
    bool GivenUp(const Bytes& frame);  // the frame's command is one the host is told to give up
    void Note(const std::string& text);
    void Send(const Bytes& b, std::uint32_t hostErrors = 0);
    // b, followed by stray bytes while the fault StrayBytesAfterSends lasts.
    Bytes With_Stray_Bytes(Bytes b);
    void SetLine(plat::SimLine line, bool on);
    void Accept(const Bytes& frame);
    Bytes ReplyFrame();

    bool Silent();  // the fault that the instrument answers nothing, as it stands now
    void TwoWireStep();
    void ReceiveTwoWire(int n1);
    void SendTwoWire();
    int ScriptedAnswer(int normal);

    void SixWireStep();
    void ReceiveSixWire();
    void SendSixWire();
    void ProgramBaud();
    void Abort(const char* where);

    Instrument& inst_;
    Faults& faults_;
    std::mutex& faultMutex_;
    WireLog& log_;
    DeviceIo& io_;
    std::deque<std::uint8_t> rx_;
    bool rts_ = false, dtr_ = false;
    bool rtsRose_ = false;
    std::optional<Bytes> pending_;
    std::atomic<bool> waiting_{false};  // waiting for the host, nothing taken yet
    const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace sim
