#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/ModemLineWaiter.h"
#include "platform/SerialPort.h"
#include "platform/Sync.h"
#include "sim/PtyIo.h"
#include "support/TempDir.h"

namespace {

using plat::SimCable;
using plat::SimLine;

struct SimPort {
    explicit SimPort(SimCable cable, int number = 7)
        : wire(plat::MakeSimWire(cable)), device(wire), n(number) {
        plat::RegisterSimPort(n, wire);
        host = plat::OpenComPort(n);
    }
    ~SimPort() {
        host.reset();
        plat::UnregisterSimPort(n);
    }
    std::shared_ptr<plat::SimWire> wire;
    plat::SimDeviceEnd device;
    int n;
    std::unique_ptr<plat::SerialPort> host;
};

TEST(SimulatedLine, TheCableDecidesWhichModemLinesReachTheHost) {
    const struct {
        SimCable cable;
        bool ctsFollowsDtr, dsrFollowsDtr, deviceDrivesCtsAndRi;
    } cases[] = {
        {SimCable::None, false, false, false},
        {SimCable::TwoWire, true, true, false},
        {SimCable::SixWire, false, true, true},
    };
    for (const auto& c : cases) {
        SimPort p(c.cable);
        ASSERT_TRUE(p.host);
        p.host->SetDTR(true);
        EXPECT_EQ(p.host->CTS(), c.ctsFollowsDtr);
        EXPECT_EQ(p.host->DSR(), c.dsrFollowsDtr);
        p.host->SetDTR(false);
        EXPECT_FALSE(p.host->CTS());
        EXPECT_FALSE(p.host->DSR());
        p.device.SetLine(SimLine::CTS, true);
        p.device.SetLine(SimLine::RI, true);
        EXPECT_EQ(p.host->CTS(), c.deviceDrivesCtsAndRi);
        EXPECT_EQ(p.host->RI(), c.deviceDrivesCtsAndRi);
    }
}

TEST(SimulatedLine, DeviceSeesHostBytesAndLineEdgesInTheirOrder) {
    SimPort p(SimCable::SixWire);
    const std::uint8_t a = 0x41, b = 0x42;
    p.host->Write(&a, 1);
    p.host->SetRTS(true);
    p.host->SetRTS(true);  // no edge: not reported again
    p.host->Write(&b, 1);
    p.host->SetRTS(false);
    std::vector<std::string> seen;
    plat::SimHostEvent e;
    while (p.device.Next(e, 10))
        seen.push_back(e.kind == plat::SimHostEvent::Data ? std::string(1, static_cast<char>(e.bytes[0]))
                                                          : std::string("RTS=") + (e.on ? "1" : "0"));
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "RTS=1", "B", "RTS=0"}));

    const std::uint8_t reply[3] = {1, 2, 3};
    p.device.Write(reply, 3);
    EXPECT_EQ(p.host->InputQueue(), 3);
    std::uint8_t got[8] = {};
    EXPECT_EQ(p.host->Read(got, 2), 2);
    EXPECT_EQ(got[1], 2);
    p.host->Purge();
    EXPECT_EQ(p.host->InputQueue(), 0);
    EXPECT_EQ(p.host->Read(got, 8), 0);
}

TEST(SimulatedLine, APortIsNotSharedAndAbsentOnceUnregistered) {
    auto wire = plat::MakeSimWire(SimCable::TwoWire);
    plat::RegisterSimPort(9, wire);
    auto first = plat::OpenComPort(9);
    ASSERT_TRUE(first);
    EXPECT_FALSE(plat::OpenComPort(9));
    first.reset();
    EXPECT_TRUE(plat::OpenComPort(9));
    plat::UnregisterSimPort(9);
    EXPECT_FALSE(plat::OpenComPort(9));
}

TEST(SimulatedLine, DifferentBaudRatesGarbleBytesAndFlagAFramingError) {
    SimPort p(SimCable::SixWire);
    p.host->Configure({115200, false});
    p.device.SetBaudRate(9600);
    const std::uint8_t x = 0x33;
    p.device.Write(&x, 1);
    std::uint8_t got = 0;
    p.host->Read(&got, 1);
    EXPECT_NE(got, x);
    EXPECT_EQ(p.host->TakeErrors() & plat::comerr::Frame, plat::comerr::Frame);
    EXPECT_EQ(p.host->TakeErrors(), 0u);  // taking clears them

    p.device.SetBaudRate(115200);
    p.device.Write(&x, 1);
    p.host->Read(&got, 1);
    EXPECT_EQ(got, x);
}

TEST(SimulatedLine, TheHostsWaitsEndWithWhatTheDeviceSends) {
    SimPort p(SimCable::SixWire);
    EXPECT_FALSE(p.host->WaitForInput(0));
    EXPECT_FALSE(p.host->WaitForModemChange(p.host->ModemStatus(), 0));
    EXPECT_TRUE(p.host->WaitForOutputRoom(0));
    // The device answers the host's RTS with CTS and a byte.
    std::thread device([&p] {
        plat::SimHostEvent e;
        while (p.device.Next(e, 5000))
            if (e.kind == plat::SimHostEvent::Line && e.on) break;
        p.device.SetLine(SimLine::CTS, true);
        const std::uint8_t x = 0x5A;
        p.device.Write(&x, 1);
    });
    const std::uint32_t before = p.host->ModemStatus();
    p.host->SetRTS(true);
    EXPECT_TRUE(p.host->WaitForModemChange(before, 5000));
    EXPECT_EQ(p.host->ModemStatus() & plat::modem::CTS, plat::modem::CTS);
    EXPECT_TRUE(p.host->WaitForInput(5000));
    device.join();
    EXPECT_EQ(p.host->InputQueue(), 1);
    // An error flag alone ends an input wait too.
    p.host->Purge();
    p.device.InjectHostErrors(plat::comerr::Break);
    EXPECT_TRUE(p.host->WaitForInput(0));
    // With nothing to come a wait lasts its time.
    p.host->TakeErrors();
    const std::uint64_t start = plat::TickCount();
    EXPECT_FALSE(p.host->WaitForInput(30));
    EXPECT_GE(plat::TickCount() - start, 30u);
}

TEST(SimulatedLine, NoCableDropsBytesBothWays) {
    SimPort p(SimCable::None);
    const std::uint8_t x = 1;
    EXPECT_EQ(p.host->Write(&x, 1), 1);
    plat::SimHostEvent e;
    EXPECT_FALSE(p.device.Next(e, 5));
    p.device.Write(&x, 1);
    EXPECT_EQ(p.host->InputQueue(), 0);
}

TEST(ComPortMap, EnvironmentComesBeforeTheMapFile) {
    {
        std::ofstream map("ComPorts.map");
        map << "# serial adapters\nCOM1 = /dev/ttyUSB0\ncom2=/dev/ttyUSB1  # second\n";
    }
    ::unsetenv("ORLENTA_COMPORTS");
    EXPECT_EQ(plat::ComPortDevicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(plat::ComPortDevicePath(2), "/dev/ttyUSB1");
    EXPECT_EQ(plat::ComPortDevicePath(3), "");
    ::setenv("ORLENTA_COMPORTS", "COM2=/dev/pts/9;COM4=/dev/ttyS3", 1);
    EXPECT_EQ(plat::ComPortDevicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(plat::ComPortDevicePath(2), "/dev/pts/9");
    EXPECT_EQ(plat::ComPortDevicePath(4), "/dev/ttyS3");
    ::unsetenv("ORLENTA_COMPORTS");
    std::remove("ComPorts.map");
    EXPECT_FALSE(plat::OpenComPort(1));  // nothing mapped, nothing simulated: absent
}

TEST(TermiosPort, PseudoTerminalCarriesBytesAndActsAsATwoWireAdapter) {
    sim::PtyIo pty;
    ASSERT_TRUE(pty.Ok());
    ::setenv("ORLENTA_COMPORTS", ("COM3=" + pty.SlavePath()).c_str(), 1);
    auto port = plat::OpenComPort(3);
    ::unsetenv("ORLENTA_COMPORTS");
    ASSERT_TRUE(port);
    EXPECT_FALSE(plat::OpenSerialDevice(pty.SlavePath())) << "a second opener must be refused";
    port->Configure({115200, true});

    const std::uint8_t out[4] = {0x02, 0x00, 0x48, 0x44};
    EXPECT_EQ(port->Write(out, 4), 4);
    plat::SimHostEvent e;
    sim::Bytes got;
    while (got.size() < 4 && pty.Next(e, 500)) got.insert(got.end(), e.bytes.begin(), e.bytes.end());
    EXPECT_EQ(got, sim::Bytes(out, out + 4));

    EXPECT_FALSE(port->WaitForInput(0));
    const std::uint8_t back[2] = {0x8E, 0xDC};
    pty.Write(back, 2);
    std::uint8_t in[2] = {};
    int read = 0;
    while (read < 2 && port->WaitForInput(5000)) read += port->Read(in + read, 2 - read);
    EXPECT_EQ(read, 2);
    EXPECT_EQ(in[1], 0xDC);

    // No modem-control lines on a pseudo-terminal: CTS and DSR follow DTR, RI stays off.
    port->SetDTR(true);
    EXPECT_TRUE(port->CTS());
    EXPECT_TRUE(port->DSR());
    port->SetDTR(false);
    EXPECT_FALSE(port->CTS());
    EXPECT_FALSE(port->RI());

    // A wait on the lines ends without a change after its time, and at once when DTR moves them
    // from another thread.
    const std::uint32_t low = port->ModemStatus();
    EXPECT_FALSE(port->WaitForModemChange(low, 20));
    std::thread raise([&port] {
        plat::Sleep(20);
        port->SetDTR(true);
    });
    EXPECT_TRUE(port->WaitForModemChange(low, 60000));
    raise.join();
    EXPECT_TRUE(port->CTS());
}

// A driver without line-change reports (a pseudo-terminal has none) must not leave a six-wire
// wait asleep for its whole time-out: the waiter says so at once, and its thread ends at close.
TEST(ModemLineWaiter, ADriverThatRefusesTheLineWaitIsLeftToPollingAndClosesAtOnce) {
    sim::PtyIo pty;
    ASSERT_TRUE(pty.Ok());
    const int fd = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    {
        plat::ModemLineWaiter waiter(fd);
        EXPECT_FALSE(waiter.WaitBeyond(waiter.Changes(), 600000));
        EXPECT_FALSE(waiter.Usable());
    }
    ::close(fd);
}

TEST(SerialPorts, ABaudRateTheLayerDoesNotListIsRefusedAndLeavesThePortAsItWas) {
    sim::PtyIo pty;
    ASSERT_TRUE(pty.Ok());
    SimPort simulated(SimCable::TwoWire);
    std::unique_ptr<plat::SerialPort> device = plat::OpenSerialDevice(pty.SlavePath());
    ASSERT_TRUE(device);
    for (plat::SerialPort* port : {simulated.host.get(), device.get()}) {
        ASSERT_TRUE(port->Configure({57600, false}));
        for (int baud : {14400, 56000, 128000, 0, -9600}) {
            EXPECT_FALSE(port->Configure({baud, true})) << baud;
            EXPECT_EQ(port->Settings().BaudRate, 57600) << baud;
            EXPECT_FALSE(port->Settings().AbortOnError) << baud;
        }
        EXPECT_TRUE(port->Configure({9600, true}));
        EXPECT_EQ(port->Settings().BaudRate, 9600);
    }
    EXPECT_EQ(plat::SimDeviceEnd(simulated.wire).HostBaudRate(), 9600);
}

// ---- What a purge keeps, and a device that vanishes

// Everything the device end of a line has received so far (waiting up to a second for a byte).
sim::Bytes Received(sim::PtyIo& pty) {
    sim::Bytes got;
    plat::SimHostEvent e;
    while (pty.Next(e, got.empty() ? 1000 : 0)) got.insert(got.end(), e.bytes.begin(), e.bytes.end());
    return got;
}
sim::Bytes Received(plat::SimDeviceEnd& device) {
    sim::Bytes got;
    plat::SimHostEvent e;
    while (device.Next(e, got.empty() ? 1000 : 0))
        if (e.kind == plat::SimHostEvent::Data) got.insert(got.end(), e.bytes.begin(), e.bytes.end());
    return got;
}

TEST(SerialPorts, APurgeLetsTheLastByteWrittenLeaveAndDiscardsOnlyWhatCameIn) {
    // A pseudo-terminal hands a written byte to its far end a moment later: a purge of both
    // queues throws it away when it comes first, now and then. Many rounds make that certain.
    sim::PtyIo pty;
    ASSERT_TRUE(pty.Ok());
    std::unique_ptr<plat::SerialPort> device = plat::OpenSerialDevice(pty.SlavePath());
    ASSERT_TRUE(device);
    SimPort simulated(SimCable::TwoWire);
    const struct {
        plat::SerialPort* port;
        int rounds;
        std::function<void(const std::uint8_t*, int)> deviceWrites;
        std::function<sim::Bytes()> deviceReceived;
    } cases[] = {
        {device.get(), 3000, [&pty](const std::uint8_t* d, int n) { pty.Write(d, n); },
         [&pty] { return Received(pty); }},
        {simulated.host.get(), 1,
         [&simulated](const std::uint8_t* d, int n) { simulated.device.Write(d, n); },
         [&simulated] { return Received(simulated.device); }},
    };
    for (const auto& c : cases) {
        const std::uint8_t incoming[3] = {7, 8, 9};
        c.deviceWrites(incoming, 3);
        ASSERT_TRUE(c.port->WaitForInput(5000));
        int arrived = 0;
        for (int round = 0; round < c.rounds; ++round) {
            const std::uint8_t answer = static_cast<std::uint8_t>(round);
            ASSERT_EQ(c.port->Write(&answer, 1), 1);
            c.port->Purge();
            if (c.deviceReceived() == sim::Bytes{answer}) ++arrived;
        }
        EXPECT_EQ(arrived, c.rounds);
        EXPECT_EQ(c.port->InputQueue(), 0);
        std::uint8_t got[4];
        EXPECT_EQ(c.port->Read(got, 4), 0);
    }
}

TEST(TermiosPort, APurgeLongAfterTheLastWriteStillDiscardsWhatCameInAndKeepsWhatFollows) {
    // Long after the last write the purge has no output to let leave: it must still throw away
    // the input that came in meanwhile, and only that.
    sim::PtyIo pty;
    ASSERT_TRUE(pty.Ok());
    std::unique_ptr<plat::SerialPort> port = plat::OpenSerialDevice(pty.SlavePath());
    ASSERT_TRUE(port);
    for (const bool wroteBefore : {false, true}) {
        SCOPED_TRACE(wroteBefore);
        if (wroteBefore) {
            const std::uint8_t request = 0x2B;
            ASSERT_EQ(port->Write(&request, 1), 1);
            EXPECT_EQ(Received(pty), sim::Bytes{0x2B});
            plat::Sleep(120);  // well beyond the time the line and an adapter hold a byte
        }
        const std::uint8_t stale[3] = {1, 2, 3};
        pty.Write(stale, 3);
        ASSERT_TRUE(port->WaitForInput(5000));
        port->Purge();
        EXPECT_EQ(port->InputQueue(), 0);
        const std::uint8_t fresh = 0x44;
        pty.Write(&fresh, 1);
        ASSERT_TRUE(port->WaitForInput(5000));
        std::uint8_t got[4] = {};
        EXPECT_EQ(port->Read(got, 4), 1);
        EXPECT_EQ(got[0], 0x44);
    }
}

TEST(TermiosPort, AFarEndThatClosesLeavesThePortGoneAndItsWaitsShort) {
    auto pty = std::make_unique<sim::PtyIo>();
    ASSERT_TRUE(pty->Ok());
    std::unique_ptr<plat::SerialPort> port = plat::OpenSerialDevice(pty->SlavePath());
    ASSERT_TRUE(port);
    EXPECT_FALSE(port->Gone());
    EXPECT_FALSE(port->WaitForInput(0));
    pty.reset();  // the adapter is pulled out
    // The wait notices the hang-up at once instead of lasting its minute.
    const std::uint64_t start = plat::TickCount();
    EXPECT_FALSE(port->WaitForInput(60000));
    EXPECT_LT(plat::TickCount() - start, 30000u);
    EXPECT_TRUE(port->Gone());
    const std::uint8_t x = 1;
    EXPECT_EQ(port->Write(&x, 1), -1);
    EXPECT_FALSE(port->WaitForOutputRoom(60000));
}

// Taking the error flags and reading in one call: on both kinds of port it reads what has
// arrived, at most the count asked for and in order, leaves the rest for the next call, and reads
// nothing when nothing came; a hung-up far end reads nothing and leaves the port gone. The
// simulated port also stops the read at an error flag the caller names, so that the byte that
// came with it is not taken as data.
TEST(SerialPorts, TakingErrorsAndReadingInOneCallReadsWhatArrivedInOrder) {
    auto pty = std::make_unique<sim::PtyIo>();
    ASSERT_TRUE(pty->Ok());
    std::unique_ptr<plat::SerialPort> device = plat::OpenSerialDevice(pty->SlavePath());
    ASSERT_TRUE(device);
    SimPort simulated(SimCable::TwoWire);
    const struct {
        plat::SerialPort* port;
        std::function<void(const std::uint8_t*, int)> deviceWrites;
    } cases[] = {
        {device.get(), [&pty](const std::uint8_t* d, int n) { pty->Write(d, n); }},
        {simulated.host.get(), [&simulated](const std::uint8_t* d, int n) { simulated.device.Write(d, n); }},
    };
    for (const auto& c : cases) {
        std::uint8_t got[8] = {};
        std::uint32_t errors = 0xFF;
        EXPECT_EQ(c.port->TakeErrorsAndRead(got, 8, plat::comerr::Frame, errors), 0);
        EXPECT_EQ(errors, 0u);
        const std::uint8_t incoming[5] = {1, 2, 3, 4, 5};
        c.deviceWrites(incoming, 5);
        int read = 0;
        while (read < 3 && c.port->WaitForInput(5000))
            read += c.port->TakeErrorsAndRead(got + read, 3 - read, plat::comerr::Frame, errors);
        ASSERT_EQ(read, 3);
        while (read < 5 && c.port->WaitForInput(5000))
            read += c.port->TakeErrorsAndRead(got + read, 8 - read, plat::comerr::Frame, errors);
        EXPECT_EQ(sim::Bytes(got, got + read), sim::Bytes(incoming, incoming + 5));
        EXPECT_EQ(c.port->InputQueue(), 0);
    }

    const std::uint8_t spoilt = 0x55;
    simulated.device.Write(&spoilt, 1, plat::comerr::Frame);
    std::uint8_t b = 0;
    std::uint32_t errors = 0;
    EXPECT_EQ(simulated.host->TakeErrorsAndRead(&b, 1, plat::comerr::Frame, errors), 0);
    EXPECT_EQ(errors, plat::comerr::Frame);
    EXPECT_EQ(simulated.host->InputQueue(), 1) << "the byte waits for whoever handles the error";

    pty.reset();  // the adapter is pulled out
    EXPECT_FALSE(device->WaitForInput(60000));
    EXPECT_EQ(device->TakeErrorsAndRead(&b, 1, plat::comerr::Frame, errors), 0);
    EXPECT_TRUE(device->Gone());
}

// A port opened through a link to one pseudo-terminal, whose link can then be pointed at another.
struct Linked_Port {
    explicit Linked_Port(const std::string& name) : link(testsupport::FreshDir(name) + "radiometer") {}
    std::string link;
    sim::PtyIo first, second;
    std::unique_ptr<plat::SerialPort> port;

    // Opens the port through the link to the first terminal.
    void Open() {
        ASSERT_TRUE(first.Ok() && second.Ok());
        ASSERT_EQ(::symlink(first.SlavePath().c_str(), link.c_str()), 0);
        port = plat::OpenSerialDevice(link);
        ASSERT_TRUE(port);
        EXPECT_FALSE(port->Gone());
    }
    // A new pseudo-terminal behind the same link: the open descriptor never reaches it.
    void Point_At_Second() {
        ASSERT_EQ(::unlink(link.c_str()), 0);
        ASSERT_EQ(::symlink(second.SlavePath().c_str(), link.c_str()), 0);
    }
};

TEST(TermiosPort, ALinkThatNamesAnotherDeviceOrNoneLeavesThePortGone) {
    Linked_Port l("serial-link");
    ASSERT_NO_FATAL_FAILURE(l.Open());
    ASSERT_NO_FATAL_FAILURE(l.Point_At_Second());
    const std::string& link = l.link;
    std::unique_ptr<plat::SerialPort>& port = l.port;
    EXPECT_TRUE(port->Gone());
    EXPECT_TRUE(plat::OpenSerialDevice(link)) << "the device behind the link now is free to open";

    port = plat::OpenSerialDevice(link);
    ASSERT_EQ(::unlink(link.c_str()), 0);  // nothing by that name any more
    EXPECT_TRUE(port->Gone());
}

TEST(TermiosPort, ADeviceThatFallsSilentAfterSendingHasItsChangedLinkSeenAtTheNextLookUp) {
    // While the device sends block after block the path is not looked up before each wait; the
    // look-up that follows the last bytes must still find the link changed.
    Linked_Port l("serial-link-heard");
    ASSERT_NO_FATAL_FAILURE(l.Open());
    ASSERT_NO_FATAL_FAILURE(l.Point_At_Second());
    std::unique_ptr<plat::SerialPort>& port = l.port;
    const std::uint8_t block[3] = {1, 2, 3};
    l.first.Write(block, 3);
    std::uint8_t got[3];
    int n = 0;
    while (n < 3 && port->WaitForInput(5000)) n += port->Read(got + n, 3 - n);
    ASSERT_EQ(n, 3);
    port->Gone();  // may still count the device as present: it has just sent
    EXPECT_TRUE(port->Gone());
}

TEST(TermiosPort, AWaitOnADeviceReplacedBehindItsLinkEndsSoonAndLeavesThePortGone) {
    // The old device stays open and silent, so nothing on the descriptor tells: the wait itself
    // looks at the link once the device has been silent for a moment, instead of lasting its
    // minute.
    Linked_Port l("serial-link-wait");
    ASSERT_NO_FATAL_FAILURE(l.Open());
    ASSERT_NO_FATAL_FAILURE(l.Point_At_Second());
    std::unique_ptr<plat::SerialPort>& port = l.port;
    EXPECT_FALSE(port->KnownGone()) << "only the calls on the descriptor count, and none failed";
    const std::uint64_t start = plat::TickCount();
    EXPECT_FALSE(port->WaitForInput(60000));
    EXPECT_LT(plat::TickCount() - start, 30000u);
    EXPECT_TRUE(port->KnownGone());
    EXPECT_FALSE(port->WaitForOutputRoom(60000)) << "its waits end at once from now on";
}

TEST(SimulatedLine, AVanishedDeviceIsAbsentUntilItReturnsAndItsOldPortStaysGone) {
    SimPort p(SimCable::SixWire);
    ASSERT_TRUE(p.host);
    p.host->SetRTS(true);
    const std::uint8_t x = 0x11;
    p.device.Write(&x, 1);
    std::uint32_t before = p.host->ModemStatus();
    // A wait under way ends when the device vanishes.
    std::thread pull([&p] {
        plat::SimHostEvent e;
        p.device.Next(e, 5000);  // the host's RTS edge
        p.device.Vanish();
    });
    p.host->Purge();
    EXPECT_FALSE(p.host->WaitForInput(60000));
    pull.join();
    EXPECT_TRUE(p.host->Gone());
    EXPECT_EQ(p.host->Write(&x, 1), -1);
    EXPECT_EQ(p.host->InputQueue(), 0);
    EXPECT_FALSE(p.host->WaitForModemChange(before, 60000));
    EXPECT_FALSE(plat::OpenComPort(p.n)) << "nothing to open while the device is away";
    p.device.Write(&x, 1);  // reaches nobody

    p.device.Return();
    auto fresh = plat::OpenComPort(p.n);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->Gone());
    EXPECT_TRUE(p.host->Gone());
    EXPECT_EQ(fresh->InputQueue(), 0);
    // The old port's last acts touch nothing of the new one.
    p.host->SetDTR(true);
    p.host.reset();
    EXPECT_FALSE(p.device.HostLine(SimLine::DTR));
    EXPECT_FALSE(plat::OpenComPort(p.n)) << "the returned device is open, and not shared";
    fresh->SetRTS(true);
    EXPECT_TRUE(p.device.HostLine(SimLine::RTS));
    EXPECT_EQ(fresh->Write(&x, 1), 1);
    EXPECT_EQ(Received(p.device), sim::Bytes{0x11});
}

}  // namespace
