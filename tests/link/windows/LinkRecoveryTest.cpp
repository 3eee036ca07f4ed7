// A serial device that vanishes during a measurement (an adapter pulled out; a pseudo-terminal
// closed and made anew behind the same link) and returns: the link notices it, says so, opens
// the port again by its path at the error window's pace and joins the measurement the radiometer
// kept running, with its samples arriving again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "link/LinkTestSupport.h"
#include "link/windows/TCommunicationError.h"
#include "platform/Thread.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "sim/PtyIo.h"
#include "support/TempDir.h"

namespace {

using linktest::PumpUntil;
using linktest::WaitForLinkThreads;

// How the device of COM1 is there, vanishes and comes back.
struct Device {
    const char* name;
    std::function<void(sim::RadiometerSim&)> attach, vanish, comeBack;
};

// The simulated line of this process.
Device In_Process_Line() {
    return {"simulated line", [](sim::RadiometerSim& r) { r.AttachPort(1); },
            [](sim::RadiometerSim& r) { r.Vanish(); }, [](sim::RadiometerSim& r) { r.Return(); }};
}

// A pseudo-terminal behind a link that COM1 is mapped to, as the standalone simulator serves
// it: it returns as a new pseudo-terminal behind the same link.
Device Pseudo_Terminal() {
    auto serve = [](sim::RadiometerSim& r) {
        const std::string link = testsupport::ProgramDir() + "radiometer-link";
        auto io = std::make_unique<sim::PtyIo>();
        ASSERT_TRUE(io->Ok());
        const std::string path = io->SlavePath();
        io->SetLog(&r.Log());
        r.Serve(std::move(io));
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
        ::setenv("ORLENTA_COMPORTS", ("COM1=" + link).c_str(), 1);
    };
    return {"pseudo-terminal", serve, [](sim::RadiometerSim& r) { r.Vanish(); }, serve};
}

class LinkRecovery : public linktest::LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        Form1->LocTimeDate.SetEnabled(false);
        if (!RAD.GetDataPackage[0]) Form1->Start_Master_Threads();
        RAD.Sample_Time = {0, 0};
    }
    void TearDown() override {
        Form1->MeasurementTimer.SetEnabled(false);
        PumpUntil([] { return RAD.Package_Busy[0] == 0; });
        if (radiometer) radiometer->Stop();
        LinkTest::TearDown();
        ::unsetenv("ORLENTA_COMPORTS");
        radiometer.reset();
    }

    TCommunicationError& W() { return *CommunicationError; }
    std::string Bar(int panel) { return Form1->StatusBar1.PanelText(panel); }

    // A radiometer that measures already on COM1, connected, its samples arriving.
    void Connect_Measuring(const Device& d) {
        radiometer = std::make_unique<sim::RadiometerSim>(3, sim::LineMode::TwoWire);
        {
            sim::Instrument& inst = radiometer->Inst();
            std::lock_guard<std::recursive_mutex> lock(inst.Mutex);
            inst.OperationMode = 1;
            inst.Meas.FastSamples = true;
        }
        d.attach(*radiometer);
        Form1->AutoConnect = 1;
        RAD.Start_Establish_COMs();
        ASSERT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
        ASSERT_EQ(RAD.Connected, 1) << radiometer->Log().Dump();
        ASSERT_EQ(Form1->ResumeCount, 1);
        ASSERT_TRUE(PumpUntil([] { return RAD.Sample_Time[0] != 0; }));
    }
    // The device vanishes; the next exchange fails and the error window takes the port.
    void Pull(const Device& d) {
        d.vanish(*radiometer);
        ASSERT_TRUE(PumpUntil([this] { return W().Visible() && RAD.Port_Lost[0] != 0; }));
    }
    // Runs the error window's countdown out until the lost port is open again.
    bool Reopen() {
        for (int tick = 0; tick < 3 && RAD.Port_Lost[0]; ++tick) W().Timer1Timer();
        return RAD.Port_Lost[0] == 0;
    }
    bool Joined(int resumes) {
        return PumpUntil([resumes] {
            return !CommunicationError->Visible() && RAD.Connected == 1 && Form1->ResumeCount == resumes;
        });
    }

    std::unique_ptr<sim::RadiometerSim> radiometer;
};

TEST_F(LinkRecovery, AVanishedDeviceIsReopenedByItsPathAndTheRunningMeasurementJoined) {
    for (const Device& d : {In_Process_Line(), Pseudo_Terminal()}) {
        SCOPED_TRACE(d.name);
        Connect_Measuring(d);
        Pull(d);
        // The port is closed, the link down, and both windows say why.
        EXPECT_FALSE(RAD.hComPort[0]);
        EXPECT_EQ(RAD.Connected, 0);
        EXPECT_EQ(W().Label2.Caption(), "COM1 is gone! Reopening the port in ");
        EXPECT_EQ(Bar(0), "Message: Radiometer connection failed!");
        EXPECT_EQ(Bar(1), "Mode: DISCONNECTED");
        const std::int32_t lastBefore = RAD.Sample_Time[0];

        // While the device is away each run of the countdown tries the port again.
        EXPECT_FALSE(Reopen());
        EXPECT_TRUE(W().Visible());
        EXPECT_GT(RAD.Com_Error_Countdown, 0);
        EXPECT_EQ(Bar(1), "Mode: DISCONNECTED");

        d.comeBack(*radiometer);
        ASSERT_TRUE(Reopen());
        ASSERT_TRUE(Joined(2)) << radiometer->Log().Dump();
        EXPECT_TRUE(RAD.hComPort[0]);
        EXPECT_EQ(radiometer->Inst().Received("B2").size(), 2u);
        // One radiometer: both panels carry the single radiometer's prefixes.
        EXPECT_EQ(Bar(0), "Message: Radiometer connected");
        EXPECT_EQ(Bar(1), "Mode: MEASUREMENT RUNNING");
        EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
        // The samples the radiometer measured go on arriving.
        EXPECT_TRUE(PumpUntil([lastBefore] { return RAD.Sample_Time[0] > lastBefore; }));

        TearDown();
        SetUp();
    }
}

TEST_F(LinkRecovery, ARadiometerThatDoesNotAnswerOnTheReopenedPortIsTriedAgainWithoutAMessage) {
    const Device d = In_Process_Line();
    Connect_Measuring(d);
    Pull(d);
    OKMess->Close();
    radiometer->WithFaults([](sim::Faults& f) { f.Silent = true; });
    d.comeBack(*radiometer);
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(W().Reconnecting);
    ASSERT_TRUE(PumpUntil([this] { return !W().Reconnecting; }));
    ASSERT_TRUE(WaitForLinkThreads());
    // The port is given up for a fresh opening; the window keeps trying.
    EXPECT_TRUE(W().Visible());
    EXPECT_EQ(RAD.Port_Lost[0], 1);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(W().Label2.Caption(), "No answer on COM1! Reconnecting in ");
    EXPECT_EQ(Bar(1), "Mode: DISCONNECTED");
    EXPECT_FALSE(OKMess->Visible());

    radiometer->WithFaults([](sim::Faults& f) { f.Silent = false; });
    ASSERT_TRUE(Reopen());
    ASSERT_TRUE(Joined(2)) << radiometer->Log().Dump();
}

TEST_F(LinkRecovery, GoingOfflineGivesTheLostPortUp) {
    const Device d = In_Process_Line();
    Connect_Measuring(d);
    Pull(d);
    W().Button1Click();  // "&Go Offline"
    for (int tick = 0; tick < 2 && W().Visible(); ++tick) W().Timer1Timer();
    EXPECT_FALSE(W().Visible());
    EXPECT_EQ(RAD.Port_Lost[0], 0);
    EXPECT_EQ(RAD.Connected, 0);
    EXPECT_EQ(Bar(0), "Message: Radiometer disconnected by user!");
    d.comeBack(*radiometer);
    EXPECT_FALSE(RAD.hComPort[0]) << "offline, the returned device is left alone";
}

}  // namespace
