// The serial frame: check bytes, the two-wire block protocol with every block answer and
// repeat path, the six-wire handshake protocol, and the time-outs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "link/LinkTestSupport.h"
#include "platform/Sync.h"
#include "sim/PtyIo.h"
#include "sim/SimClock.h"
#include "sim/SimFrame.h"

namespace {

using linktest::OpenLink;
using sim::Bytes;
using sim::FromHex;
using sim::Hex;

// Sends one command and, when the instrument answers it, receives the reply.
struct Exchange {
    bool sent = false, received = false;
    Bytes reply;
};
Exchange Transfer(int ms, const Bytes& payload, bool wantReply) {
    Exchange e;
    plat::Lock lock(RAD.csSerial[ms]);
    e.sent = RAD.Send_Frame(ms, payload.data(), static_cast<int>(payload.size()));
    if (e.sent && wantReply) {
        std::uint8_t buf[FrameBufferSize];
        int length = 0;
        e.received = RAD.Receive_Frame(ms, buf, length);
        if (e.received) e.reply.assign(buf, buf + length);
    }
    return e;
}

Bytes Letters(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A port that passes every call to the port it holds and counts the purges and the full looks for
// the device (each a call into the system on a real port).
class Counting_Port : public plat::SerialPort {
  public:
    explicit Counting_Port(std::unique_ptr<plat::SerialPort> inner) : inner_(std::move(inner)) {}
    int Purges = 0, Full_Looks = 0;

    bool Configure(const plat::SerialSettings& s) override { return inner_->Configure(s); }
    plat::SerialSettings Settings() const override { return inner_->Settings(); }
    int Write(const std::uint8_t* data, int n) override { return inner_->Write(data, n); }
    int Read(std::uint8_t* data, int n) override { return inner_->Read(data, n); }
    int InputQueue() override { return inner_->InputQueue(); }
    std::uint32_t TakeErrors(int* queued) override { return inner_->TakeErrors(queued); }
    int TakeErrorsAndRead(std::uint8_t* data, int n, std::uint32_t stopOn, std::uint32_t& errors) override {
        return inner_->TakeErrorsAndRead(data, n, stopOn, errors);
    }
    void Purge() override {
        ++Purges;
        inner_->Purge();
    }
    bool Gone() override {
        ++Full_Looks;
        return inner_->Gone();
    }
    bool KnownGone() override { return inner_->KnownGone(); }
    void SetRTS(bool on) override { inner_->SetRTS(on); }
    void SetDTR(bool on) override { inner_->SetDTR(on); }
    bool CTS() override { return inner_->CTS(); }
    bool DSR() override { return inner_->DSR(); }
    bool RI() override { return inner_->RI(); }
    std::uint32_t ModemStatus() override { return inner_->ModemStatus(); }
    bool WaitForInput(int timeoutMs) override { return inner_->WaitForInput(timeoutMs); }
    bool WaitForOutputRoom(int timeoutMs) override { return inner_->WaitForOutputRoom(timeoutMs); }
    bool WaitForModemChange(std::uint32_t seen, int timeoutMs) override {
        return inner_->WaitForModemChange(seen, timeoutMs);
    }

  private:
    std::unique_ptr<plat::SerialPort> inner_;
};

// Puts a counting port in front of slot ms's port.
Counting_Port& Count_Port_Calls(int ms) {
    auto counting = std::make_unique<Counting_Port>(std::move(RAD.hComPort[static_cast<std::size_t>(ms)]));
    Counting_Port& port = *counting;
    RAD.hComPort[static_cast<std::size_t>(ms)] = std::move(counting);
    return port;
}

// A reply of several blocks, the same at every request.
void Ask_For_Several_Blocks(sim::RadiometerSim& s) {
    s.Inst().UseClock(std::make_shared<sim::ManualClock>());  // the record carries the clock
    s.Inst().Config.Customer = std::string(40, 'x');
}

// With stray bytes after everything the instrument sends (more than a read takes along), the
// host still gets the reply whole and at the first attempt: the stray bytes are discarded before
// its next byte goes out, never taken for the next block or answer.
void Expect_Stray_Bytes_Discarded(sim::RadiometerSim& s) {
    Ask_For_Several_Blocks(s);
    s.WithFaults([](sim::Faults& f) { f.StrayBytesAfterSends = 1000; });
    const int errors = RAD.ComErrCount, checks = RAD.ComCSErrCount, timeOuts = RAD.ComTOutCount;
    s.Log().Clear();
    const Exchange e = Transfer(0, Letters("B2"), true);
    s.WithFaults([](sim::Faults& f) { f.StrayBytesAfterSends = 0; });
    ASSERT_TRUE(e.sent) << s.Log().Dump();
    ASSERT_TRUE(e.received) << s.Log().Dump();
    EXPECT_EQ(e.reply, s.Inst().ConfigurationRecord());
    EXPECT_EQ(s.Log().NotesStartingWith("answer"), std::vector<std::string>{"answer 2"});
    linktest::PumpUntil([&] {
        const auto a = s.Log().NotesStartingWith("host answer");
        return !a.empty() && a.back() == "host answer 2";
    });
    std::vector<std::string> answers = s.Log().NotesStartingWith("host answer");
    ASSERT_GT(answers.size(), 2u);
    answers.pop_back();
    EXPECT_EQ(answers, std::vector<std::string>(answers.size(), "host answer 14"));
    EXPECT_EQ(RAD.ComErrCount - errors, 0);
    EXPECT_EQ(RAD.ComCSErrCount - checks, 0);
    EXPECT_EQ(RAD.ComTOutCount - timeOuts, 0);
}

TEST(FrameCodec, CheckBytesCoverLengthAndPayload) {
    EXPECT_EQ(Hex(sim::BuildFrame(Letters("HD"))), "02 00 48 44 8E DC");
    EXPECT_EQ(Hex(sim::BuildFrame(FromHex("49 35 01 00"))), "04 00 49 35 01 00 83 DD");
}

TEST(FrameTimeBase, TimeOutCountsAcrossMidnight) {
    // Started 1 s before midnight with a 5 s time-out.
    EXPECT_FALSE(Radiometer::Time_Out_At(3000, 86399000, 5000));
    EXPECT_TRUE(Radiometer::Time_Out_At(4001, 86399000, 5000));
    EXPECT_FALSE(Radiometer::Time_Out_At(1000, 0, 1000));
    EXPECT_TRUE(Radiometer::Time_Out_At(1001, 0, 1000));
}

class TwoWire : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
    }
};

TEST_F(TwoWire, FullExchangeOnTheWire) {
    const int bytesBefore = RAD.ComByteCount;
    const Exchange e = Transfer(0, Letters("HD"), true);
    ASSERT_TRUE(e.sent);
    ASSERT_TRUE(e.received);
    // Host: block count 6, one block of the 6 frame bytes with the copy of the length, the
    // receive request, then 14 for the reply's first block and 2 for its last.
    EXPECT_EQ(Hex(sim->Log().HostBytes()), "06 02 00 48 44 8E DC 02 00 2B 0E 02") << sim->Log().Dump();
    // Instrument: the echo of the block count, 2 for the frame, then the 21-byte reply frame in
    // a first block of 16 (14 frame bytes and the length copy) and a last block of 7.
    const Bytes reply = sim::BuildFrame(e.reply);
    Bytes expected(reply.begin(), reply.begin() + 14);
    expected.insert(expected.begin(), {0x06, 0x02});
    expected.insert(expected.end(), {0x11, 0x00});
    expected.insert(expected.end(), reply.begin() + 14, reply.end());
    EXPECT_EQ(Hex(sim->Log().DeviceBytes()), Hex(expected));
    EXPECT_EQ(Hex(e.reply), "29 E8 03 00 00 30 F8 FF FF 1E 00 00 00 D8 FF FF FF");
    EXPECT_EQ(RAD.ComByteCount - bytesBefore, 12 + 2 + 16 + 7);
}

TEST_F(TwoWire, BlockSizesFollowTheFrameLength) {
    const struct {
        int payload;
        std::vector<std::string> answers;  // the instrument's answers to the blocks
    } cases[] = {
        {10, {"answer 2"}},                            // F = 14: one block of 16
        {11, {"answer 16", "answer 2"}},               // F = 15: 16 + 1, the last block one check byte
        {12, {"answer 16", "answer 2"}},               // F = 16: 16 + 2, the last block both check bytes
        {26, {"answer 16", "answer 14", "answer 2"}},  // F = 30: 16 + 14 + 2
        {200, {}},
    };
    for (const auto& c : cases) {
        sim->Log().Clear();
        Bytes payload = Letters("ZZ");
        for (int i = 2; i < c.payload; ++i) payload.push_back(static_cast<std::uint8_t>(i * 7));
        ASSERT_TRUE(Transfer(0, payload, false).sent) << c.payload;
        const auto answers = sim->Log().NotesStartingWith("answer");
        if (!c.answers.empty()) {
            EXPECT_EQ(answers, c.answers) << c.payload;
        }
        EXPECT_EQ(answers.back(), "answer 2");
        EXPECT_EQ(sim->Log().HostBytes().size(), static_cast<std::size_t>(1 + c.payload + 4 + 2));
        EXPECT_EQ(sim->Inst().LastPayload(), payload);
    }
}

TEST_F(TwoWire, StrayBytesAfterWhatTheInstrumentSendsAreDiscardedBeforeTheHostsNextByte) {
    Expect_Stray_Bytes_Discarded(*sim);
}

TEST_F(TwoWire, AnExchangeWhoseBytesCameAlonePurgesOnlyBeforeItsFrameAndNeverLooksForTheDevice) {
    // Each purge and each look for the device costs calls into the system on a real port; a
    // block or answer that came alone leaves nothing to purge, and a device that answers is there.
    Ask_For_Several_Blocks(*sim);
    Counting_Port& port = Count_Port_Calls(0);
    for (int round = 0; round < 2; ++round) {
        port.Purges = port.Full_Looks = 0;
        const Exchange e = Transfer(0, Letters("B2"), true);
        ASSERT_TRUE(e.received) << sim->Log().Dump();
        EXPECT_EQ(e.reply, sim->Inst().ConfigurationRecord());
        EXPECT_EQ(port.Purges, 1) << round;
        EXPECT_EQ(port.Full_Looks, 0) << round;
    }
    // Stray bytes make every byte the host writes next wait for a purge.
    sim->WithFaults([](sim::Faults& f) { f.StrayBytesAfterSends = 1; });  // after the block count's echo
    port.Purges = 0;
    ASSERT_TRUE(Transfer(0, Letters("B2"), true).received) << sim->Log().Dump();
    EXPECT_EQ(port.Purges, 2);
}

TEST_F(TwoWire, BytesThatCameBetweenTwoFramesAreDiscardedBeforeTheNext) {
    ASSERT_TRUE(Transfer(0, Letters("HD"), true).received);
    // Unasked bytes on the line between two exchanges, one that reads as an answer among them.
    const Bytes stray = {0x02, 0x0E, 0x06, 0xA5, 0x02};
    plat::SimDeviceEnd(sim->Wire()).Write(stray.data(), static_cast<int>(stray.size()));
    ASSERT_TRUE(linktest::PumpUntil([] { return RAD.hComPort[0]->InputQueue() == 5; }));
    const Exchange e = Transfer(0, Letters("HD"), true);
    ASSERT_TRUE(e.received) << sim->Log().Dump();
    EXPECT_EQ(Hex(e.reply), "29 E8 03 00 00 30 F8 FF FF 1E 00 00 00 D8 FF FF FF");
}

TEST_F(TwoWire, LongRepliesArriveWhole) {
    sim->Inst().UseClock(std::make_shared<sim::ManualClock>());  // the record carries the clock
    sim->Inst().Config.Customer = std::string(120, 'x');
    const Exchange e = Transfer(0, Letters("B2"), true);
    ASSERT_TRUE(e.received);
    EXPECT_EQ(e.reply, sim->Inst().ConfigurationRecord());
    EXPECT_GT(e.reply.size(), 250u);
}

// The test clock, with the host's thread held up once, as a busy machine may hold it, right after
// the first news from the line.
class Held_Up_Host_Clock : public LinkClock {
  public:
    explicit Held_Up_Host_Clock(int holdMs) : holdMs_(holdMs) {}
    std::int64_t Now_ms() override { return linktest::TestClock().Now_ms(); }
    bool Wait(int ms, const std::function<bool(int)>& wait) override {
        const bool news = linktest::TestClock().Wait(ms, wait);
        if (news && !held_.exchange(true)) std::this_thread::sleep_for(std::chrono::milliseconds(holdMs_));
        return news;
    }

  private:
    int holdMs_;
    std::atomic<bool> held_{false};
};

TEST_F(TwoWire, AHostHeldUpLongerThanTheInstrumentsTimeOutStillGetsItsReply) {
    sim->Inst().UseClock(std::make_shared<sim::ManualClock>());
    sim->Inst().Config.Customer = std::string(40, 'x');  // a reply of several blocks
    ASSERT_TRUE(Transfer(0, Letters("B2"), false).sent);
    // Held up for longer than the instrument waits for a block's answer: the host had not given
    // up, so it was only slow, and the instrument goes on with the reply.
    Held_Up_Host_Clock clock(900);
    RAD.Link_Clock = &clock;
    std::uint8_t buf[FrameBufferSize];
    int length = 0;
    bool received;
    {
        plat::Lock lock(RAD.csSerial[0]);
        received = RAD.Receive_Frame(0, buf, length);
    }
    RAD.Link_Clock = &linktest::TestClock();
    ASSERT_TRUE(received) << sim->Log().Dump();
    EXPECT_EQ(Bytes(buf, buf + length), sim->Inst().ConfigurationRecord());
}

TEST_F(TwoWire, SendingFollowsEveryBlockAnswer) {
    const struct {
        std::vector<int> answers;  // scripted answers to the 16-byte first and 2-byte last block
        bool ok;
        int errors, timeouts, checksums;
        int blocksSent;
        std::size_t hostBytes;  // the block count, then every block as sent
    } cases[] = {
        {{1, -1, -1}, true, 1, 0, 0, 3, 1 + 16 + 16 + 2},  // line error: the same block again
        {{-1, 1, -1}, true, 1, 0, 0, 3, 1 + 16 + 2 + 2},   // also on the last block
        {{-1, 3, -1, -1}, true, 0, 0, 1, 4, 1 + 18 + 18},  // check bytes wrong: the frame again, no new count
        {{-1, 4}, false, 0, 0, 1, 2, 1 + 18},              // give up
        {{-1, 0}, false, 0, 1, 0, 2, 1 + 18},              // time-out answer
        {{7}, false, 0, 0, 0, 1, 1 + 16},                  // an answer that means nothing
        {{14}, false, 0, 0, 0, 1, 1 + 16},                 // a first block of 16 must be answered 16
    };
    Bytes payload = Letters("ZZ");
    payload.resize(12, 0x55);  // F = 16: blocks of 16 and 2
    for (const auto& c : cases) {
        sim->Log().Clear();
        sim->WithFaults([&](sim::Faults& f) { f.BlockAnswers = c.answers; });
        const int e0 = RAD.ComErrCount, t0 = RAD.ComTOutCount, c0 = RAD.ComCSErrCount;
        EXPECT_EQ(Transfer(0, payload, false).sent, c.ok) << sim->Log().Dump();
        EXPECT_EQ(RAD.ComErrCount - e0, c.errors);
        EXPECT_EQ(RAD.ComTOutCount - t0, c.timeouts);
        EXPECT_EQ(RAD.ComCSErrCount - c0, c.checksums);
        EXPECT_EQ(static_cast<int>(sim->Log().NotesStartingWith("answer").size()), c.blocksSent);
        EXPECT_EQ(sim->Log().HostBytes()[0], 14);
        EXPECT_EQ(sim->Log().HostBytes().size(), c.hostBytes);
        sim->WithFaults([](sim::Faults& f) { f.BlockAnswers.clear(); });
    }
}

TEST_F(TwoWire, ReceivingRepeatsWhatTheLineSpoilt) {
    const struct {
        const char* name;
        std::function<void(sim::Faults&)> fault;
        bool ok;
        std::vector<std::string> hostAnswers;
    } cases[] = {
        {"check bytes wrong twice",
         [](sim::Faults& f) { f.CorruptReplies = 2; },
         true,
         {"host answer 14", "host answer 3", "host answer 14", "host answer 3", "host answer 14",
          "host answer 2"}},
        {"wrong length copy",
         [](sim::Faults& f) { f.WrongLengthCopy = 1; },
         true,
         {"host answer 1", "host answer 14", "host answer 2"}},
        {"garbled block",
         [](sim::Faults& f) { f.GarbleReplyBlocks = 1; },
         true,
         {"host answer 14", "host answer 3", "host answer 14", "host answer 2"}},
        {"line error",
         [](sim::Faults& f) { f.HostLineErrors = 1; },
         true,
         {"host answer 1", "host answer 14", "host answer 2"}},
        {"break before the first answer", [](sim::Faults& f) { f.BreakReplies = 1; }, true, {}},
        {"truncated last block",
         [](sim::Faults& f) { f.TruncateReplies = 1; },
         false,
         {"host answer 14", "host answer 0"}},
    };
    for (const auto& c : cases) {
        sim->Log().Clear();
        sim->WithFaults(c.fault);
        const Exchange e = Transfer(0, Letters("HD"), true);
        EXPECT_EQ(e.received, c.ok) << c.name << "\n" << sim->Log().Dump();
        if (c.ok) {
            EXPECT_EQ(Hex(e.reply), "29 E8 03 00 00 30 F8 FF FF 1E 00 00 00 D8 FF FF FF") << c.name;
        }
        // The instrument notes the host's last answer once it has read it.
        const std::string last = c.ok ? "host answer 2" : c.hostAnswers.back();
        linktest::PumpUntil([&] {
            const auto a = sim->Log().NotesStartingWith("host answer");
            return !a.empty() && a.back() == last;
        });
        if (!c.hostAnswers.empty()) {
            EXPECT_EQ(sim->Log().NotesStartingWith("host answer"), c.hostAnswers) << c.name;
        }
    }
    // After the sixth failure of one reception the host answers 4 and gives up.
    sim->Log().Clear();
    sim->WithFaults([](sim::Faults& f) { f.CorruptReplies = 6; });
    EXPECT_FALSE(Transfer(0, Letters("HD"), true).received);
    linktest::PumpUntil([&] {
        const auto a = sim->Log().NotesStartingWith("host answer");
        return !a.empty() && a.back() == "host answer 4";
    });
    const auto answers = sim->Log().NotesStartingWith("host answer");
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), "host answer 4");
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "host answer 3"), 5);
}

TEST_F(TwoWire, ALengthBeyondTheBufferIsAFailedReceptionNotAnOverrun) {
    sim->WithFaults([](sim::Faults& f) { f.OversizeReplies = 1; });
    const int t0 = RAD.ComTOutCount;
    EXPECT_FALSE(Transfer(0, Letters("HD"), true).received);
    // Refused at the length field with the answer 0, not left to run into its time-out.
    EXPECT_EQ(RAD.ComTOutCount - t0, 0);
    linktest::PumpUntil([&] { return !sim->Log().NotesStartingWith("host answer").empty(); });
    EXPECT_EQ(sim->Log().NotesStartingWith("host answer"), std::vector<std::string>{"host answer 0"});
}

TEST_F(TwoWire, ASilentInstrumentTimesOutAfterFiveSeconds) {
    sim->WithFaults([](sim::Faults& f) { f.Silent = true; });
    // Also when the link's day turns during the wait.
    for (const std::int64_t startMs : {std::int64_t{1000000}, std::int64_t{86399000}}) {
        linktest::PacedClock& clock = linktest::TestClock();
        clock.Restart(startMs);
        const int t0 = RAD.ComTOutCount;
        EXPECT_FALSE(Transfer(0, Letters("HD"), true).sent);
        const std::int64_t took = clock.Now_ms() - startMs;
        EXPECT_GT(took, 5000) << startMs;
        EXPECT_LE(took, 5001) << startMs;
        EXPECT_EQ(RAD.ComTOutCount - t0, 1);
    }
}

// ---- Two wires on a pseudo-terminal, as the standalone simulator serves them: a device that
// keeps no error counts, read without first asking how much has come

class TwoWirePseudoTerminal : public linktest::LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        auto io = std::make_unique<sim::PtyIo>();
        ASSERT_TRUE(io->Ok());
        const std::string path = io->SlavePath();
        io->SetLog(&radiometer.Log());
        radiometer.Serve(std::move(io));
        RAD.hComPort[0] = plat::OpenSerialDevice(path);
        ASSERT_TRUE(RAD.hComPort[0]);
        RAD.PortOpen[0] = 1;
        RAD.Is2Wire[0] = 1;
        RAD.Connected = 1;
    }
    void TearDown() override {
        RAD.Close_Ports();
        radiometer.Stop();
        LinkTest::TearDown();
    }
    sim::RadiometerSim radiometer{3, sim::LineMode::TwoWire};
};

TEST_F(TwoWirePseudoTerminal, AReplyOfManyBlocksArrivesWholeWithOneAnswerPerBlockInOrder) {
    radiometer.Inst().UseClock(std::make_shared<sim::ManualClock>());  // the record carries the clock
    radiometer.Inst().Config.Customer = std::string(120, 'x');
    for (int round = 0; round < 3; ++round) {
        radiometer.Log().Clear();
        const Exchange e = Transfer(0, Letters("B2"), true);
        ASSERT_TRUE(e.received) << radiometer.Log().Dump();
        EXPECT_EQ(e.reply, radiometer.Inst().ConfigurationRecord());
        // Host: the block count, the command's one block with the copy of its length, the receive
        // request, then 14 for every block of the reply but its last, and 2 for that.
        const int blocks = (static_cast<int>(e.reply.size()) + 4 + 13) / 14;
        ASSERT_GT(blocks, 15);
        Bytes expected = {0x06};
        const Bytes command = sim::BuildFrame(Letters("B2"));
        expected.insert(expected.end(), command.begin(), command.end());
        expected.insert(expected.end(), {0x02, 0x00, 0x2B});
        expected.insert(expected.end(), static_cast<std::size_t>(blocks - 1), 0x0E);
        expected.push_back(0x02);
        // The last answer reaches the far end of the terminal a moment after it was written.
        linktest::PumpUntil([&] { return radiometer.Log().HostBytes().size() >= expected.size(); });
        EXPECT_EQ(Hex(radiometer.Log().HostBytes()), Hex(expected)) << round;
    }
}

TEST_F(TwoWirePseudoTerminal, StrayBytesAfterWhatTheInstrumentSendsAreDiscardedBeforeTheHostsNextByte) {
    Expect_Stray_Bytes_Discarded(radiometer);
}

TEST_F(TwoWirePseudoTerminal, APulledAdapterFailsTheNextFrameAtOnceAndLeavesThePortGone) {
    ASSERT_TRUE(Transfer(0, Letters("HD"), true).received);
    radiometer.Vanish();
    linktest::TestClock().Restart();
    const int timeOuts = RAD.ComTOutCount;
    EXPECT_FALSE(Transfer(0, Letters("HD"), true).sent);
    EXPECT_EQ(linktest::TestClock().Jumped_ms(), 0) << "a pulled adapter answers nothing more";
    EXPECT_EQ(RAD.ComTOutCount - timeOuts, 1);
    EXPECT_TRUE(RAD.Port_Gone(0));
}

class SixWire : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::SixWire);
    }
};

TEST_F(SixWire, FullExchangeWithItsHandshake) {
    const Exchange e = Transfer(0, Letters("HD"), true);
    ASSERT_TRUE(e.sent) << sim->Log().Dump();
    ASSERT_TRUE(e.received) << sim->Log().Dump();
    EXPECT_EQ(Hex(e.reply), "29 E8 03 00 00 30 F8 FF FF 1E 00 00 00 D8 FF FF FF");
    // The frame goes out byte by byte; nothing else travels from the host.
    EXPECT_EQ(Hex(sim->Log().HostBytes()), "02 00 48 44 8E DC");
    // Sending: RTS up, DTR up, RTS down, the bytes, RTS up, both down, DTR acknowledges the
    // verdict. Receiving: RTS asks, RTS down starts the bytes, RTS up accepts.
    const std::vector<std::string> edges = sim->Log().HostLineEdges();
    const std::vector<std::string> expected = {"RTS=1", "DTR=1", "RTS=0", "RTS=1", "RTS=0", "DTR=0",
                                               "DTR=1", "DTR=0", "RTS=1", "RTS=0", "RTS=1", "RTS=0"};
    EXPECT_EQ(edges, expected) << sim->Log().Dump();
    EXPECT_EQ(RAD.S6W, '#');
    EXPECT_EQ(RAD.R6W, '#');
}

TEST_F(SixWire, ARejectedFrameIsSentAgainAndABadReplyIsReceivedAgain) {
    sim->WithFaults([](sim::Faults& f) {
        f.RejectFrames = 2;
        f.CorruptReplies = 1;
    });
    const Exchange e = Transfer(0, Letters("HD"), true);
    ASSERT_TRUE(e.received) << sim->Log().Dump();
    EXPECT_EQ(sim->Log().NotesStartingWith("rejected").size(), 2u);
    EXPECT_EQ(sim->Log().NotesStartingWith("reply rejected").size(), 1u);
    EXPECT_EQ(sim->Inst().CommandLetters(), "HD");
    EXPECT_EQ(Hex(sim->Log().HostBytes()), "02 00 48 44 8E DC 02 00 48 44 8E DC 02 00 48 44 8E DC");
}

TEST_F(SixWire, NoHandshakeFailsAfterTheHandshakeTimeOut) {
    sim->WithFaults([](sim::Faults& f) { f.Silent = true; });
    EXPECT_FALSE(Transfer(0, Letters("HD"), true).sent);
    // RTS waited in vain for CTS for the twenty seconds of the handshake time-out.
    EXPECT_GT(linktest::TestClock().Jumped_ms(), 20000);
    EXPECT_LE(linktest::TestClock().Jumped_ms(), 20001);
    EXPECT_EQ(RAD.S6W, '#');
    EXPECT_EQ(sim->Log().HostBytes().size(), 0u);
    EXPECT_EQ(sim->Log().HostLineEdges(), (std::vector<std::string>{"RTS=1", "RTS=0"}));
}

// ---- A device that vanishes

class VanishedDevice : public OpenLink {};

TEST_F(VanishedDevice, AFrameFailsAtOnceInEitherLineModeAndThePortSaysItIsGone) {
    for (sim::LineMode mode : {sim::LineMode::TwoWire, sim::LineMode::SixWire}) {
        SCOPED_TRACE(mode == sim::LineMode::TwoWire ? "two-wire" : "six-wire");
        Attach(0, mode);
        ASSERT_TRUE(Transfer(0, Letters("HD"), true).received);
        EXPECT_FALSE(RAD.Port_Gone(0));
        sim->Vanish();
        linktest::TestClock().Restart();
        EXPECT_FALSE(Transfer(0, Letters("HD"), true).sent);
        EXPECT_FALSE(Transfer(0, Letters("HD"), true).received);
        // No time-out was waited for: a vanished device answers nothing more.
        EXPECT_EQ(linktest::TestClock().Jumped_ms(), 0);
        EXPECT_TRUE(RAD.Port_Gone(0));
        linktest::ResetLink();
    }
}

}  // namespace
