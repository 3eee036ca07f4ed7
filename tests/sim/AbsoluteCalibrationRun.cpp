// The simulated instrument's absolute calibration: every step queues its spooler messages, one
// of which the host's window takes per poll, so that the procedure unrolls at the window's pace.
#include "sim/AbsoluteCalibrationRun.h"

#include <cmath>

#include "sim/Instrument.h"

namespace sim {

namespace {

// Status texts exactly as the instrument sends them.
const char* const kToAmbient = "Moving elevation mirror to ambient target...";
const char* const kOnAmbient = "Now integrating on ambient temp. target...";
const char* const kChangeToCold = "Change to Cold Target and press 'Continue'!";
const char* const kToCold = "Moving mirror to cold target...";
const char* const kOnCold = "Now integrating on cold target...";
const char* const kNoise = "Adding noise to receiver inputs...";
const char* const kCalculating = "Now calculating calibration parameters...";
const char* const kSaveOffer = "Calibration successfull! Save? (Continue / Cancel)";
const char* const kSaved = "Calibration saved!";
const char* const kCancelled = "Calibration cancelled!";
const char* const kNoColdResponse = "No response to cold load. Calibr. terminated!";
const char* const kBackToScene = "Moving elevation mirror back to scene...";

// Announced to the host under code 108 and used as the loop bound in Integrate, so the two agree.
constexpr int kCycles = 2;

// Queues a text as one spooler entry: a byte 1, the 16-bit code 1, the characters and a closing
// zero byte. The order of calls is the order of the entries.
void Text(Instrument& in, const char* text) {
    in.Spooler.push_back(Packer().u8(1).u16(1).text(text).u8(0).data);
}
// Has the same leading byte as a text, then the value's own code and a 32-bit float, so a double
// loses precision here.
void Value(Instrument& in, int code, double v) {
    in.Spooler.push_back(Packer().u8(1).u16(static_cast<unsigned>(code)).f32(static_cast<float>(v)).data);
}
void Param(Instrument& in, int code, int v) {
    in.Spooler.push_back(Packer().u8(1).u16(static_cast<unsigned>(code)).i32(v).data);
}

}  // namespace

// Channel by channel, the frequency and the detector voltage on the load (hot, or cold).
void AbsoluteCalibrationRun::Integrate(Instrument& in, bool cold) {
    Text(in, cold ? kOnCold : kOnAmbient);
    Value(in, 105, in.Diag.AbsCal.IntegrationTime);
    const std::vector<double>* receivers[2] = {&in.Config.Rec1, &in.Config.Rec2};
    const bool used[2] = {in.Diag.AbsCal.UseRec1 != 0, in.Diag.AbsCal.UseRec2 != 0};
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        Value(in, 109, cycle);
        // Seven channels of both receivers are sent whatever is fitted, so the number of messages
        // is fixed: 2 at the start and 29 per cycle, 60 in all.
        for (std::size_t c = 0; c < 7; ++c)
            for (int r = 0; r < 2; ++r) {
                const auto& freqs = *receivers[r];
                // An unused receiver, or a channel beyond its frequency list, sends frequency 0
                // and voltage -1 instead of being left out. The test on the size also keeps
                // freqs[c] within the list.
                const bool has = used[r] && c < freqs.size();
                Value(in, r == 0 ? 103 : 104, has ? freqs[c] : 0.0);
                const double volts =
                    cold ? 0.4 + 0.01 * static_cast<double>(c) : 1.6 + 0.02 * static_cast<double>(c);
                // The frequency codes are the same for both loads; the voltage codes differ, 106
                // and 107 for hot, 206 and 207 for cold.
                Value(in, cold ? (r == 0 ? 206 : 207) : (r == 0 ? 106 : 107), has ? volts : -1.0);
            }
    }
}

void AbsoluteCalibrationRun::Start(Instrument& in) {
    if (!Enabled) return;
    // Entries still waiting from before are dropped, so the run's first message is the cycle
    // count.
    in.Spooler.clear();
    // Stored in hundredths of a kelvin: 77.25 becomes 7725. Rounding avoids losing a unit when the
    // product falls just below a whole number.
    in.Diag.LNTemperatureRaw = static_cast<std::uint16_t>(std::lround(ColdTargetK * 100));
    Value(in, 108, kCycles);
    Text(in, kToAmbient);
    Value(in, 101, 0.0);
    Value(in, 102, in.Diag.TargetTemperatureRaw * 0.01);
    Integrate(in, false);
    Text(in, kChangeToCold);
    // Code 1002 with value 1 follows both texts that ask the user something. Nothing more is
    // queued until Continue or Cancel is called.
    Param(in, 1002, 1);
    stage_ = Stage::ColdTarget;
}

void AbsoluteCalibrationRun::Continue(Instrument& in) {
    if (!Enabled) return;
    if (stage_ == Stage::ColdTarget) {
        Text(in, kToCold);
        Value(in, 101, in.Diag.AbsCal.Quadrant == 1 ? 180.0 : -90.0);
        // The failure leaves no question open: the stage returns to Idle, where a further Continue
        // or Cancel does nothing, and the stored calibration stays as it was.
        if (ColdLoadFails) {
            Text(in, kNoColdResponse);
            Text(in, kBackToScene);
            stage_ = Stage::Idle;
            return;
        }
        Integrate(in, true);
        Text(in, kNoise);
        Text(in, kCalculating);
        Text(in, kSaveOffer);
        Param(in, 1002, 1);
        stage_ = Stage::SaveOffer;
        return;
    }
    if (stage_ == Stage::SaveOffer) {
        // The new results become the stored calibration, with the cold target's temperature.
        CalibrationRecord saved = in.NewCalibration;
        for (int r = 0; r < 2; ++r) {
            const auto i = static_cast<std::size_t>(r);
            const bool used = (r == 0 ? in.Diag.AbsCal.UseRec1 : in.Diag.AbsCal.UseRec2) != 0;
            if (!used) {
                saved.Type[i] = in.StoredCalibration.Type[i];
                continue;
            }
            // The hot temperature is kept raw in hundredths, so 29315 becomes 293.15; the cold one
            // is already in kelvin.
            saved.Type[i] = 1;
            saved.Time[i] = in.ClockSeconds();
            saved.Cold[i] = ColdTargetK;
            saved.Hot[i] = in.Diag.TargetTemperatureRaw * 0.01;
        }
        // The run replaces the stored calibration only here, after the second Continue, so
        // cancelling at either question leaves it untouched.
        in.StoredCalibration = saved;
        in.Config.CalibrationState = 1;
        Text(in, kSaved);
        Text(in, kBackToScene);
        stage_ = Stage::Idle;
    }
}

// The spooler is not cleared, so these two texts queue behind messages the host has not taken yet.
void AbsoluteCalibrationRun::Cancel(Instrument& in) {
    if (!Enabled || stage_ == Stage::Idle) return;
    Text(in, kCancelled);
    Text(in, kBackToScene);
    stage_ = Stage::Idle;
}

}  // namespace sim
