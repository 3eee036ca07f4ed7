/*
 * Plays the instrument's end of the serial line, step by step until told to stop, either in blocks
 * with answer bytes or with a handshake on the control lines. Both ways draw host events through
 * Pump into one byte queue and a few line flags, check a whole frame, and pass its payload to the
 * instrument in Accept. The reply stays in pending_ until a send path drops it or the next command
 * replaces it. Test faults are mostly counters used up one by one, so a retry can succeed after a
 * spoiled attempt.
 */
#include "sim/Engine.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace sim {

namespace {
// The most frame bytes in one block, and also the answer byte with which the host asks for the
// next block of a reply.
constexpr int kBlock = 14;
// Bounds how long an idle step lasts, and so how soon a new line mode is noticed.
constexpr int kIdlePollMs = 20;
constexpr int kByteTimeoutMs = 300;    // two-wire: bytes of one block
constexpr int kAnswerTimeoutMs = 600;  // two-wire: the host's answer to a block
constexpr int kLineTimeoutMs = 3000;   // six-wire: each handshake step of the host

// Beside a host on a paced clock, the longest real time a wait for that host may take.
constexpr int kPatienceCapMs = 10000;
// Once the normal time-out has passed, the host's give-up count is looked at again at this
// interval.
constexpr int kPatienceSliceMs = 20;

using Clock = std::chrono::steady_clock;
// Never negative; less than a millisecond left counts as 0.
int MsLeft(Clock::time_point end) {
    return static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count()));
}

// Null means that the host runs on real time, and then waits are not stretched.
std::atomic<std::int64_t (*)()> HostGiveUps{nullptr};

// One wait of the engine for the host. Its time-out passes at its real end, unless the host
// runs on a paced clock: then a host that has not given up a wait of its own since this one
// began is only slow (a busy machine), and the wait goes on, up to a long real time.
class HostWait {
  public:
    // The counter function is loaded once, so both counts that are compared come from the same
    // function.
    HostWait(int timeoutMs, bool patient)
        : start_(Clock::now()),
          end_(start_ + std::chrono::milliseconds(timeoutMs)),
          giveUps_(patient ? HostGiveUps.load() : nullptr),
          firstCount_(giveUps_ ? giveUps_() : 0) {}
    // Real time to wait before the time-out is looked at again; 0 once it has passed.
    int Left() const {
        const int left = MsLeft(end_);
        if (left > 0) return left;
        // With a 600 ms time-out and an unchanged count, this goes on returning 20 ms slices until
        // 10 seconds after the start. As soon as the host gives up a wait, the time-out counts as
        // passed.
        if (!giveUps_ || giveUps_() != firstCount_) return 0;
        return MsLeft(start_ + std::chrono::milliseconds(kPatienceCapMs)) > 0 ? kPatienceSliceMs : 0;
    }

  private:
    // The order of these fields matters: end_ is computed from start_, and firstCount_ by calling
    // giveUps_.
    Clock::time_point start_, end_;
    std::int64_t (*giveUps_)();
    std::int64_t firstCount_;
};
}  // namespace

void SetHostGiveUpCount(std::int64_t (*count)()) {
    HostGiveUps = count;
}

std::int64_t HostGiveUpCount() {
    // One load serves both the null test and the call, so a change in between cannot lead to a
    // null call.
    const auto count = HostGiveUps.load();
    return count ? count() : 0;
}

Engine::Engine(Instrument& instrument, Faults& faults, std::mutex& faultMutex, WireLog& log, DeviceIo& io)
    : inst_(instrument), faults_(faults), faultMutex_(faultMutex), log_(log), io_(io) {}

void Engine::Run(const std::atomic<bool>& stop) {
    // Kept so that waits deep inside a transfer also end on a stop, not just this loop.
    stop_ = &stop;
    while (!stop.load()) {
        LineMode mode;
        {
            // The mode is read anew for each step, so a change takes effect between transfers. The
            // lock is released before the step, which may wait seconds for the host.
            std::lock_guard<std::recursive_mutex> lock(inst_.Mutex);
            mode = inst_.Mode;
        }
        if (mode == LineMode::TwoWire)
            TwoWireStep();
        else
            SixWireStep();
    }
}

// ---- Helpers

bool Engine::WaitingForHost() const {
    // Pending first: the engine stops waiting before it takes anything, so whatever the host
    // sent is either still pending here or the engine no longer counts as waiting.
    return !io_.Pending() && waiting_.load();
}

// Applies at most one host event. True means that something arrived, perhaps only a line change,
// so callers must test their own condition again.
bool Engine::Pump(int timeoutMs) {
    plat::SimHostEvent e;
    waiting_ = true;
    const bool came = io_.WaitForHost(timeoutMs);
    waiting_ = false;
    if (!came || !io_.Take(e)) return false;
    if (e.kind == plat::SimHostEvent::Data) {
        rx_.insert(rx_.end(), e.bytes.begin(), e.bytes.end());
    } else if (e.line == plat::SimLine::RTS) {
        // The rise is remembered apart from the level, so a pulse that is already over still
        // starts a transfer. Whoever handles the rise must clear the flag.
        if (e.on && !rts_) rtsRose_ = true;
        rts_ = e.on;
    } else {
        dtr_ = e.on;
    }
    return true;
}

// The condition is tested before the time, so one that already holds succeeds without waiting. The
// stop flag is looked at between pumps and may still be null if Run has not been called.
bool Engine::PumpUntil(const std::function<bool()>& done, int timeoutMs, bool patient) {
    const HostWait wait(timeoutMs, patient);
    while (!done()) {
        const int left = wait.Left();
        if (left <= 0 || (stop_ && stop_->load())) return false;
        // Nothing came in time, or the wait was interrupted: the time-out decides.
        if (!Pump(left) && !patient) return done();
    }
    return true;
}

bool Engine::ReadBytes(std::size_t n, int timeoutMs, bool patient) {
    return PumpUntil([&] { return rx_.size() >= n; }, timeoutMs, patient);
}

bool Engine::ReadByte(std::uint8_t& b, int timeoutMs, bool patient) {
    if (!ReadBytes(1, timeoutMs, patient)) return false;
    b = rx_.front();
    rx_.pop_front();
    return true;
}

// Waits for a level, not an edge, and returns at once if the line is already there. As events are
// applied one at a time with a test between them, a short pulse is not missed.
bool Engine::WaitHostLine(plat::SimLine line, bool on, int timeoutMs) {
    return PumpUntil([&] { return (line == plat::SimLine::RTS ? rts_ : dtr_) == on; }, timeoutMs);
}

// Uses up one occurrence of a fault; 0 or less means it is off. It locks faultMutex_, which is not
// recursive, so it must not be called with that mutex held.
bool Engine::Take(int& counter) {
    std::lock_guard<std::mutex> lock(faultMutex_);
    if (counter <= 0) return false;
    --counter;
    return true;
}

// Expects a whole frame: the command letters follow the two length bytes, at offsets 2 and 3.
bool Engine::GivenUp(const Bytes& frame) {
    if (frame.size() < 4) return false;
    const std::string letters(frame.begin() + 2, frame.begin() + 4);
    if (inst_.Refuses(letters)) return true;
    std::lock_guard<std::mutex> lock(faultMutex_);
    return !faults_.GiveUpCommand.empty() && letters == faults_.GiveUpCommand;
}

void Engine::Note(const std::string& text) {
    log_.Add(WireEntry::Note, {}, text);
}

void Engine::Send(const Bytes& b, std::uint32_t hostErrors) {
    io_.Write(b.data(), static_cast<int>(b.size()), hostErrors);
}

Bytes Engine::With_Stray_Bytes(Bytes b) {
    constexpr std::size_t kStrayBytes = 40;
    if (Take(faults_.StrayBytesAfterSends)) b.insert(b.end(), kStrayBytes, 0xA5);
    return b;
}

void Engine::SetLine(plat::SimLine line, bool on) {
    io_.SetLine(line, on);
}

// Expects a frame that has been checked, since the payload is cut out by its length field without
// a bounds test. A frame is two length bytes, low byte first, then the payload and two closing
// bytes.
void Engine::Accept(const Bytes& frame) {
    const std::size_t l = frame[0] | (frame[1] << 8);
    const Bytes payload(frame.begin() + 2, frame.begin() + 2 + static_cast<long>(l));
    std::string letters = payload.size() >= 2 ? std::string(payload.begin(), payload.begin() + 2) : "?";
    Note("command " + letters);
    // Replaces any reply not yet fetched; a command without a reply leaves nothing pending.
    pending_ = inst_.Handle(payload);
    if (pending_) Note("reply " + std::to_string(pending_->size()) + " bytes");
}

// The pending reply as a frame, with the reply faults applied.
Bytes Engine::ReplyFrame() {
    // Needs a pending reply. It works on a copy, so the next build starts from the full payload
    // again, and a fault set to 1 spoils only the first attempt.
    Bytes payload = *pending_;
    {
        std::lock_guard<std::mutex> lock(faultMutex_);
        // The payload is cut before framing, so the length field agrees with the shortened
        // payload. The value 0 gives an empty reply and -1 turns the fault off again.
        if (faults_.ShortReply >= 0) {
            payload.resize(
                std::min<std::size_t>(payload.size(), static_cast<std::size_t>(faults_.ShortReply)));
            faults_.ShortReply = -1;
        }
    }
    Bytes frame = BuildFrame(payload);
    // The length field then reads 65535 while the frame keeps its real size.
    if (Take(faults_.OversizeReplies)) frame[0] = frame[1] = 0xFF;
    if (Take(faults_.CorruptReplies)) frame.back() ^= 0xFF;
    return frame;
}

// ---- Two-wire block protocol

bool Engine::Silent() {
    std::lock_guard<std::mutex> lock(faultMutex_);
    return faults_.Silent;
}

void Engine::TwoWireStep() {
    std::uint8_t b;
    if (!ReadByte(b, kIdlePollMs, false)) return;  // a poll: the host owes nothing yet
    if (Silent()) return;
    // The request byte is 43, well above the largest block count of 14, so the two cannot be
    // confused.
    if (b == '+') {
        if (pending_)
            SendTwoWire();
        else
            Note("request without reply");
    } else if (b >= 1 && b <= kBlock) {
        Send(With_Stray_Bytes({b}));  // the block count is acknowledged by echoing it
        ReceiveTwoWire(b);
    } else {
        Note("stray byte " + std::to_string(b));
    }
}

int Engine::ScriptedAnswer(int normal) {
    std::lock_guard<std::mutex> lock(faultMutex_);
    // One entry is used per answered block, in order; a negative entry keeps the normal answer for
    // that block.
    if (faults_.BlockAnswers.empty()) return normal;
    const int a = faults_.BlockAnswers.front();
    faults_.BlockAnswers.erase(faults_.BlockAnswers.begin());
    return a < 0 ? normal : a;
}

// Takes a command whose first block holds n1 frame bytes and a copy of the length. Answer 1 asks
// for the same block again, 2 accepts the frame, 3 asks for the whole frame again and 4 gives up.
// For a 24-byte frame, the first block is 14 + 2 bytes and the second is 10.
void Engine::ReceiveTwoWire(int n1) {
    Bytes frame;
    std::size_t total = 0, sent = 0;
    int block = 1;
    for (;;) {
        const std::size_t want =
            block == 1 ? static_cast<std::size_t>(n1 + 2) : std::min<std::size_t>(kBlock, total - sent);
        if (!ReadBytes(want, kByteTimeoutMs)) {
            Note("block timeout");
            // Drops the partial block, whose bytes would otherwise be taken for a new block count.
            rx_.clear();
            return;
        }
        Bytes blk(rx_.begin(), rx_.begin() + static_cast<long>(want));
        rx_.erase(rx_.begin(), rx_.begin() + static_cast<long>(want));
        Bytes part = blk;
        bool last;
        if (block == 1) {
            const std::size_t l = blk[0] | (blk[1] << 8);
            const std::size_t copy = blk[n1] | (blk[n1 + 1] << 8);
            // Length field and closing bytes add four: a two-letter command makes a frame of 6,
            // sent in one block of 8.
            total = l + 4;
            part.resize(static_cast<std::size_t>(n1));
            if (copy != l) {
                Note("answer 1 (length copy differs)");
                Send({1});
                // The block number is unchanged, so the same n1 + 2 bytes are expected again,
                // without a new count byte.
                continue;
            }
            // A first block below 14 bytes must be the whole frame, while a full one may be the
            // whole frame or its beginning.
            if (total > 10000 || (n1 < kBlock && total != static_cast<std::size_t>(n1)) ||
                (n1 == kBlock && total < kBlock)) {
                Note("answer 4 (bad length)");
                Send({4});
                return;
            }
            last = total == static_cast<std::size_t>(n1);
        } else {
            last = total - sent <= kBlock;
        }
        int normal;
        Bytes whole;
        if (!last) {
            // The count includes the length copy, so a full first block is answered with 16 and a
            // later one with 14.
            normal = static_cast<int>(want);
        } else {
            whole = frame;
            whole.insert(whole.end(), part.begin(), part.end());
            normal = FrameValid(whole) ? 2 : 3;
            // The reject counter is touched only for a valid frame, so a damaged frame does not
            // use it up.
            if (normal == 2 && Take(faults_.RejectFrames)) normal = 3;
            if (Take(faults_.GiveUpFrames) || (normal == 2 && GivenUp(whole))) normal = 4;
        }
        // Comes after the other faults and overrides them, even on the last block.
        if (Take(faults_.LineErrorBlocks)) normal = 1;
        const int answer = ScriptedAnswer(normal);
        // A good frame is taken before it is acknowledged, so that whoever sees the
        // acknowledgement also finds the command done.
        if (last && answer == 2) Accept(whole);
        Note("answer " + std::to_string(answer));
        Send(With_Stray_Bytes({static_cast<std::uint8_t>(answer)}));
        if (answer == 1) continue;
        if (answer == 3) {
            // Starts over with the same n1, as the host repeats the frame from its first block
            // without a new count.
            frame.clear();
            block = 1;
            sent = 0;
            continue;
        }
        if (answer != normal) return;  // the host gives up on any other answer
        if (last) return;
        // A block is added only once it has been answered as good, so a repeated block does not
        // appear twice.
        frame.insert(frame.end(), part.begin(), part.end());
        sent += part.size();
        ++block;
    }
}

// Sends the pending reply block by block, each followed by the host's answer. A 30-byte frame goes
// out as 14 + 2, 14 and 2 bytes.
void Engine::SendTwoWire() {
    Bytes frame = ReplyFrame();
    std::size_t pos = 0;
    int block = 1;
    // The limit ends the exchange with a host that keeps asking for repeats.
    for (int rounds = 0; rounds < 200; ++rounds) {
        const std::size_t total = frame.size();
        const std::size_t n = std::min<std::size_t>(kBlock, total - pos);
        Bytes blk(frame.begin() + static_cast<long>(pos), frame.begin() + static_cast<long>(pos + n));
        if (block == 1) {
            std::uint8_t lo = frame[0], hi = frame[1];
            // Only the copy is changed, so it disagrees with the length in the frame: 6 is sent as
            // 7.
            if (Take(faults_.WrongLengthCopy)) lo ^= 0x01;
            blk.push_back(lo);
            blk.push_back(hi);
        }
        if (Take(faults_.GarbleReplyBlocks) && blk.size() > 2) blk[2] ^= 0x40;
        // Truncation cuts the last block of a frame, once the host waits with its short time-out.
        if (pos + n >= total && Take(faults_.TruncateReplies)) {
            blk.resize(blk.size() / 2);
            Note("reply truncated");
            Send(blk);
            std::uint8_t answer;
            // The answer is read only for the log; whatever it is, the reply is dropped.
            if (ReadByte(answer, kAnswerTimeoutMs)) Note("host answer " + std::to_string(answer));
            pending_.reset();
            return;
        }
        if (Take(faults_.BreakReplies)) {
            Note("break");
            // The break takes the place of the block. The position stays, so a host that answers 1
            // gets the real block next.
            Send({0x00}, plat::comerr::Break);
        } else {
            Send(With_Stray_Bytes(blk), Take(faults_.HostLineErrors) ? plat::comerr::Frame : 0u);
        }
        std::uint8_t answer;
        if (!ReadByte(answer, kAnswerTimeoutMs)) {
            Note("no answer");
            pending_.reset();
            return;
        }
        Note("host answer " + std::to_string(answer));
        if (answer == '+') {  // the host asked again from the start
            frame = ReplyFrame();
            pos = 0;
            block = 1;
        } else if (answer == kBlock) {
            pos += n;
            ++block;
            // Leaves the reply pending, so a new request sends it again from the start.
            if (pos >= total) return;
        } else if (answer == 2) {
            pending_.reset();
            return;
        } else if (answer == 1) {
            continue;
        } else if (answer == 3) {
            // The frame is built anew, so a fault already used up does not spoil the repeat.
            frame = ReplyFrame();
            pos = 0;
            block = 1;
        } else {
            pending_.reset();
            return;
        }
    }
}

// ---- Six-wire handshake protocol

void Engine::SixWireStep() {
    // A pending reply goes out without being asked for, before any new command is listened to.
    if (pending_ && !Silent()) {
        SendSixWire();
        return;
    }
    if (!Pump(kIdlePollMs)) return;
    if (!rtsRose_) {
        rx_.clear();  // bytes outside a transfer mean nothing
        return;
    }
    rtsRose_ = false;
    // Asked again after the wait: a test may have silenced the instrument meanwhile.
    if (Silent()) return;
    // The level of DTR when RTS rises selects the transfer: high for baud programming, low for a
    // command.
    if (dtr_)
        ProgramBaud();
    else
        ReceiveSixWire();
}

// Puts both output lines back to rest and forgets half-received input. It leaves pending_ alone,
// so a failed send must reset it first or the next step would start the same reply again.
void Engine::Abort(const char* where) {
    Note(std::string("abort ") + where);
    SetLine(plat::SimLine::CTS, false);
    SetLine(plat::SimLine::RI, false);
    rx_.clear();
    rtsRose_ = false;
}

void Engine::ReceiveSixWire() {
    using plat::SimLine;
    SetLine(SimLine::CTS, true);
    if (!WaitHostLine(SimLine::DTR, true, kLineTimeoutMs)) return Abort("send start");
    SetLine(SimLine::CTS, false);
    Bytes frame;
    // The smallest frame, an empty payload, until the two length bytes have arrived.
    std::size_t total = 4;
    // Pumping stopped at the rise of DTR, so anything queued here came before the transfer and is
    // not part of the frame.
    rx_.clear();
    while (frame.size() < total) {
        std::uint8_t b;
        if (!ReadByte(b, kLineTimeoutMs)) return Abort("send bytes");
        frame.push_back(b);
        if (frame.size() == 2) {
            total = (frame[0] | (frame[1] << 8)) + 4u;
            if (total > 10000) return Abort("send length");
        }
        // Each byte is acknowledged by a change of CTS: high after an odd number of bytes, low
        // after an even one.
        SetLine(SimLine::CTS, frame.size() % 2 == 1);
    }
    if (!WaitHostLine(SimLine::RTS, true, kLineTimeoutMs)) return Abort("send end");
    SetLine(SimLine::CTS, false);
    if (!WaitHostLine(SimLine::RTS, false, kLineTimeoutMs) ||
        !WaitHostLine(SimLine::DTR, false, kLineTimeoutMs))
        return Abort("send verdict");
    // RTS may have risen during the transfer; left set, the flag would start another one in the
    // next step.
    rtsRose_ = false;
    bool good = FrameValid(frame);
    if (good && Take(faults_.RejectFrames)) good = false;
    const SimLine verdict = good ? SimLine::CTS : SimLine::RI;
    // The command is carried out before the verdict line rises, so a host that sees CTS finds it
    // done.
    if (good) Accept(frame);
    Note(good ? "accepted" : "rejected");
    SetLine(verdict, true);
    if (!WaitHostLine(SimLine::DTR, true, kLineTimeoutMs)) return Abort("verdict ack");
    SetLine(verdict, false);
    if (!WaitHostLine(SimLine::DTR, false, kLineTimeoutMs)) return Abort("verdict end");
}

// Offers the reply with CTS, sends it once the host has raised and lowered RTS, then waits for the
// verdict. A rejected reply is built and offered again, up to 20 times, before it is dropped.
void Engine::SendSixWire() {
    using plat::SimLine;
    for (int attempt = 0; attempt < 20; ++attempt) {
        Bytes frame = ReplyFrame();
        SetLine(SimLine::CTS, true);
        if (!WaitHostLine(SimLine::RTS, true, kLineTimeoutMs)) {
            pending_.reset();
            return Abort("reply start");
        }
        rtsRose_ = false;
        SetLine(SimLine::CTS, false);
        SetLine(SimLine::RI, true);
        if (!WaitHostLine(SimLine::RTS, false, kLineTimeoutMs)) {
            pending_.reset();
            return Abort("reply go");
        }
        if (Take(faults_.TruncateReplies)) frame.resize(frame.size() / 2);
        Send(frame, Take(faults_.HostLineErrors) ? plat::comerr::Frame : 0u);
        SetLine(SimLine::RI, false);
        // The host answers with a line: RTS accepts the reply and DTR rejects it.
        if (!PumpUntil([this] { return rts_ || dtr_; }, kLineTimeoutMs)) {
            pending_.reset();
            return Abort("reply verdict");
        }
        const bool accepted = rts_;
        const SimLine ack = accepted ? SimLine::RTS : SimLine::DTR;
        Note(accepted ? "reply accepted" : "reply rejected");
        SetLine(SimLine::RI, true);
        // The host must lower its verdict line before RI falls, or the old level could pass for
        // the next handshake step.
        if (!WaitHostLine(ack, false, kLineTimeoutMs)) {
            pending_.reset();
            return Abort("reply ack");
        }
        SetLine(SimLine::RI, false);
        rtsRose_ = false;
        if (accepted) {
            pending_.reset();
            return;
        }
    }
    pending_.reset();
}

void Engine::ProgramBaud() {
    using plat::SimLine;
    Note("baud programming");
    {
        std::lock_guard<std::mutex> lock(faultMutex_);
        // RI stays low and the host gets no sign of readiness; the baud rate is unchanged.
        if (faults_.HoldRI) return;
    }
    SetLine(SimLine::RI, true);
    if (!WaitHostLine(SimLine::RTS, false, kLineTimeoutMs) ||
        !WaitHostLine(SimLine::DTR, false, kLineTimeoutMs))
        return Abort("baud ready");
    SetLine(SimLine::RI, false);
    std::uint32_t value = 0;
    // The rate comes as 32 bits, lowest first. The host sets DTR to the bit before raising RTS,
    // and CTS confirms each one. For 19200, bits 8, 9, 11 and 14 are set.
    for (int bit = 0; bit < 32; ++bit) {
        if (!WaitHostLine(SimLine::RTS, true, kLineTimeoutMs)) return Abort("baud bit");
        if (dtr_) value |= 1u << bit;
        SetLine(SimLine::CTS, true);
        if (!WaitHostLine(SimLine::RTS, false, kLineTimeoutMs)) return Abort("baud strobe");
        SetLine(SimLine::CTS, false);
    }
    rtsRose_ = false;
    {
        std::lock_guard<std::recursive_mutex> lock(inst_.Mutex);
        inst_.ProgrammedBaud = static_cast<int>(value);
    }
    // The rate changes only after all 32 bits have been confirmed; an aborted transfer keeps the
    // old one.
    io_.SetBaudRate(static_cast<int>(value));
    Note("baud " + std::to_string(value));
}

}  // namespace sim
