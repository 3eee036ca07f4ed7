/*
 * Holds the newest boundary-layer scan and carries it into two outputs: the growing period file
 * and the current-sample file. Scans staged in TBTmp go to the file store through Append_Staged,
 * and Close_File_Period flushes what is still staged before the temporary file gets its final
 * name. Independently, Accumulate_Current_Sample collects scans in CS_TB and lets CS_write empty
 * it at an interval boundary. Scan_Values gives both current-sample steps the size of a scan, with
 * 0 standing for an unusable layout.
 */
#include "products/radiometric/BLBWindow.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "base/ProgramSettings.h"
#include "files/ConfigurationFields.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/radiometric/TDispBLB.h"

BLBWindow BLBWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    // The fields are bound through BLBWin itself, not through the object under construction, so a
    // second BLBWindow would bind the same two members again.
    Bind_Configuration_Fields({
        Config_Member<BLBWin, &BLBWindow::CSInterval>(Config_Id::BLBWin_CSInterval),
        Config_Member<BLBWin, &BLBWindow::CSEnabled>(Config_Id::BLBWin_CSEnabled),
    });
}

}  // namespace

BLBWindow::BLBWindow()
    : TBTmp(live::Zeroed<float>(static_cast<std::size_t>(blb::Batch) * blb::Max_Values)),
      CS_TB(live::Zeroed<float>(static_cast<std::size_t>(blb::Max_Values) * blb::CS_Capacity)) {
    Bind_Configuration_Settings();
}

BLBWindow::~BLBWindow() = default;

// Each channel has one value more than there are angles: 7 channels at 10 angles give 7 * 11 = 77.
int BLBWindow::Scan_Values() const {
    if (Channels < 1 || Channels > blb::Max_Channels || Angle_Count < 0 || Angle_Count > blb::Max_Angles)
        return 0;
    const int v = Channels * (Angle_Count + 1);
    // The separate limits are not enough: 100 channels at 29 angles pass both but need 3000
    // values, more than the 2500 of Scan.
    return v <= blb::Max_Values ? v : 0;
}

// Changes Scan as it tests it, so it has to run before the values are staged or accumulated. After
// a refusal, the values ahead of the refused one may already have been raised to 0.
bool BLBWindow::Sample_Valid() {
    const int v = Scan_Values();
    if (v == 0 || SampleTime < 200000000 || SampleTime > 2000000000) return false;
    for (int i = 0; i < v; ++i) {
        float& value = Scan[static_cast<std::size_t>(i)];
        if (!(value <= 10000.0f)) return false;  // also a value that is not a number
        if (value < 0.0f) value = 0.0f;
    }
    return true;
}

// Encodes the whole table, including slots beyond Angle_Count; callers take the first m entries.
std::array<float, blb::Max_Angles> BLBWindow::Pointing_Angles(float azimuth) const {
    std::array<float, blb::Max_Angles> codes{};
    for (std::size_t a = 0; a < codes.size(); ++a) codes[a] = Encode_Pointing_Angle(Angles[a], azimuth);
    return codes;
}

void BLBWindow::Begin_File_Period() {
    BLBFileName = Name_File_Period(File_Base, SampleTime, ".BLB");
    FileStore.FinalNames[TMP_BLB] = Period_Final_Name(BLBFileName, ".BLB");
    // Both counters hold the index of the last entry, so -1 means none and 0 means one.
    FileSamples = TmpCount = -1;
    File_Name_Set = 1;
}

// Uses the layout and azimuth noted at staging, since the delivered scan may already have another
// shape. Scans lie back to back: with 7 channels, 10 angles and TmpCount 2, three rows of 77
// values make 231.
void BLBWindow::Append_Staged() {
    const int n = Staged_Channels, m = Staged_Angles;
    if (TmpCount >= 0 && n >= 1) {
        const std::size_t rows = static_cast<std::size_t>(TmpCount) + 1;
        const std::array<float, blb::Max_Angles> angles = Pointing_Angles(Staged_Azimuth);
        BLB_Samples samples{
            RAD.Time_Reference,
            n,
            m,
            std::span<const float>(Frequencies.data(), static_cast<std::size_t>(n)),
            std::span<const float>(angles.data(), static_cast<std::size_t>(m)),
            std::span<const std::int32_t>(TimeTmp.data(), rows),
            std::span<const std::uint8_t>(RainTmp.data(), rows),
            std::span<const float>(TBTmp.get(), rows * static_cast<std::size_t>(n * (m + 1)))};
        FileStore.store_BLB_temporary(&TmpCount, samples);
    }
    // The batch is given up whether or not it was stored, so the next scan starts again at slot 0.
    TmpCount = -1;
}

void BLBWindow::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    File_Name_Set = 0;
    // A period without samples has no file to complete, and a repeated call ends here too.
    if (FileSamples < 0) return;
    FileSamples = -1;
    // Must come before the renaming, or the last one to three scans would miss their file.
    Append_Staged();
    FileStore.Rename_TMP_Files(TMP_BLB);
}

void BLBWindow::Accumulate_Current_Sample() {
    if (!cs_file::Generation_Enabled(CSEnabled)) return;
    const int v = Scan_Values();
    if (CS_Count >= blb::CS_Capacity) {
        // A full buffer keeps its oldest scans and only counts the newcomer; the boundary test
        // below still runs, so a write can empty it.
        ++CS_Dropped;
    } else {
        const std::size_t j = static_cast<std::size_t>(CS_Count);
        CS_Time[j] = SampleTime;
        CS_Rain[j] = SampleRain;
        for (int i = 0; i < v; ++i)
            CS_TB[static_cast<std::size_t>(i) * blb::CS_Capacity + j] = Scan[static_cast<std::size_t>(i)];
        ++CS_Count;
    }
    // Tested after the scan is stored, so the scan that reaches the boundary belongs to the file
    // being written.
    const std::string name = cs_file::Interval_Boundary(CS_Next_Time, CS_Interval_Used, SampleTime, ".BLB");
    if (!name.empty()) CS_write(name);
}

void BLBWindow::CS_write(const std::string& fileName) {
    const std::string context = "BLBWindow --> BLBWindow::CS_write";
    const int v = Scan_Values();
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CS_Count <= 0 || dirs.CSDir.empty() || v == 0) return;
    const int n = Channels, m = Angle_Count, w = m + 1;
    const bool overwrite = CSSettings.FileOverwrite;
    const bool oneSample = CSSettings.OneSamplePerFile;
    const std::size_t count = static_cast<std::size_t>(std::min(CS_Count, blb::CS_Capacity));
    // With one sample per file only the newest scan is written, and the header count is 1 to
    // match.
    const std::size_t first = oneSample ? count - 1 : 0;
    auto value = [this](int i, std::size_t j) {
        return CS_TB[static_cast<std::size_t>(i) * blb::CS_Capacity + j];
    };

    cs_file::Bytes b;
    b.i32(567845848).i32(oneSample ? 1 : static_cast<std::int32_t>(count)).i32(n);
    // Extremes of each channel over the records written.
    for (bool minimum : {true, false})
        for (int c = 0; c < n; ++c) {
            // The start values lie outside or at the edge of what Sample_Valid lets through, 0 to
            // 10000, so the first value replaces them or equals them.
            float extreme = minimum ? 100000.0f : 0.0f;
            for (std::size_t j = first; j < count; ++j)
                for (int a = 0; a < w; ++a)
                    extreme = minimum ? std::min(extreme, value(c * w + a, j))
                                      : std::max(extreme, value(c * w + a, j));
            b.f32(extreme);
        }
    b.i32(RAD.Time_Reference);
    for (int c = 0; c < n; ++c) b.f32(Frequencies[static_cast<std::size_t>(c)]);
    b.i32(m);
    // The period file takes the azimuth of its staged scans; this file takes that of the newest
    // scan.
    const std::array<float, blb::Max_Angles> angles = Pointing_Angles(Azimuth);
    for (int a = 0; a < m; ++a) b.f32(angles[static_cast<std::size_t>(a)]);
    for (std::size_t j = first; j < count; ++j) {
        b.i32(CS_Time[j]).u8(CS_Rain[j]);
        for (int i = 0; i < v; ++i) b.f32(value(i, j));
    }
    const std::string target = dirs.CSDir + (overwrite ? std::string("CS.BLB") : fileName);
    if (!cs_file::Write_And_Move(context, dirs.TempDir + "CS.BLB.TMP", target, b))
        return;  // the scans stay for the next interval
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, false);
    // Reached only after a successful write. It also discards the older scans that a one-sample
    // file left out.
    CS_Count = 0;
}

void BLBWindow::Start_Display() {
    if (DispBLB) return;
    auto* thread = new TDispBLB();
    thread->SetFreeOnTerminate(true);
    // Set before the thread starts, so that code running in it already finds the pointer.
    DispBLB = thread;
    thread->Start();
}

void BLBWindow::Stop_Display(std::uint32_t timeout_ms) {
    if (!DispBLB) return;
    plat::ThreadRegistry::TerminateAndJoin({DispBLB}, timeout_ms);
    // The thread object frees itself on termination, so the pointer must not be kept; clearing it
    // also lets Start_Display create a new thread.
    DispBLB = nullptr;
}
