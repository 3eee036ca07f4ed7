/*
 * Turns each announced satellite-tracking sample into a row of a small buffer, appends the buffer
 * to a temporary file in batches and renames that file when its period ends. The display thread
 * stores the sample under Tracking_Lock and then hands it to its display. Buffer index, period
 * index and name flag live in IWVWin and belong together: a period is closed, which flushes the
 * buffer, before the next one opens and resets it.
 */
#include "products/radiometric/TrackingTable.h"

#include <algorithm>
#include <span>

#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/common/LiveSampleFields.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"

namespace {

// Index of the tracking gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 15;
}  // namespace

namespace trk {

// The smaller table decides, 28 against 30 here, so a reported 29 channels gives 28 and a negative
// count gives 0.
int Tracking_Channels() {
    return std::clamp(RAD.BRT_Channel_Count, 0, std::min(atn::Max_Channels, trk::Max_Channels));
}

}  // namespace trk

// ---- The tracking fields of IWVWin

void Satellite_Tracking::New_Tracking_Period() {
    PeriodIndexTRK = TmpIndexTRK = -1;
    TRK_Name_Set = 0;
}

void Satellite_Tracking::Begin_Tracking_Period(std::int32_t sample_time) {
    TRKFileBaseName = Name_File_Period(RAD.Meas_File_Stamp, sample_time, ".TRK");
    FileStore.FinalNames[TMP_TRK] = Period_Final_Name(TRKFileBaseName, ".TRK");
    PeriodIndexTRK = TmpIndexTRK = -1;
    TrkChannels = trk::Tracking_Channels();
    TRK_Name_Set = 1;
}

void Satellite_Tracking::Append_Tracking() {
    if (TmpIndexTRK < 0) return;
    const int n = std::clamp(TrkChannels, 0, trk::Max_Channels);
    TRK_Samples s;
    s.Channel_Count = n;
    s.Frequencies = std::span<const float>(RAD.BRT_Frequencies, static_cast<std::size_t>(n));
    s.Types = TrkSystem;
    s.Numbers = TrkNumber;
    s.Rain_Flags = TrkRain;
    s.Times = TrkTime;
    s.Elevations = TrkElevation;
    s.Azimuths = TrkAzimuth;
    s.Wet_Delays = TrkWetDelay;
    s.LWP = TrkLWP;
    s.Attenuations = TrkAttenuation;
    s.Attenuation_Row = trk::Max_Channels;
    FileStore.store_TRK_temporary(&TmpIndexTRK, s);
    TmpIndexTRK = -1;  // a refused batch is not kept: its slots are reused
}

void Satellite_Tracking::Close_Tracking_Period() {
    // store_sample arrives here with the lock already held by New_Sample, so this lock has to
    // admit the same thread twice.
    plat::Lock lock(Tracking_Lock);
    TRK_Name_Set = 0;
    if (PeriodIndexTRK < 0) return;
    PeriodIndexTRK = -1;
    // The append must come before the rename, or the last buffered samples would miss their file.
    Append_Tracking();
    FileStore.Rename_TMP_Files(TMP_TRK);
}

void Satellite_Tracking::Start_Tracking_Display() {
    if (TRKThread) return;
    auto* thread = new TDispTRK();
    thread->SetFreeOnTerminate(true);
    TRKThread = thread;
    thread->Start();
}

void Satellite_Tracking::Stop_Tracking_Display(std::uint32_t timeout_ms) {
    if (!TRKThread) return;
    plat::ThreadRegistry::TerminateAndJoin({TRKThread}, timeout_ms);
    TRKThread = nullptr;
}

// ---- The thread

TDispTRK::TDispTRK()
    : Live_Display_Thread("Display_TRK_Samples_Thread", IWVWin.DispFlagsTRK, IWVWin.hStartDispTRK,
                          IWVWin.hSyncDispTRK, Gate_Mirror) {}

void TDispTRK::Read_Geometry() {
    Display_Step(Product::TRK, Sample_Step::Geometry);
}

void TDispTRK::New_Sample() {
    const std::uint8_t marks = live::Take_Carried_Marks(IWVWin.Sample_Requests_TRK);
    const bool newPeriod = (marks & live::Carry_New_File) != 0;
    {
        plat::Lock lock(IWVWin.Tracking_Lock);
        store_sample(newPeriod);
    }
    Display_Step(Product::TRK, Sample_Step::Sample, marks);
}

void TDispTRK::store_sample(bool newPeriod) {
    Satellite_Tracking& w = IWVWin;
    if (newPeriod) {
        w.Close_Tracking_Period();
        w.Begin_Tracking_Period(IWVWin.CurrentTime);
    }
    // Also opens a period for the first sample of a measurement, or the first after a close from
    // outside, when no new-file mark came.
    if (w.PeriodIndexTRK < 0 && !w.TRK_Name_Set) w.Begin_Tracking_Period(IWVWin.CurrentTime);
    // A channel count that changed within the period cannot share its file: the samples keep
    // the period's count.
    const int n = std::clamp(w.TrkChannels, 0, trk::Max_Channels);
    // With a period opened at 14 channels and 7 now, 7 values are copied and the other columns
    // stay 0.
    const int kept = std::min(n, trk::Tracking_Channels());

    // The index starts at -1, so the first sample takes slot 0; slots must stay below trk::Batch.
    const auto b = static_cast<std::size_t>(++w.TmpIndexTRK);
    ++w.PeriodIndexTRK;
    w.TrkSystem[b] = RAD.TRK_State;
    w.TrkNumber[b] = static_cast<std::uint8_t>(RAD.TRK_Satellite & 0xFF);
    w.TrkRain[b] = IWVWin.CurrentRain;
    w.TrkTime[b] = IWVWin.CurrentTime;
    w.TrkElevation[b] = RAD.TRK_Elevation;
    w.TrkAzimuth[b] = RAD.TRK_Azimuth;
    // An IWV of 20 kg/m² becomes a wet delay of 130 mm.
    w.TrkWetDelay[b] = RAD.IWV_Value * trk::Wet_Delay_Per_IWV;
    w.TrkLWP[b] = RAD.LWP_Value;
    float* attenuation = w.TrkAttenuation.data() + b * trk::Max_Channels;
    std::fill_n(attenuation, trk::Max_Channels, 0.0f);
    std::copy_n(ATNWin.ShownATN.data(), kept, attenuation);
    if (w.TRK_Staged_Age.Staged(w.TmpIndexTRK, trk::Batch)) w.Append_Tracking();
}
