#include "products/profiles/ProfileHandler.h"

#include <algorithm>
#include <cmath>

#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/common/LiveSampleFields.h"

namespace {

constexpr std::int32_t Earliest_Sample = 200000000;
constexpr std::int32_t Latest_Sample = 2000000000;

using live::Zeroed;

}  // namespace

Profile_Handler::Profile_Handler(const Profile_Kind& kind)
    : Kind(kind),
      PendingTime(Zeroed<std::int32_t>(static_cast<std::size_t>(kind.Pending_Slots))),
      PendingFlags(Zeroed<std::uint8_t>(static_cast<std::size_t>(kind.Pending_Slots))),
      PendingProfiles(Zeroed<float>(static_cast<std::size_t>(profile::Pending_Levels * kind.Pending_Slots))),
      ShiftRing(Zeroed<float>(static_cast<std::size_t>(profile::Max_Levels * profile::Shift_Capacity))),
      CSProfiles(Zeroed<float>(static_cast<std::size_t>(profile::Max_Levels * profile::CS_Capacity))) {}

Profile_Handler::~Profile_Handler() = default;

bool Profile_Handler::check_Sample() {
    if (SampleTime < Earliest_Sample || SampleTime > Latest_Sample) return false;
    const int n = std::clamp(Levels, 0, profile::Max_Levels);
    for (int i = 0; i < n; ++i) {
        float& v = Profile[i];
        if (v < 0) {
            if (!Kind.Clamp_Negative) return false;
            v = 0;
        }
        if (v > Kind.Value_Limit) return false;
    }
    return true;
}

void Profile_Handler::Handle_Files() {
    plat::Lock lock(Period_Lock);
    const std::int32_t bit = Kind.Product_Bit;
    // Both requests are taken at once, so that one arriving while this sample is stored is kept
    // for the next.
    const bool newPeriod = (RAD.New_File_Flags.fetch_and(~bit) & bit) != 0;
    if ((RAD.New_Meas_Flags.fetch_and(~bit) & bit) != 0) Display_Reset = 1;
    if (newPeriod) {
        Close_Period_Locked();
        Begin_File_Period();
    }
    // While the main window closes the periods of all products the sample is neither stored nor
    // accumulated.
    if (RAD.StoringTemporaries) return;
    SampleValid = check_Sample() ? 1 : 0;
    if (!SampleValid) {
        ++Samples_Rejected;
        return;
    }
    // The first sample of a measurement whose status named no new file still needs names.
    if (!File_Name_Set) Begin_File_Period();
    Store_Pending_Sample();
    if (Staged_Age.Staged(PendingCount, Kind.Append_At)) Append_Pending();
    Member_Hand_Overs();
    Accumulate_CS();
}

void Profile_Handler::Store_Pending_Sample() {
    // A buffer the store flag kept from being appended is appended before it overflows.
    if (PendingCount >= Kind.Pending_Slots - 1) Append_Pending();
    const int slot = ++PendingCount;
    ++FileCount;
    const int P = Kind.Pending_Slots;
    PendingTime[static_cast<std::size_t>(slot)] = SampleTime;
    PendingFlags[static_cast<std::size_t>(slot)] = SampleFlags;
    const int n = std::clamp(Levels, 0, profile::Max_Levels);
    for (int level = 0; level < n; ++level)
        PendingProfiles[static_cast<std::size_t>(level * P + slot)] = Profile[level];
}

void Profile_Handler::Accumulate_CS() {
    if (!cs_file::Generation_Enabled(CSEnabled)) return;
    float mean[profile::Room] = {};
    shift_Average(Profile, mean);
    if (CSCount >= profile::CS_Capacity) {
        // Samples beyond the buffer (a CS file that could not be written for many intervals)
        // are left out of the CS files; the data file still has them.
        ++CS_Dropped;
    } else {
        const int k = CSCount;
        const int n = std::clamp(Levels, 0, profile::Max_Levels);
        for (int level = 0; level < n; ++level)
            CSProfiles[static_cast<std::size_t>(level * profile::CS_Capacity + k)] = mean[level];
        CSTimes[k] = SampleTime;
        CSFlags[k] = SampleFlags;
        Buffer_Second_CS(mean, k);
        ++CSCount;
    }
    const std::string name = cs_file::Interval_Boundary(CSNext, CSIntervalInUse, SampleTime, Kind.Extension);
    if (!name.empty()) CS_write(name);
}

void Profile_Handler::shift_Average(const float* in, float* out) {
    const int n = std::clamp(Levels, 0, profile::Max_Levels);
    const int N = CSAveraging;
    // A length that is not one of the choices (0 before the settings were applied, or beyond the
    // ring) would divide by zero or run past the ring: each profile then stands for itself.
    if (N < 1 || N > Kind.Shift_Slots) {
        std::copy(in, in + n, out);
        return;
    }
    int k = ShiftPos;
    if (k >= N || k < 0) {
        k = 0;
        ShiftFirstRound = 0;
    }
    for (int level = 0; level < n; ++level) {
        float& slot = ShiftRing[static_cast<std::size_t>(level * profile::Shift_Capacity + k)];
        ShiftSum[level] += in[level];
        if (ShiftFirstRound) {
            out[level] = ShiftSum[level] / static_cast<float>(k + 1);
        } else {
            ShiftSum[level] -= slot;
            out[level] = ShiftSum[level] / static_cast<float>(N);
        }
        slot = in[level];
    }
    ShiftPos = k + 1;
}

void Profile_Handler::reset_file_counters() {
    ShiftPos = 0;
    ShiftFirstRound = 1;
    std::fill(std::begin(ShiftSum), std::end(ShiftSum), 0.0f);
    CSCount = 0;
    CSNext = 0;
}

std::int32_t Profile_Handler::Written_Levels(std::int32_t levels, const std::int32_t* heights,
                                             std::int32_t offset) {
    const std::int32_t top = CSSettings.MaxAltitude;
    std::int32_t written = 0;
    for (std::int32_t i = 0; i < levels; ++i)
        if (heights[i] + offset <= top) written = i + 1;
    if (written == 0) written = 2;
    return std::min(written, levels);
}

cs_file::Bytes Profile_Handler::Build_CS_File(std::int32_t levels, const std::int32_t* heights,
                                              std::int32_t offset, const float* values) const {
    const bool oneSample = CSSettings.OneSamplePerFile;
    const int count = std::min(CSCount, profile::CS_Capacity);
    const std::int32_t n = Written_Levels(levels, heights, offset);
    auto value = [values](int level, int k) {
        return values[static_cast<std::size_t>(level * profile::CS_Capacity + k)];
    };
    float minimum = 100000.0f, maximum = 0.0f;
    for (int k = 0; k < count; ++k)
        for (int level = 0; level < n; ++level) {
            minimum = std::min(minimum, value(level, k));
            maximum = std::max(maximum, value(level, k));
        }
    cs_file::Bytes b;
    b.i32(Kind.File_Code).i32(oneSample ? 1 : count).f32(minimum).f32(maximum);
    b.i32(RAD.Time_Reference).i32(RetrievalType).i32(n);
    for (int level = 0; level < n; ++level) b.i32(heights[level] + offset);
    for (int k = oneSample ? count - 1 : 0; k < count; ++k) {
        b.i32(CSTimes[k]).u8(CSFlags[k]);
        for (int level = 0; level < n; ++level) b.f32(value(level, k));
    }
    return b;
}

void Profile_Handler::CS_write(const std::string& datedName) {
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CSCount <= 0 || dirs.CSDir.empty()) return;
    const bool overwrite = CSSettings.FileOverwrite != 0;
    const std::int32_t offset = CSSettings.AltitudeASL ? CSSettings.StationAltitude : 0;
    const int levels = std::clamp(Levels, 0, profile::Max_Levels);
    if (levels < 1) return;
    const std::string fixed = std::string("CS") + Kind.Extension;
    const std::string target = dirs.CSDir + (overwrite ? fixed : datedName);
    cs_file::Bytes bytes = Build_CS_File(levels, Heights, offset, CSProfiles.get());
    Extend_CS_File(bytes, Written_Levels(levels, Heights, offset));
    // A file that cannot be created keeps the samples for the next interval's file.
    if (!cs_file::Write_And_Move(Kind.CS_Context, dirs.TempDir + fixed + ".TMP", target, bytes)) return;
    cs_file::Queue_Conversions(target, true);
    if (!Write_Second_CS(target)) return;
    CSCount = 0;
}

void Profile_Handler::Begin_File_Period() {
    // A replay keeps the names of the replayed files; a measurement's period is named after the
    // package that opened it, the same name for every product of the period.
    FileStem = Name_File_Period(RAD.Meas_File_Stamp, SampleTime, Kind.Extension);
    FileStore.FinalNames[static_cast<std::size_t>(Kind.Tmp_Type)] =
        Period_Final_Name(FileStem, Kind.Extension);
    Name_Second_Product(FileStem);
    FileCount = PendingCount = -1;
    File_Name_Set = 1;
}

void Profile_Handler::Append_Pending() {
    if (PendingCount < 0) return;
    const auto P = static_cast<std::size_t>(Kind.Pending_Slots);
    Profile_Samples s;
    s.Level_Count = std::clamp(Levels, 0, profile::Max_Levels);
    s.Altitudes = std::span<const std::int32_t>(Heights, profile::Room);
    s.Time_Reference = RAD.Time_Reference;
    s.Retrieval_Method = RetrievalType;
    s.Sample_Times = std::span<const std::int32_t>(PendingTime.get(), P);
    s.Rain_Flags = std::span<const std::uint8_t>(PendingFlags.get(), P);
    s.Values = std::span<const float>(PendingProfiles.get(), P * profile::Pending_Levels);
    s.Row_Length = Kind.Pending_Slots;
    (FileStore.*Kind.Store)(&PendingCount, s);
    // A batch the file could not take waits in the file store; the slots are free again.
    PendingCount = -1;
}

void Profile_Handler::Store_Aged_Batch() {
    live::Store_If_Due(Period_Lock, Staged_Age, PendingCount, Kind.Append_At, [this] { Append_Pending(); });
}

void Profile_Handler::Close_Period_Locked() {
    if (FileCount >= 0) {
        FileCount = -1;
        Append_Pending();
        FileStore.Rename_TMP_Files(Kind.Tmp_Type);
        Close_Second_Product();
    }
    FileCount = PendingCount = -1;
}

void Profile_Handler::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    Close_Period_Locked();
    File_Name_Set = 0;
}

void Profile_Handler::New_File_Period() {
    plat::Lock lock(Period_Lock);
    FileCount = PendingCount = -1;
    File_Name_Set = 0;
}
