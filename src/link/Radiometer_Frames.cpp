// The serial frame protocol: the frame with its two check bytes, the six-wire handshake mode and
// the two-wire block mode, and the millisecond time base of their time-outs. Every wait blocks
// on the port (input, output room or a modem line) until something happens or its time-out
// has passed; none polls the port in a loop. Each block of a two-wire frame costs one wait and
// one read where the port allows it: what the instrument sends back to a byte just written is
// waited for before the port is asked, and what has arrived is read in the same call that takes
// the line's error flags. Nor does it cost a purge when the instrument's block or answer came
// alone: every read is offered more room than the bytes awaited, so a read that leaves room over
// took all that had arrived, and the instrument, having answered, had every byte written before.
#include <algorithm>
#include <cstring>

#include "link/Radiometer.h"

namespace {

constexpr int kBlock = 14;
// Room offered to a read beyond the bytes awaited: what comes along in it is stale, and shows
// that the input must be purged before the next byte goes out.
constexpr int kReadRoom = kBlock;
constexpr std::uint8_t kRequestByte = '+';
constexpr std::uint32_t kLineErrors =
    plat::comerr::RxOver | plat::comerr::RxParity | plat::comerr::Frame | plat::comerr::IOE;
constexpr std::int32_t kFirstTimeOut = 5000;
constexpr std::int32_t kNextTimeOut = 100;
constexpr std::int32_t kSixWireReadTimeOut = 5000;  // the bytes of a six-wire frame
constexpr std::int32_t kDayMs = 86400000;
constexpr int kMaxRepetitions = 5;
// Pauses after a line error, before the port is purged, so that the rest of the spoilt transfer
// has arrived.
constexpr int kSixWireErrorPauseMs = 50;
constexpr int kTwoWireErrorPauseMs = 5;
// The pause before a six-wire frame is sent again: a 5000th of the handshake time-out.
constexpr int kRepeatPauseDivisor = 5000;

void Check_Bytes(const std::uint8_t* data, int n, std::uint8_t& c1, std::uint8_t& c2) {
    unsigned a = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        a = (a + data[i]) & 0xFF;
        b = (b + a) & 0xFF;
    }
    c1 = static_cast<std::uint8_t>(a);
    c2 = static_cast<std::uint8_t>(b);
}

// Frames a payload into buf (length, payload, check bytes); the frame length.
int Build_Frame(const std::uint8_t* payload, int length, std::uint8_t* buf) {
    buf[0] = static_cast<std::uint8_t>(length & 0xFF);
    buf[1] = static_cast<std::uint8_t>((length >> 8) & 0xFF);
    std::memcpy(buf + 2, payload, static_cast<std::size_t>(length));
    Check_Bytes(buf, length + 2, buf[length + 2], buf[length + 3]);
    return length + 4;
}

bool Check_Bytes_Match(const std::uint8_t* frame, int total) {
    std::uint8_t c1, c2;
    Check_Bytes(frame, total - 2, c1, c2);
    return c1 == frame[total - 2] && c2 == frame[total - 1];
}

// What Await_Answer_Byte found instead of a byte.
constexpr int kLineError = -1;
constexpr int kTimedOut = -2;

// Waits for the instrument's one-byte answer to what was just written: the byte, kLineError when
// the line flagged an error first, or kTimedOut; clean tells whether the byte came alone (nothing
// else had arrived when it was read). The instrument needs a moment for its answer, so the port is
// waited on before it is first asked.
int Await_Answer_Byte(Radiometer& rad, plat::SerialPort& port, std::int32_t start, std::int32_t timeout,
                      bool& clean) {
    clean = false;
    if (!rad.Wait_Over_Before_Answer(port, start, timeout)) rad.Wait_For_Input(port, start, timeout);
    for (;;) {
        std::uint32_t errors = 0;
        std::uint8_t answer[1 + kReadRoom];
        const int n = port.TakeErrorsAndRead(answer, static_cast<int>(sizeof answer), kLineErrors, errors);
        if (errors & kLineErrors) return kLineError;
        if (n >= 1) {
            clean = n == 1;
            return answer[0];
        }
        if (rad.Wait_Over(port, start, timeout)) return kTimedOut;
        rad.Wait_For_Input(port, start, timeout);
    }
}

}  // namespace

// ---- Time base and waits

std::int32_t Radiometer::Get_Time_ms() {
    // Counted around the day as the protocol's time base is, but on the link's steady clock: the
    // program sets the system clock itself, which must not cut a time-out short or stretch it.
    return static_cast<std::int32_t>(Link_Clock.load()->Now_ms() % kDayMs);
}

bool Radiometer::Time_Out_At(std::int32_t now, std::int32_t start, std::int32_t timeout) {
    if (now < start) now += kDayMs;  // midnight has passed since the start
    return now > start + timeout;
}

bool Radiometer::Time_Out(std::int32_t start, std::int32_t timeout) {
    return Time_Out_At(Get_Time_ms(), start, timeout);
}

bool Radiometer::Wait_Over(plat::SerialPort& port, std::int32_t start, std::int32_t timeout) {
    // A vanished device answers nothing more: waiting out the time-out would only hold the line.
    return port.Gone() || Time_Out(start, timeout);
}

bool Radiometer::Wait_Over_Before_Answer(plat::SerialPort& port, std::int32_t start, std::int32_t timeout) {
    // Asked before every block and answer: a full look at the device (its path) would cost a call
    // each time, and a device that answers needs none.
    return port.KnownGone() || Time_Out(start, timeout);
}

std::int32_t Radiometer::Time_Left(std::int32_t start, std::int32_t timeout) {
    std::int32_t elapsed = Get_Time_ms() - start;
    if (elapsed < 0) elapsed += kDayMs;
    return std::max(0, timeout + 1 - elapsed);
}

void Radiometer::Wait_For_Input(plat::SerialPort& port, std::int32_t start, std::int32_t timeout) {
    Link_Clock.load()->Wait(Time_Left(start, timeout), [&port](int ms) { return port.WaitForInput(ms); });
}

void Radiometer::Await_First_Input(plat::SerialPort& port, std::int32_t timeout) {
    // What Wait_Over_Before_Answer and Wait_For_Input find at the start of the time-out.
    if (port.KnownGone() || timeout < 0) return;
    Link_Clock.load()->Wait(timeout + 1, [&port](int ms) { return port.WaitForInput(ms); });
}

void Radiometer::Wait_For_Output_Room(plat::SerialPort& port, std::int32_t start, std::int32_t timeout) {
    Link_Clock.load()->Wait(Time_Left(start, timeout),
                            [&port](int ms) { return port.WaitForOutputRoom(ms); });
}

bool Radiometer::Wait_For_Lines(int ms, std::int32_t budget, const std::function<bool(std::uint32_t)>& done,
                                std::uint32_t* lines_out) {
    plat::SerialPort* port = ms >= 0 && ms <= 2 ? hComPort[static_cast<std::size_t>(ms)].get() : nullptr;
    if (!port || budget <= 0) return false;
    const std::int32_t start = Get_Time_ms();
    for (;;) {
        const std::uint32_t lines = port->ModemStatus();
        if (done(lines)) {
            if (lines_out) *lines_out = lines;
            return true;
        }
        if (Wait_Over(*port, start, budget)) return false;
        Link_Clock.load()->Wait(Time_Left(start, budget),
                                [port, lines](int t) { return port->WaitForModemChange(lines, t); });
    }
}

bool Radiometer::Wait_For_Line(int ms, std::uint32_t line, bool on, std::int32_t budget) {
    return Wait_For_Lines(ms, budget,
                          [line, on](std::uint32_t lines) { return ((lines & line) != 0) == on; });
}

void Radiometer::Link_Pause(int pause_ms) {
    Link_Clock.load()->Pause(pause_ms);
}

// ---- Either protocol

bool Radiometer::Send_Frame(int ms, const std::uint8_t* payload, int length) {
    if (length < 0 || length > MaxPayload || !hComPort[ms]) return false;
    return Is2Wire[ms] ? Send_Frame_2Wire(ms, payload, length) : Send_Frame_6Wire(ms, payload, length);
}

bool Radiometer::Receive_Frame(int ms, std::uint8_t* payload_out, int& length_out) {
    if (!hComPort[ms]) return false;
    return Is2Wire[ms] ? Receive_Frame_2Wire(ms, payload_out, length_out)
                       : Receive_Frame_6Wire(ms, payload_out, length_out);
}

// ---- Six-wire handshake protocol

bool Radiometer::Send_Frame_6Wire(int ms, const std::uint8_t* payload, int length) {
    const std::int32_t budget = HandshakeTimeOut[ms];
    auto cts = [this, ms, budget](bool on) { return Wait_For_Line(ms, plat::modem::CTS, on, budget); };
    auto fail = [this](char) {
        S6W = '#';
        return false;
    };
    Set_RTS(ms, 0);
    Set_DTR(ms, 0);
    S6W = 'A';
    std::uint8_t frame[FrameBufferSize];
    for (;;) {
        Purge_Port(ms);
        Set_RTS(ms, 1);
        S6W = 'B';
        if (!cts(true)) {
            Set_RTS(ms, 0);
            return fail('B');
        }
        Set_DTR(ms, 1);
        S6W = 'C';
        if (!cts(false)) {
            Set_DTR(ms, 0);
            return fail('C');
        }
        Set_RTS(ms, 0);
        const int total = Build_Frame(payload, length, frame);
        for (int i = 0; i < total; ++i) {
            S6W = 'D';
            Write_Byte(ms, frame[i]);
            const bool odd = i % 2 == 0;  // the 1st, 3rd, 5th ... byte
            S6W = odd ? 'E' : 'F';
            if (!cts(odd)) {
                Set_RTS(ms, 0);
                Set_DTR(ms, 0);
                return fail(S6W);
            }
        }
        Set_RTS(ms, 1);
        S6W = 'G';
        if (!cts(false)) {
            Set_RTS(ms, 0);
            return fail('G');
        }
        Set_RTS(ms, 0);
        Set_DTR(ms, 0);
        S6W = 'H';
        // The verdict: CTS accepts the frame, RI asks for it again (CTS counts first).
        std::uint32_t verdict = 0;
        if (!Wait_For_Lines(
                ms, budget, [](std::uint32_t l) { return (l & (plat::modem::CTS | plat::modem::RI)) != 0; },
                &verdict))
            return fail('H');
        if (verdict & plat::modem::CTS) {
            Set_DTR(ms, 1);
            S6W = 'I';
            const bool done = cts(false);
            Set_DTR(ms, 0);
            S6W = '#';
            return done;
        }
        // The radiometer asks for the frame again.
        Set_DTR(ms, 1);
        S6W = 'J';
        if (!Wait_For_Line(ms, plat::modem::RI, false, budget)) {
            Set_DTR(ms, 0);
            return fail('J');
        }
        Set_DTR(ms, 0);
        Link_Pause(budget / kRepeatPauseDivisor);
    }
}

bool Radiometer::Receive_Frame_6Wire(int ms, std::uint8_t* payload_out, int& length_out) {
    const std::int32_t budget = HandshakeTimeOut[ms];
    auto ri = [this, ms, budget](bool on) { return Wait_For_Line(ms, plat::modem::RI, on, budget); };
    auto fail = [this] {
        R6W = '#';
        return false;
    };
    plat::SerialPort& port = *hComPort[ms];
    Set_RTS(ms, 0);
    Set_DTR(ms, 0);
    R6W = 'A';
    std::uint8_t frame[FrameBufferSize];
    for (;;) {
        Purge_Port(ms);
        R6W = 'B';
        if (!Wait_For_Line(ms, plat::modem::CTS, true, budget)) return fail();
        Set_RTS(ms, 1);
        R6W = 'C';
        if (!ri(true)) {
            Set_RTS(ms, 0);
            return fail();
        }
        length_out = 0;
        Set_RTS(ms, 0);
        R6W = 'D';
        const std::int32_t start = Get_Time_ms();
        int expected = FrameBufferSize, got = 0;
        bool lineError = false;
        while (got < expected) {
            std::uint32_t errors = 0;
            const int n = port.TakeErrorsAndRead(frame + got, expected - got, kLineErrors, errors);
            if (errors & kLineErrors) {
                lineError = true;
                break;
            }
            if (n > 0) {
                got += n;
                if (got > 2 && expected == FrameBufferSize) {
                    const int announced = frame[0] | (frame[1] << 8);
                    // A length beyond the buffer is a failed reception, never an overrun.
                    if (announced > MaxPayload) return fail();
                    expected = announced + 4;
                }
            } else if (Wait_Over(port, start, kSixWireReadTimeOut)) {
                return fail();
            } else {
                Wait_For_Input(port, start, kSixWireReadTimeOut);
            }
        }
        bool good = false;
        if (lineError) {
            if (!ri(false)) return fail();
            Link_Pause(kSixWireErrorPauseMs);
        } else {
            // A frame of fewer than four bytes cannot be complete; it is rejected.
            good = expected >= 4 && Check_Bytes_Match(frame, expected);
            if (!ri(false)) return fail();
        }
        if (good) {
            R6W = 'G';
            Set_RTS(ms, 1);
            if (!ri(true)) {
                Set_RTS(ms, 0);
                return fail();
            }
            Set_RTS(ms, 0);
            R6W = 'H';
            if (!ri(false)) return fail();
            length_out = expected - 4;
            std::memcpy(payload_out, frame + 2, static_cast<std::size_t>(length_out));
            R6W = '#';
            return true;
        }
        // Rejection: the radiometer sends the frame again.
        Set_DTR(ms, 1);
        R6W = 'I';
        if (!ri(true)) {
            Set_DTR(ms, 0);
            return fail();
        }
        Set_DTR(ms, 0);
        R6W = 'J';
        if (!ri(false)) return fail();
        port.TakeErrors();
        Purge_Port(ms);
    }
}

// ---- Two-wire block protocol

bool Radiometer::Send_Frame_2Wire(int ms, const std::uint8_t* payload, int length) {
    plat::SerialPort& port = *hComPort[ms];
    std::int32_t timeout = kFirstTimeOut;
    Sent_Answer_Read_Clean[static_cast<std::size_t>(ms)] = false;
    // Whatever came since the last frame is stale.
    Purge_Port(ms);
    std::int32_t start = Get_Time_ms();
    const int total = length + 4;
    const int n1 = total < kBlock ? total : kBlock;

    // Announce the frame with its first block's length and wait for any answer byte.
    const std::uint8_t announce = static_cast<std::uint8_t>(n1);
    while (port.Write(&announce, 1) != 1) {
        port.TakeErrors();
        if (Wait_Over(port, start, timeout)) {
            ++ComTOutCount;
            Purge_Port(ms);
            return false;
        }
        Wait_For_Output_Room(port, start, timeout);
    }
    ++ComByteCount;
    bool clean = false;  // the last answer came alone: nothing to purge before the next block
    const int ready = Await_Answer_Byte(*this, port, start, timeout, clean);
    if (ready == kLineError || ready == kTimedOut) {
        if (ready == kLineError)
            ++ComErrCount;
        else
            ++ComTOutCount;
        Purge_Port(ms);
        return false;
    }
    ++ComByteCount;

    std::uint8_t frame[FrameBufferSize];
    Build_Frame(payload, length, frame);
    int sent = 0;
    for (;;) {
        if (!clean) Purge_Port(ms);
        std::uint8_t block[kBlock + 2];
        int blockLength;
        if (sent == 0) {
            std::memcpy(block, frame, static_cast<std::size_t>(n1));
            block[n1] = frame[0];
            block[n1 + 1] = frame[1];
            blockLength = n1 + 2;
        } else {
            blockLength = total - sent >= kBlock ? kBlock : total % kBlock;
            std::memcpy(block, frame + sent, static_cast<std::size_t>(blockLength));
        }
        const bool last = n1 == total || total - sent <= kBlock;

        start = Get_Time_ms();
        for (int written = 0; written < blockLength;) {
            const int w = port.Write(block + written, blockLength - written);
            if (w > 0) {
                written += w;
                continue;
            }
            port.TakeErrors();
            if (Wait_Over(port, start, timeout)) {
                ++ComTOutCount;
                return false;
            }
            Wait_For_Output_Room(port, start, timeout);
        }
        ComByteCount += blockLength;

        int answer = Await_Answer_Byte(*this, port, start, timeout, clean);
        if (answer == kLineError) answer = 1;
        if (answer == kTimedOut) answer = 0;
        ++ComByteCount;
        timeout = kNextTimeOut;

        if (!last && answer == blockLength) {
            sent += sent == 0 ? n1 : blockLength;
        } else if (last && answer == 2) {
            Sent_Answer_Read_Clean[static_cast<std::size_t>(ms)] = clean;
            return true;
        } else if (last && answer == 3) {
            ++ComCSErrCount;
            sent = 0;
        } else if (last && answer == 4) {
            ++ComCSErrCount;
            Purge_Port(ms);
            return false;
        } else if (answer == 1) {
            ++ComErrCount;
        } else if (answer == 0) {
            ++ComTOutCount;
            Purge_Port(ms);
            return false;
        } else {
            return false;
        }
    }
}

namespace {

// The state of one two-wire reception.
struct Reception {
    explicit Reception(plat::SerialPort& p) : port(p) {}
    plat::SerialPort& port;
    // Room for the largest frame plus the copy of the length that follows a short first block,
    // and the room a read is offered beyond the block.
    std::uint8_t buf[FrameBufferSize + 2 + kReadRoom];
    std::int32_t timeout = kFirstTimeOut;
    int repetitions = kMaxRepetitions;
    bool answered = false;
    // The block just received came alone: nothing to purge before its answer.
    bool clean = false;
    int previous = kBlock;
    int pos = 0, block = 1, blocks = 0, total = 0;
};

enum class Outcome { Received, Failed, RequestAgain };

// On a line the bytes of a block come in a few at a time. Once the first are there, the rest is
// given the time the line needs to carry them, for as long as more keep coming, so that a block
// costs one wake and one read instead of one per piece; a line gone quiet is waited on again.
void Await_Rest_Of_Block(Radiometer& rad, plat::SerialPort& port, int missing) {
    constexpr int kBitsPerByte = 10;  // start bit, 8 data bits, stop bit
    const int baud = std::max(port.Settings().BaudRate, 110);
    rad.Link_Pause(std::max(1, (missing * kBitsPerByte * 1000 + baud - 1) / baud));
}

// Receives the current block into r.buf; the answer it earns (14 while nothing is wrong yet),
// or -1 when a break before the first answer asks for the frame again.
int Receive_Block(Radiometer& rad, int ms, Reception& r) {
    const std::int32_t start = rad.Get_Time_ms();
    const bool last = r.block > 1 && r.block == r.blocks;
    int expected = r.block == 1 ? kBlock + 2
                   : !last      ? kBlock
                                : (r.total % kBlock ? r.total % kBlock : kBlock);
    int got = 0;
    r.clean = false;
    // The block comes only once the instrument has the byte written just before (the request or
    // the previous answer): the port is waited on before it is first asked.
    rad.Await_First_Input(r.port, r.timeout);
    while (got < expected) {
        std::uint32_t errors = 0;
        const int n = r.port.TakeErrorsAndRead(r.buf + r.pos + got, expected - got + kReadRoom,
                                               plat::comerr::Break | kLineErrors, errors);
        if (errors & plat::comerr::Break) {
            // The byte that comes with the break is dropped; before any answer the frame is
            // asked for again, afterwards the previous answer is repeated.
            std::uint8_t junk;
            bool dropped = false;
            while (!(dropped = r.port.InputQueue() > 0 && r.port.Read(&junk, 1) == 1)) {
                if (rad.Wait_Over(r.port, start, r.timeout)) break;
                rad.Wait_For_Input(r.port, start, r.timeout);
            }
            if (!dropped) {
                ++rad.ComTOutCount;
                return 0;
            }
            if (!r.answered) return -1;
            if (r.previous == kBlock && r.block > 1) {
                --r.block;
                r.pos -= kBlock;
            }
            return r.previous | 0x100;  // marks a repeated answer
        }
        if (errors & kLineErrors) {
            ++rad.ComErrCount;
            rad.ComByteCount += expected;
            rad.Link_Pause(kTwoWireErrorPauseMs);
            rad.Purge_Port(ms);
            return 1;
        }
        if (n > 0) {
            got += n;
            if (r.block == 1 && got >= 2 && r.total == 0) {
                const int announced = r.buf[0] | (r.buf[1] << 8);
                // A length beyond the buffer is a failed reception, never an overrun.
                if (announced > MaxPayload) return -2;
                r.total = announced + 4;
                r.blocks = (r.total + kBlock - 1) / kBlock;
                if (r.total < kBlock) expected = r.total + 2;
            }
            // The rest of the block is on its way. Until the length has been read, a short frame
            // may end before a whole block.
            const bool lengthKnown = r.block > 1 || r.total > 0;
            const int missing = lengthKnown ? expected - got : 2 - got;
            if (missing > 0 && !rad.Time_Out(start, r.timeout)) Await_Rest_Of_Block(rad, r.port, missing);
        } else if (rad.Wait_Over(r.port, start, r.timeout)) {
            ++rad.ComTOutCount;
            rad.ComByteCount += expected;
            return 0;
        } else {
            rad.Wait_For_Input(r.port, start, r.timeout);
        }
    }
    rad.ComByteCount += expected;
    // More than the block was read: what came with it is stale, and so may be what follows.
    r.clean = got == expected;
    if (r.block == 1) {
        const int copyAt = r.total < kBlock ? r.total : kBlock;
        if ((r.buf[copyAt] | (r.buf[copyAt + 1] << 8)) != r.total - 4) return 1;
    }
    if (r.block == r.blocks) {
        if (Check_Bytes_Match(r.buf, r.total)) return 2;
        if (r.repetitions == 0) return 4;
        --r.repetitions;
        return 3;
    }
    return kBlock;
}

// Writes the answer byte; the answer that counts (0 when it could not be written).
int Send_Answer(Radiometer& rad, int ms, Reception& r, int answer) {
    r.timeout = kNextTimeOut;
    r.answered = true;
    if (!r.clean) rad.Purge_Port(ms);
    r.clean = false;
    const std::int32_t start = rad.Get_Time_ms();
    const std::uint8_t reply = static_cast<std::uint8_t>(answer);
    while (r.port.Write(&reply, 1) != 1) {
        if (rad.Wait_Over(r.port, start, r.timeout)) {
            ++rad.ComTOutCount;
            answer = 0;
            break;
        }
        rad.Wait_For_Output_Room(r.port, start, r.timeout);
    }
    ++rad.ComByteCount;
    r.previous = answer;
    return answer;
}

Outcome Receive_Blocks(Radiometer& rad, int ms, Reception& r) {
    r.pos = 0;
    r.block = 1;
    r.blocks = r.total = 0;
    for (;;) {
        int answer = Receive_Block(rad, ms, r);
        if (answer == -1) return Outcome::RequestAgain;
        if (answer == -2) {
            rad.Purge_Port(ms);
            Send_Answer(rad, ms, r, 0);
            return Outcome::Failed;
        }
        answer = Send_Answer(rad, ms, r, answer & 0xFF);
        switch (answer) {
            case 1:
                break;  // the same block again
            case kBlock:
                r.pos += kBlock;
                ++r.block;
                break;
            case 2:
                return Outcome::Received;
            case 3:
                // The sender starts again with the first block.
                ++rad.ComCSErrCount;
                r.pos = 0;
                r.block = 1;
                r.blocks = r.total = 0;
                break;
            case 4:
                ++rad.ComCSErrCount;
                return Outcome::Failed;
            default:
                return Outcome::Failed;
        }
    }
}

}  // namespace

bool Radiometer::Receive_Frame_2Wire(int ms, std::uint8_t* payload_out, int& length_out) {
    Reception r(*hComPort[ms]);
    // The frame sent just before ended with the instrument's answer, read alone: nothing stale
    // can wait before the request.
    bool clean = Sent_Answer_Read_Clean[static_cast<std::size_t>(ms)];
    Sent_Answer_Read_Clean[static_cast<std::size_t>(ms)] = false;
    for (;;) {
        // Ask for the frame.
        if (!clean) Purge_Port(ms);
        clean = false;
        const std::int32_t start = Get_Time_ms();
        r.answered = false;
        const std::uint8_t request = kRequestByte;
        while (r.port.Write(&request, 1) != 1) {
            r.port.TakeErrors();
            if (Wait_Over(r.port, start, r.timeout)) {
                ++ComTOutCount;
                Purge_Port(ms);
                return false;
            }
            Wait_For_Output_Room(r.port, start, r.timeout);
        }
        ++ComByteCount;
        const Outcome o = Receive_Blocks(*this, ms, r);
        if (o == Outcome::RequestAgain) continue;
        if (o == Outcome::Failed) return false;
        length_out = r.total - 4;
        std::memcpy(payload_out, r.buf + 2, static_cast<std::size_t>(length_out));
        return true;
    }
}
