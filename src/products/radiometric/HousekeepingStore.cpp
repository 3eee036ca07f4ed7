/*
 * Checks housekeeping samples, stages them in batches for a growing temporary file and keeps them
 * in a history ring. Keep_Sample leads a sample through requests, plausibility test, Stage and
 * history; Stage opens and closes file periods as needed and appends a batch when it is due.
 * Keep_Sample and Stage take no lock themselves, so their caller must hold Period_Lock, which the
 * closing methods enter again. The column word decides which value groups a record has, and the
 * records of one period share one word.
 */
#include "products/radiometric/HousekeepingStore.h"

#include <cstdio>
#include <span>

#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"

// Temps takes the two targets first, then the two receivers; this order is also the order of the
// value blocks in staging, history and file.
HKD_Values HKD_Values::From(const Housekeeping_Sample& s) {
    HKD_Values v;
    v.Time = s.Sample_Time;
    v.Alarm = s.Alarm_Flags;
    v.Columns = s.Column_Mask & 0xFFFF;
    v.Longitude = s.HK_Longitude;
    v.Latitude = s.HK_Latitude;
    v.Temps = {s.HK_Target1_Temp, s.HK_Target2_Temp, s.HK_Rec1_Temp, s.HK_Rec2_Temp};
    v.Stab = {s.HK_Rec1_Stability, s.HK_Rec2_Stability};
    v.FlashFree = s.HK_Flash;
    v.StatFlags = s.HK_Status_Flags;
    return v;
}

// Temperatures and stabilities are tested only if the column word announces them, because
// otherwise they are not stored. The limits themselves still pass: a temperature of -10.0 is
// valid. The alarm range makes the later narrowing to one byte lossless.
bool HKD_Values::Valid() const {
    if (Time < 200000000 || Time > 2000000000) return false;
    if (Alarm < 0 || Alarm > 1) return false;
    // Written so that a value that is not a number fails too.
    if (Columns & 0x02)
        for (float t : Temps)
            if (!(t >= -10.0f && t <= 2000.0f)) return false;
    if (Columns & 0x04)
        for (float s : Stab)
            if (!(s >= -1.0f && s <= 2000.0f)) return false;
    return true;
}

// Value k of a sample lies k strides behind the first: with a stride of 4,000, the third
// temperature of sample 5 is at 5 + 2 * 4,000 = 8,005. Groups missing from the column word leave
// their slots untouched, so i must be below the stride but the slot need not be empty.
void hkd::Put_Sample(const Column_Arrays& a, std::size_t i, const HKD_Values& v) {
    a.Time[i] = v.Time;
    a.Alarm[i] = static_cast<std::uint8_t>(v.Alarm);
    if (v.Columns & 0x01) {
        a.GPS[i] = v.Longitude;
        a.GPS[i + a.Stride] = v.Latitude;
    }
    if (v.Columns & 0x02)
        for (std::size_t k = 0; k < 4; ++k) a.Temps[i + k * a.Stride] = v.Temps[k];
    if (v.Columns & 0x04)
        for (std::size_t k = 0; k < 2; ++k) a.Stab[i + k * a.Stride] = v.Stab[k];
    if (v.Columns & 0x08) a.Flash[i] = v.FlashFree;
    if (v.Columns & 0x10) a.QualFlags[i] = v.QualFlags;
    if (v.Columns & 0x20) a.StatFlags[i] = v.StatFlags;
}

namespace {
using live::Zeroed;
constexpr std::size_t H = hkd::History_Size;
}  // namespace

Housekeeping_Store::Housekeeping_Store(int tmp_type, const char* extension)
    : TimeTmp(Zeroed<std::int32_t>(hkd::Batch)),
      FlashTmp(Zeroed<std::int32_t>(hkd::Batch)),
      QualFlagsTmp(Zeroed<std::int32_t>(hkd::Batch)),
      StatFlagsTmp(Zeroed<std::int32_t>(hkd::Batch)),
      AlarmTmp(Zeroed<std::uint8_t>(hkd::Batch)),
      GPSTmp(Zeroed<float>(2 * hkd::Batch)),
      TempsTmp(Zeroed<float>(4 * hkd::Batch)),
      StabTmp(Zeroed<float>(2 * hkd::Batch)),
      TimeHist(Zeroed<std::int32_t>(H)),
      FlashHist(Zeroed<std::int32_t>(H)),
      QualFlagsHist(Zeroed<std::int32_t>(H)),
      StatFlagsHist(Zeroed<std::int32_t>(H)),
      AlarmHist(Zeroed<std::uint8_t>(H)),
      GPSHist(Zeroed<float>(2 * H)),
      TempsHist(Zeroed<float>(4 * H)),
      StabHist(Zeroed<float>(2 * H)),
      tmp_type_(tmp_type),
      extension_(extension) {}

// Only names the period and empties the counters; records still staged would be lost, so an open
// period has to be closed first.
void Housekeeping_Store::Begin_File_Period(std::int32_t sample_time) {
    HKDFileName = Name_File_Period(File_Base, sample_time, extension_);
    // The final name is stored under the type that Close_File_Period later passes to the renaming.
    FileStore.FinalNames[static_cast<std::size_t>(tmp_type_)] = Period_Final_Name(HKDFileName, extension_);
    FileSamples = TmpCount = -1;
    File_Name_Set = 1;
}

void Housekeeping_Store::Append_Staged() {
    if (TmpCount < 0) return;
    // The spans cover the whole staging, as the blocks are 30 apart even in a partly filled batch;
    // TmpCount tells which records are in use.
    const std::size_t rows = hkd::Batch;
    const HKD_Samples samples{RAD.Time_Reference,
                              Staged_Columns,
                              std::span<const std::int32_t>(TimeTmp.get(), rows),
                              std::span<const std::uint8_t>(AlarmTmp.get(), rows),
                              std::span<const float>(GPSTmp.get(), 2 * rows),
                              std::span<const float>(TempsTmp.get(), 4 * rows),
                              std::span<const float>(StabTmp.get(), 2 * rows),
                              std::span<const std::int32_t>(FlashTmp.get(), rows),
                              std::span<const std::int32_t>(QualFlagsTmp.get(), rows),
                              std::span<const std::int32_t>(StatFlagsTmp.get(), rows),
                              hkd::Batch};
    if (tmp_type_ == TMP_SLHKD)
        FileStore.store_SLHKD_temporary(&TmpCount, samples);
    else
        FileStore.store_HKD_temporary(&TmpCount, samples);
    TmpCount = -1;
}

void Housekeeping_Store::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    // Done even when no sample was stored, so a name given to an empty period is not reused.
    File_Name_Set = 0;
    if (FileSamples < 0) return;
    FileSamples = -1;
    Append_Staged();
    FileStore.Rename_TMP_Files(tmp_type_);
}

void Housekeeping_Store::Close_Until_Master_Period() {
    plat::Lock lock(Period_Lock);
    // Set under the same lock as the close, so no sample can come in between and open a period of
    // its own.
    Await_Master_Period = 1;
    Close_File_Period();
}

// Returns the record's index in the staging, or -1 if the sample was held back because the
// master's period is still awaited.
int Housekeeping_Store::Stage(const HKD_Values& v) {
    // Records of another length than those already in the period begin a period of their own.
    if (FileSamples >= 0 && v.Columns != Staged_Columns) Close_File_Period();
    if (FileSamples < 0 && !File_Name_Set) {
        // Before the master has named the measurement's files, a period opened here would be
        // named after no measurement at all.
        if (Await_Master_Period) {
            ++Samples_Before_Period;
            return -1;
        }
        Begin_File_Period(v.Time);
    }
    // Assigned after the close above, which appends the old records with their own column word.
    // When 0x07 is followed by 0x3F, the waiting batch still goes out as 0x07.
    Staged_Columns = v.Columns;
    const int t = ++TmpCount;
    ++FileSamples;
    const std::size_t i = static_cast<std::size_t>(t);
    TimeTmp[i] = v.Time;
    AlarmTmp[i] = static_cast<std::uint8_t>(v.Alarm);
    if (v.Columns & 0x01) {
        GPSTmp[i] = v.Longitude;
        // Latitudes follow the block of 30 longitudes: that of record 4 is at 34.
        GPSTmp[i + hkd::Batch] = v.Latitude;
    }
    if (v.Columns & 0x02)
        for (std::size_t k = 0; k < 4; ++k) TempsTmp[i + k * hkd::Batch] = v.Temps[k];
    if (v.Columns & 0x04)
        for (std::size_t k = 0; k < 2; ++k) StabTmp[i + k * hkd::Batch] = v.Stab[k];
    if (v.Columns & 0x08) FlashTmp[i] = v.FlashFree;
    if (v.Columns & 0x10) QualFlagsTmp[i] = v.QualFlags;
    if (v.Columns & 0x20) StatFlagsTmp[i] = v.StatFlags;
    // An append resets TmpCount, which is why the index was kept in t for the return value.
    if (Staged_Age.Staged(t, hkd::Batch)) Append_Staged();
    ++Samples_Stored;
    return t;
}

bool Housekeeping_Store::Keep_Sample(const HKD_Values& v, std::uint8_t requests) {
    SampleValid = 0;
    // Requests are served before the plausibility test, so that an implausible sample does not
    // swallow a new file period or a restart that came with it.
    if (requests & hkd::Take_New_File) {
        Close_File_Period();
        Begin_File_Period(v.Time);
        Await_Master_Period = 0;
    }
    // The next valid sample then goes to slot 0; the old ring contents stay but no longer count.
    if (requests & hkd::Take_Restart) HistCount = -1;
    if (!v.Valid()) {
        ++Samples_Rejected;
        return false;
    }
    SampleValid = 1;
    // The result is not needed: a sample held back from the files still enters the history and
    // counts as kept.
    Stage(v);
    // HistCount goes on counting beyond the ring size and only the slot wraps, so sample number
    // History_Size overwrites slot 0, the oldest.
    ++HistCount;
    hkd::Put_Sample({TimeHist.get(), AlarmHist.get(), GPSHist.get(), TempsHist.get(), StabHist.get(),
                     FlashHist.get(), QualFlagsHist.get(), StatFlagsHist.get(), H},
                    static_cast<std::size_t>(HistCount % hkd::History_Size), v);
    Current = v;
    return true;
}
