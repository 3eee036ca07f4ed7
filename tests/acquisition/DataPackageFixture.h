// The fixture of the data package record's tests: a simulated radiometer handing out a sample at
// every request, and the communication errors the package thread asks for on a recorder (the
// record's tests, and those of what the windows show of it above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>

#include "acquisition/AcquisitionTestSupport.h"
#include "platform/Sync.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"

namespace datapkgtest {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using testsupport::Recorded_Instrument_Events;
using testsupport::Recording_Instrument_Events;
using View = Instrument_View;

// The routine the last communication-error request named ("" when none came).
inline std::string Error_Routine(Recorded_Instrument_Events& events) {
    std::lock_guard<std::mutex> lock(events.Lock);
    for (auto r = events.Requests.rbegin(); r != events.Requests.rend(); ++r)
        if (r->Request == Window_Request::Communication_Error) return r->Text;
    return {};
}

// A refused package's error is asked for, and the link's reconnect countdown, which the error
// window would run, is taken back for the next case.
inline void Expect_Error_Request(Recorded_Instrument_Events& events) {
    EXPECT_TRUE(PumpUntil([&] { return !Error_Routine(events).empty(); }));
    EXPECT_EQ(Error_Routine(events), "get_complete_MASTER_data_package()");
    {
        std::lock_guard<std::mutex> lock(events.Lock);
        events.Requests.clear();
    }
    RAD.Com_Error_Countdown = 0;
}

// The angle word of a sample at the zenith, the simulated instrument's azimuth 180 degrees, as
// the infrared block carries it bit for bit.
inline std::int32_t Zenith_Angle_Word() {
    const float word = sim::Angle_Word(90.0, 180.0);
    std::int32_t bits;
    std::memcpy(&bits, &word, 4);
    return bits;
}

class DataPackageTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        FastSamples();  // the record is under test here, not the pace of the samples
        Inst().OperationMode = 1;
    }
    TGetDataPackage& Thread() { return *RAD.GetDataPackage[0]; }
};

// Waits, without running the main thread's handed-over work, until done holds (up to 10 s).
inline bool WaitWithoutPumping(const std::function<bool()>& done) {
    for (int i = 0; i < 10000 && !done(); ++i) plat::Sleep(1);
    return done();
}

}  // namespace datapkgtest
