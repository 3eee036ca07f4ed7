/*
 * Steps a measurement package by package, on the test's own thread, through the program's main
 * form and the global radiometer state. A test attaches the instrument and sets the channels, then
 * launches, and from there each Sample call runs one cycle until End.
 */
#include "support/RoadTest.h"

#include <mutex>
#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "shell/TForm1.h"

namespace roadtest {

// The array must hold at least count values. The 7 + 7 split stays the same whatever count is, and
// the channel order is the identity.
void Set_Channels(const float* frequencies, int count) {
    RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
    RAD.BRT_Channel_Count = count;
    for (int c = 0; c < count; ++c) {
        RAD.BRT_Frequencies[c] = frequencies[c];
        RAD.Channel_Order[c] = c;
    }
}

// A count of 3 gives 22, 23 and 24.
void Set_Channel_Ladder(int count) {
    std::vector<float> frequencies;
    for (int c = 0; c < count; ++c) frequencies.push_back(22.0f + static_cast<float>(c));
    Set_Channels(frequencies.data(), count);
}

void Road_Test::Attach_Instrument(std::int32_t contents) {
    Attach(0, sim::LineMode::TwoWire);
    FastSamples();
    // The instrument's state is shared, so its fields are changed under its own mutex.
    std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
    Inst().Meas.Contents = contents;
}

void Road_Test::Start_Measurement() {
    Form1->LaunchMeasurementExecute();
    // Stopped before the wait below, which pumps messages and could otherwise let the timer fetch
    // a package by itself.
    Form1->MeasurementTimer.SetEnabled(false);
    ASSERT_TRUE(linktest::PumpUntil([] {
        std::lock_guard<std::mutex> lock(RAD.UtilityLock[0]);
        return RAD.UtilityIdle[0] && RAD.UtilityReadCount[0] == RAD.UtilityWriteCount[0];
    }));
}

void Road_Test::First_Package() {
    ASSERT_TRUE(Cycle());
    first_ = Inst().Meas.FirstSampleTime;
}

void Road_Test::Launch() {
    // An ASSERT inside a helper only leaves that helper; this wrapper stops the launch as well.
    ASSERT_NO_FATAL_FAILURE(Start_Measurement());
    ASSERT_NO_FATAL_FAILURE(First_Package());
}

void Road_Test::Sample() {
    ASSERT_TRUE(Cycle());
}

// Only sets a flag, so it has to come before the Sample call whose package should carry the
// request.
void Road_Test::Mark_New_File() {
    std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
    Inst().Meas.NewFilePending = true;
}

void Road_Test::End() {
    // Has to be set before the call that ends the measurement.
    Form1->SkipEndQuery = 1;
    Form1->EndMeasurementExecute();
}

}  // namespace roadtest
