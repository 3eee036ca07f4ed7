// Helpers of the acquisition tests: a radiometer simulated on an open link with the slot's
// acquisition threads running, one data-package cycle at a time, and utility codes run to
// their end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "acquisition/MeasurementRun.h"
#include "acquisition/MeasurementServices.h"
#include "acquisition/TGetDataPackage.h"
#include "acquisition/TUtility.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "platform/SerialPort.h"
#include "platform/StartsAside.h"
#include "platform/Sync.h"
#include "sim/SimClock.h"
#include "support/LinkTestSupport.h"

namespace acqtest {

// Puts the measurement members of RAD and of the package threads back to a fresh start.
inline void ResetMeasurement() {
    RAD.A4_Request = 0;
    RAD.Host_Request_Word = 0;
    RAD.Host_Azimuth_Active = 0;
    RAD.Tracking_Mode = 0;
    RAD.Profile_Angle_Count = 0;
    RAD.Termination_Code = 0;
    RAD.Operation_Mode = {0, 0};
    RAD.New_File_Flags = 0;
    RAD.New_Meas_Flags = 0;
    RAD.Period_Start_Time = 0;
    RAD.Sample_Contents = {0, 0};
    RAD.Sample_Time = {0, 0};  // a test that waits for a sample time must not find an earlier one
    for (TGetDataPackage* t : RAD.GetDataPackage)
        if (t) t->Handed_Contents = 0;
    RAD.Package_Busy = {0, 0};
    RAD.Slave_Connected = 0;
    RAD.Slave_Command = 0;
    RAD.Pair_Meas_State = 0;
    // As created: no launch is waiting for its start command.
    RAD.hMeasStarted[0].Set();
    RAD.hMeasStarted[1].Set();
    // No slave half awaited: a pair step whose half never came (the slave sends no scan) would
    // hold the master's level-2 thread, and with it the package gate, at every later scan.
    RAD.hSlaveLevel2Done[0].Set();
    RAD.hSlaveLevel2Done[1].Set();
    RAD.Moving_Axes = {0, 0};
    RAD.MDF_List_Count = 0;
    RAD.Gain_Cal_Running = RAD.Noise_Cal_Running = RAD.SkyTip_State = {0, 0};
    for (TGetDataPackage* t : RAD.GetDataPackage)
        if (t) t->Prev_Gain_Cal_Running = t->Prev_Noise_Cal_Running = t->Prev_SkyTip_State = 0;
    Current_Instrument_State().ProductActive.fill(0);
}

// A master (and optionally a slave) simulated on open serial links, with the acquisition
// threads of the master running.
class AcquisitionTest : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        if (!RAD.GetDataPackage[0]) Start_Master_Threads();
        ResetMeasurement();
    }
    void TearDown() override {
        // Commands and packages still under way end before the ports are closed.
        if (linktest::Window_Hooks().Stop_Pulse) linktest::Window_Hooks().Stop_Pulse();
        for (int ms : {0, 1})
            linktest::PumpUntil([ms] {
                std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
                return RAD.UtilityReadCount[ms] == RAD.UtilityWriteCount[ms];
            });
        linktest::PumpUntil([] { return RAD.Package_Busy[0] == 0 && RAD.Package_Busy[1] == 0; });
        // A sample handed on is processed by level 2 before the next test begins: a pass still
        // under way would take that test's requests (a retrieval reload) as its own.
        linktest::PumpUntil([] { return !RAD.Level2Proc[0] || RAD.hSyncLevel2[0].IsSet(); });
        // The file periods the test's samples opened end with it, as when the program closes:
        // otherwise a later test's first status block appends their staged samples to that
        // test's temporary files (setting aside a leftover it placed there) and moves them under
        // this test's final names.
        acquisition::Close_Periods_Once_Settled(30000);
        ResetMeasurement();
        OpenLink::TearDown();
    }

    // The master's threads as the program starts them (with windows, by the main window).
    static void Start_Master_Threads() {
        if (linktest::Window_Hooks().Start_Master_Threads) {
            linktest::Window_Hooks().Start_Master_Threads();
            return;
        }
        const plat::Starts_Aside aside;
        acquisition::Start_Master_Threads();
    }
    sim::Instrument& Inst() { return sim->Inst(); }
    // A second simulated radiometer (model 3) on the slave's two-wire line, its port open.
    static void Attach_Slave_Line(std::unique_ptr<sim::RadiometerSim>& slave) {
        slave = std::make_unique<sim::RadiometerSim>(3, sim::LineMode::TwoWire);
        slave->AttachPort(8);
        RAD.hComPort[1] = plat::OpenComPort(8);
        ASSERT_TRUE(RAD.hComPort[1]);
        RAD.hComPort[1]->Configure({115200, true});
        RAD.PortOpen[1] = 1;
        RAD.Is2Wire[1] = 1;
    }
    // The contents word of the last sample the slot's package thread handed to level 2.
    static std::int32_t Handed(int ms = 0) { return RAD.GetDataPackage[ms]->Handed_Contents.load(); }
    static void Forget_Handed(int ms = 0) { RAD.GetDataPackage[ms]->Handed_Contents = 0; }

    // The instrument hands out a new sample for every data-package request.
    static void FastSamples(sim::RadiometerSim& s) {
        std::lock_guard<std::recursive_mutex> lock(s.Inst().Mutex);
        s.Inst().Meas.FastSamples = true;
    }
    void FastSamples() { FastSamples(*sim); }
    // The instrument keeps time by a clock that stands still until the test moves it.
    static std::shared_ptr<sim::ManualClock> ManualClock(sim::RadiometerSim& s) {
        auto clock = std::make_shared<sim::ManualClock>();
        s.Inst().UseClock(clock);
        return clock;
    }

    // Data-package requests the instrument has answered so far.
    static std::size_t Requests(sim::RadiometerSim& s) {
        return s.Inst().Received("A2").size() + s.Inst().Received("A4").size();
    }
    // Wakes the slot's package thread once and waits until its cycle has ended.
    bool Cycle(int ms = 0) { return CycleOn(*sim, ms); }
    static bool CycleOn(sim::RadiometerSim& s, int ms) {
        const std::size_t before = Requests(s);
        RAD.hAcquirePackage[ms].Set();
        return linktest::PumpUntil([&] {
            return Requests(s) > before && RAD.Package_Busy[ms] == 0 && RAD.hPackageAcqReady[ms].IsSet();
        });
    }
    // Posts a utility code and waits until the slot's ring is empty again.
    static bool Run(std::uint8_t code, int ms = 0) {
        RAD.Post_Utility_Command(code, ms);
        return linktest::PumpUntil([ms] {
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
            return RAD.UtilityIdle[ms] && RAD.UtilityReadCount[ms] == RAD.UtilityWriteCount[ms];
        });
    }
    // The routine named by the communication-error window ("" when it is not shown, and in a
    // program without windows).
    static std::string ErrorWindowRoutine() {
        return linktest::Window_Hooks().Error_Window_Routine ? linktest::Window_Hooks().Error_Window_Routine()
                                                             : std::string();
    }
};

// An acquisition test whose master is a simulated model 3 on a two-wire line.
class Attached_Acquisition_Test : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
    }
};

}  // namespace acqtest
