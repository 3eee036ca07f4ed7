// The serial frame protocol: the frame with its two check bytes, the six-wire handshake mode and
// the two-wire block mode, and the millisecond time base of their time-outs.
#include <algorithm>
#include <cstring>

#include "link/Radiometer.h"
#include "platform/Clock.h"

namespace {

constexpr int kBlock = 14;
constexpr std::uint8_t kRequestByte = '+';
constexpr std::uint32_t kLineErrors =
    plat::comerr::RxOver | plat::comerr::RxParity | plat::comerr::Frame | plat::comerr::IOE;
constexpr std::int32_t kFirstTimeOut = 5000;
constexpr std::int32_t kNextTimeOut = 100;
constexpr std::int32_t kDayMs = 86400000;
constexpr int kMaxRepetitions = 5;
constexpr int kRejectBudget = 1000000;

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

}  // namespace

// ---- Time base

std::int32_t Radiometer::Get_Time_ms() {
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    return (t.Hour * 3600 + t.Minute * 60 + t.Second) * 1000 + t.Millisecond;
}

bool Radiometer::Time_Out_At(std::int32_t now, std::int32_t start, std::int32_t timeout) {
    if (now < start) now += kDayMs;  // midnight has passed since the start
    return now > start + timeout;
}

bool Radiometer::Time_Out(std::int32_t start, std::int32_t timeout) {
    return Time_Out_At(Get_Time_ms(), start, timeout);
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

namespace {
// Polls a modem line up to budget times, one poll after another.
template <class Line>
bool Poll_Until(Line line, bool on, std::int64_t budget) {
    for (std::int64_t i = 0; i < budget; ++i)
        if ((line() != 0) == on) return true;
    return false;
}
}  // namespace

bool Radiometer::Send_Frame_6Wire(int ms, const std::uint8_t* payload, int length) {
    const std::int64_t budget = HandshakeCount[ms];
    auto cts = [this, ms] { return Get_CTS(ms); };
    auto ri = [this, ms] { return Get_RI(ms); };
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
        if (!Poll_Until(cts, true, budget)) {
            Set_RTS(ms, 0);
            return fail('B');
        }
        Set_DTR(ms, 1);
        S6W = 'C';
        if (!Poll_Until(cts, false, budget)) {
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
            if (!Poll_Until(cts, odd, budget)) {
                Set_RTS(ms, 0);
                Set_DTR(ms, 0);
                return fail(S6W);
            }
        }
        Set_RTS(ms, 1);
        S6W = 'G';
        if (!Poll_Until(cts, false, budget)) {
            Set_RTS(ms, 0);
            return fail('G');
        }
        Set_RTS(ms, 0);
        Set_DTR(ms, 0);
        S6W = 'H';
        bool accepted = false, repeat = false;
        for (std::int64_t i = 0; i < budget / 2 && !accepted && !repeat; ++i) {
            accepted = Get_CTS(ms) != 0;
            if (!accepted) repeat = Get_RI(ms) != 0;
        }
        if (accepted) {
            Set_DTR(ms, 1);
            S6W = 'I';
            const bool done = Poll_Until(cts, false, budget);
            Set_DTR(ms, 0);
            S6W = '#';
            return done;
        }
        if (!repeat) return fail('H');
        // The radiometer asks for the frame again.
        Set_DTR(ms, 1);
        S6W = 'J';
        if (!Poll_Until(ri, false, budget)) {
            Set_DTR(ms, 0);
            return fail('J');
        }
        Set_DTR(ms, 0);
        for (std::int64_t i = 0; i < budget / 5000; ++i) Get_RI(ms);
    }
}

bool Radiometer::Receive_Frame_6Wire(int ms, std::uint8_t* payload_out, int& length_out) {
    const std::int64_t budget = HandshakeCount[ms];
    auto cts = [this, ms] { return Get_CTS(ms); };
    auto ri = [this, ms] { return Get_RI(ms); };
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
        if (!Poll_Until(cts, true, budget)) return fail();
        Set_RTS(ms, 1);
        R6W = 'C';
        if (!Poll_Until(ri, true, budget)) {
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
            int queued = 0;
            const std::uint32_t errors = port.TakeErrors(&queued);
            if (errors & kLineErrors) {
                lineError = true;
                break;
            }
            if (queued > 0) {
                got += port.Read(frame + got, std::min(queued, expected - got));
                if (got > 2 && expected == FrameBufferSize) {
                    const int announced = frame[0] | (frame[1] << 8);
                    // A length beyond the buffer is a failed reception, never an overrun.
                    if (announced > MaxPayload) return fail();
                    expected = announced + 4;
                }
            } else if (Time_Out(start, 5000)) {
                return fail();
            }
        }
        bool good = false;
        if (lineError) {
            if (!Poll_Until(ri, false, budget)) return fail();
            plat::Sleep(50);
        } else {
            // A frame of fewer than four bytes cannot be complete; it is rejected.
            good = expected >= 4 && Check_Bytes_Match(frame, expected);
            if (!Poll_Until(ri, false, budget)) return fail();
        }
        if (good) {
            R6W = 'G';
            Set_RTS(ms, 1);
            if (!Poll_Until(ri, true, budget)) {
                Set_RTS(ms, 0);
                return fail();
            }
            Set_RTS(ms, 0);
            R6W = 'H';
            if (!Poll_Until(ri, false, budget)) return fail();
            length_out = expected - 4;
            std::memcpy(payload_out, frame + 2, static_cast<std::size_t>(length_out));
            R6W = '#';
            return true;
        }
        // Rejection: the radiometer sends the frame again.
        Set_DTR(ms, 1);
        R6W = 'I';
        if (!Poll_Until(ri, true, kRejectBudget)) {
            Set_DTR(ms, 0);
            return fail();
        }
        Set_DTR(ms, 0);
        R6W = 'J';
        if (!Poll_Until(ri, false, kRejectBudget)) return fail();
        port.TakeErrors();
        Purge_Port(ms);
    }
}

// ---- Two-wire block protocol

bool Radiometer::Send_Frame_2Wire(int ms, const std::uint8_t* payload, int length) {
    plat::SerialPort& port = *hComPort[ms];
    std::int32_t timeout = kFirstTimeOut;
    Purge_Port(ms);
    std::int32_t start = Get_Time_ms();
    const int total = length + 4;
    const int n1 = total < kBlock ? total : kBlock;

    // Announce the frame with its first block's length and wait for any answer byte.
    const std::uint8_t announce = static_cast<std::uint8_t>(n1);
    while (port.Write(&announce, 1) != 1) {
        port.TakeErrors();
        if (Time_Out(start, timeout)) {
            ++ComTOutCount;
            Purge_Port(ms);
            return false;
        }
    }
    ++ComByteCount;
    for (;;) {
        int queued = 0;
        const std::uint32_t errors = port.TakeErrors(&queued);
        if (errors & kLineErrors) {
            ++ComErrCount;
            Purge_Port(ms);
            return false;
        }
        std::uint8_t answer;
        if (queued > 0 && port.Read(&answer, 1) == 1) break;
        if (Time_Out(start, timeout)) {
            ++ComTOutCount;
            Purge_Port(ms);
            return false;
        }
    }
    ++ComByteCount;

    std::uint8_t frame[FrameBufferSize];
    Build_Frame(payload, length, frame);
    int sent = 0;
    for (;;) {
        Purge_Port(ms);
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
            if (Time_Out(start, timeout)) {
                ++ComTOutCount;
                return false;
            }
        }
        ComByteCount += blockLength;

        int answer = -1;
        while (answer < 0) {
            int queued = 0;
            const std::uint32_t errors = port.TakeErrors(&queued);
            std::uint8_t b;
            if (errors & kLineErrors)
                answer = 1;
            else if (queued > 0 && port.Read(&b, 1) == 1)
                answer = b;
            else if (Time_Out(start, timeout))
                answer = 0;
        }
        ++ComByteCount;
        timeout = kNextTimeOut;

        if (!last && answer == blockLength) {
            sent += sent == 0 ? n1 : blockLength;
        } else if (last && answer == 2) {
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
    // Room for the largest frame plus the copy of the length that follows a short first block.
    std::uint8_t buf[FrameBufferSize + 2];
    std::int32_t timeout = kFirstTimeOut;
    int repetitions = kMaxRepetitions;
    bool answered = false;
    int previous = kBlock;
    int pos = 0, block = 1, blocks = 0, total = 0;
};

enum class Outcome { Received, Failed, RequestAgain };

// Receives the current block into r.buf; the answer it earns (14 while nothing is wrong yet),
// or -1 when a break before the first answer asks for the frame again.
int Receive_Block(Radiometer& rad, int ms, Reception& r) {
    const std::int32_t start = Radiometer::Get_Time_ms();
    const bool last = r.block > 1 && r.block == r.blocks;
    int expected = r.block == 1 ? kBlock + 2
                   : !last      ? kBlock
                                : (r.total % kBlock ? r.total % kBlock : kBlock);
    int got = 0;
    while (got < expected) {
        int queued = 0;
        const std::uint32_t errors = r.port.TakeErrors(&queued);
        if (errors & plat::comerr::Break) {
            // The byte that comes with the break is dropped; before any answer the frame is
            // asked for again, afterwards the previous answer is repeated.
            std::uint8_t junk;
            bool dropped = false;
            while (!(dropped = r.port.InputQueue() > 0 && r.port.Read(&junk, 1) == 1))
                if (Radiometer::Time_Out(start, r.timeout)) break;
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
            plat::Sleep(5);
            rad.Purge_Port(ms);
            return 1;
        }
        if (queued > 0) {
            got += r.port.Read(r.buf + r.pos + got, std::min(queued, expected - got));
            if (r.block == 1 && got >= 2 && r.total == 0) {
                const int announced = r.buf[0] | (r.buf[1] << 8);
                // A length beyond the buffer is a failed reception, never an overrun.
                if (announced > MaxPayload) return -2;
                r.total = announced + 4;
                r.blocks = (r.total + kBlock - 1) / kBlock;
                if (r.total < kBlock) expected = r.total + 2;
            }
        } else if (Radiometer::Time_Out(start, r.timeout)) {
            ++rad.ComTOutCount;
            rad.ComByteCount += expected;
            return 0;
        }
    }
    rad.ComByteCount += expected;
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
    rad.Purge_Port(ms);
    const std::int32_t start = Radiometer::Get_Time_ms();
    const std::uint8_t reply = static_cast<std::uint8_t>(answer);
    while (r.port.Write(&reply, 1) != 1) {
        if (Radiometer::Time_Out(start, r.timeout)) {
            ++rad.ComTOutCount;
            answer = 0;
            break;
        }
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
    for (;;) {
        // Ask for the frame.
        Purge_Port(ms);
        const std::int32_t start = Get_Time_ms();
        r.answered = false;
        const std::uint8_t request = kRequestByte;
        while (r.port.Write(&request, 1) != 1) {
            r.port.TakeErrors();
            if (Time_Out(start, r.timeout)) {
                ++ComTOutCount;
                Purge_Port(ms);
                return false;
            }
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
