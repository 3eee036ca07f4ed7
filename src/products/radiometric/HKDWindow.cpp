/*
 * Carries a delivered housekeeping sample through the base class's staging and history into the
 * CS.HKD accumulation, and a delivered level-0 sample into packed raw records for the growing LV0
 * file. Store_Sample and Store_LV0 are the entries; each holds its own period lock for the whole
 * store, so a close from another thread waits for the sample in progress. The closing methods take
 * the same lock again, so it must allow re-entry by its holder. A period is open while its sample
 * count is 0 or more; its name can already be set before that.
 */
#include "products/radiometric/HKDWindow.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "base/ProgramSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/RadiometricFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/radiometric/TDispHKD.h"

HKDWindow HKDWin;

namespace {
using live::Zeroed;
// Also the distance between the value blocks: value k of sample i lies at i + k * C.
constexpr std::size_t C = hkd::CS_Capacity;

}  // namespace

// All rings, staging and current-sample arrays are allocated once, here: a sample allocates
// nothing.
namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<HKDWin, &HKDWindow::CSInterval>(Config_Id::HKDWin_CSInterval),
        Config_Member<HKDWin, &HKDWindow::CSEnabled>(Config_Id::HKDWin_CSEnabled),
    });
}

}  // namespace

HKDWindow::HKDWindow()
    : Housekeeping_Store(TMP_HKD, ".HKD"),
      CS_Time(Zeroed<std::int32_t>(C)),
      CS_Flash(Zeroed<std::int32_t>(C)),
      CS_QualFlags(Zeroed<std::int32_t>(C)),
      CS_StatFlags(Zeroed<std::int32_t>(C)),
      CS_Alarm(Zeroed<std::uint8_t>(C)),
      CS_GPS(Zeroed<float>(2 * C)),
      CS_Temps(Zeroed<float>(4 * C)),
      CS_Stab(Zeroed<float>(2 * C)),
      LV0Buffer(Zeroed<std::uint8_t>(lv0::Buffer_Size)) {
    Bind_Configuration_Settings();
}

HKDWindow::~HKDWindow() = default;

// A second call starts nothing while the pointers are set; Stop_Display clears them, after which a
// new start is possible.
void HKDWindow::Start_Display() {
    if (!DispLV0) {
        auto* lv0 = new TDispLV0();
        lv0->SetFreeOnTerminate(true);
        DispLV0 = lv0;
        lv0->Start();
    }
    if (!DispHKD) {
        auto* thread = new TDispHKD();
        thread->SetFreeOnTerminate(true);
        DispHKD = thread;
        thread->Start();
    }
}

// The threads are set to free themselves at their end, so the pointers are cleared here and must
// not be used afterwards.
void HKDWindow::Stop_Display(std::uint32_t timeout_ms) {
    std::vector<plat::Thread*> threads;
    if (DispHKD) threads.push_back(DispHKD);
    if (DispLV0) threads.push_back(DispLV0);
    if (!threads.empty()) plat::ThreadRegistry::TerminateAndJoin(threads, timeout_ms);
    DispHKD = nullptr;
    DispLV0 = nullptr;
}

// ---- Housekeeping samples

void HKDWindow::Store_Sample(const HKD_Values& v, std::uint8_t requests) {
    // Held over both steps, so that a sample's staging, history entry and current-sample entry are
    // not split by a period being closed. A sample that Keep_Sample rejects does not reach CS.HKD.
    plat::Lock lock(Period_Lock);
    if (Keep_Sample(v, requests)) Accumulate_Current_Sample(v);
}

void HKDWindow::Accumulate_Current_Sample(const HKD_Values& v) {
    if (!cs_file::Generation_Enabled(CSEnabled)) return;
    if (CS_Count >= hkd::CS_Capacity) {
        ++CS_Dropped;  // the interval holds no more; the file keeps the first 4,000
    } else {
        hkd::Put_Sample({CS_Time.get(), CS_Alarm.get(), CS_GPS.get(), CS_Temps.get(), CS_Stab.get(),
                         CS_Flash.get(), CS_QualFlags.get(), CS_StatFlags.get(), C},
                        static_cast<std::size_t>(CS_Count), v);
        ++CS_Count;
    }
    CS_Columns = v.Columns;
    // Called after the sample is stored, so the sample that reaches the interval's end is still
    // part of the file written for it. It runs for a dropped sample too, otherwise a full interval
    // would never end.
    Current_Sample_Interval(v.Time);
}

void HKDWindow::Current_Sample_Interval(std::int32_t sample_time) {
    // An empty name means that no file is due with this sample.
    const std::string name = cs_file::Interval_Boundary(CS_Next_Time, CS_Interval_Used, sample_time, ".HKD");
    if (!name.empty()) CS_write(name);
}

void HKDWindow::reset_file_counters() {
    CS_Count = 0;
    CS_Next_Time = 0;
}

void HKDWindow::CS_write(const std::string& fileName) {
    const std::string context = "HKDWindow --> HKDWindow::CS_write";
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    // Returning here leaves CS_Count alone, so samples gathered before the directories exist stay
    // in the arrays.
    if (CS_Count <= 0 || dirs.CSDir.empty()) return;
    const bool overwrite = CSSettings.FileOverwrite;
    const std::string target = dirs.CSDir + (overwrite ? std::string("CS.HKD") : fileName);
    const std::string temporary = dirs.TempDir + "CS.HKD.TMP";

    // Every record is written with the groups of the newest sample's column word.
    const std::int32_t columns = CS_Columns;
    const std::size_t count = static_cast<std::size_t>(std::min(CS_Count, hkd::CS_Capacity));
    cs_file::Bytes b;
    // 16 bytes are the four header words; 49 is the longest record, with all six groups: 4 time +
    // 1 alarm + 8 + 16 + 8 + 4 + 4 + 4. With columns 0x07 a record takes 37 bytes.
    b.b.reserve(16 + count * 49);
    b.i32(837854832).i32(static_cast<std::int32_t>(count)).i32(RAD.Time_Reference).i32(columns);
    for (std::size_t i = 0; i < count; ++i) {
        b.i32(CS_Time[i]).u8(CS_Alarm[i]);
        if (columns & 0x01) b.f32(CS_GPS[i]).f32(CS_GPS[i + C]);
        if (columns & 0x02)
            for (std::size_t k = 0; k < 4; ++k) b.f32(CS_Temps[i + k * C]);
        if (columns & 0x04)
            for (std::size_t k = 0; k < 2; ++k) b.f32(CS_Stab[i + k * C]);
        if (columns & 0x08) b.i32(CS_Flash[i]);
        if (columns & 0x10) b.i32(CS_QualFlags[i]);
        if (columns & 0x20) b.i32(CS_StatFlags[i]);
    }
    if (!cs_file::Write_And_Move(context, temporary, target, b)) return;  // kept for the next interval
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, true);
    // Emptied only after a successful write; the arrays are not cleared, since the next samples
    // overwrite them from slot 0.
    CS_Count = 0;
}

// ---- Level-0 samples

void HKDWindow::Begin_LV0_Period(std::int32_t sample_time) {
    LV0FileName = Name_File_Period(LV0_File_Base, sample_time, ".LV0");
    FileStore.FinalNames[TMP_LV0] = Period_Final_Name(LV0FileName, ".LV0");
    // The count of -1 with the name set marks a period that is named but still empty; the next
    // stored sample joins it without naming it again.
    LV0FileSamples = LV0TmpCount = -1;
    LV0_File_Name_Set = 1;
}

// Needs LV0_Staged_Layout to be still that of the staged records, because the channel counts and
// the record size passed on are taken from it.
void HKDWindow::Append_LV0_Staged() {
    if (LV0TmpCount < 0) return;
    const lv0::Layout& l = LV0_Staged_Layout;
    const auto n = static_cast<std::size_t>(l.Channels);
    LV0_Samples samples;
    samples.Master_Type = RAD.Radiometer_Type[0];
    // A slave of unknown model still marks the records as carrying the slave's fields.
    samples.Slave_Type = l.Slave ? std::max(1, RAD.Radiometer_Type[1]) : 0;
    samples.Time_Reference = RAD.Time_Reference;
    samples.Channel_Count = l.Channels;
    samples.Frequencies = std::span<const float>(RAD.BRT_Frequencies, n);
    samples.IR_Channel_Count = l.IR;
    samples.IR_Wavelengths = std::span<const float>(RAD.IR_Wavelengths[0], static_cast<std::size_t>(l.IR));
    samples.GPS_Longitude = RAD.GPS_Longitude[0];
    samples.GPS_Latitude = RAD.GPS_Latitude[0];
    samples.Alpha = std::span<const float>(RAD.Alpha, n);
    samples.DelT = std::span<const float>(RAD.DeltaT, n);
    samples.Raw = std::span<const std::uint8_t>(LV0Buffer.get(), lv0::Buffer_Size);
    samples.Raw_Record_Size = l.Record_Size();
    FileStore.store_LV0_temporary(&LV0TmpCount, samples);
    LV0TmpCount = -1;
}

void HKDWindow::Close_LV0_Period() {
    plat::Lock lock(LV0_Period_Lock);
    // Cleared before the early return, so that a named but empty period is given up too and the
    // next sample names a new one.
    LV0_File_Name_Set = 0;
    if (LV0FileSamples < 0) return;
    // Marked closed first; a further close then returns early and renames nothing.
    LV0FileSamples = -1;
    Append_LV0_Staged();
    FileStore.Rename_TMP_Files(TMP_LV0);
}

namespace {

// Packs values one behind the other without padding, in the machine's byte order. It knows no end
// of the buffer, so the caller must have made sure that the record fits.
class Raw_Writer {
  public:
    explicit Raw_Writer(std::uint8_t* at) : at_(at) {}
    template <class T>
    void Put(T v) {
        std::memcpy(at_, &v, sizeof v);
        at_ += sizeof v;
    }
    // Arrays must be passed as a span of the channels in use: a std::array given directly would
    // match the template above and be copied whole, with all 40 entries.
    void Put(std::span<const float> values) {
        for (float v : values) Put(v);
    }

  private:
    std::uint8_t* at_;
};

}  // namespace

void HKDWindow::Store_LV0(const LV0_Values& v, std::uint8_t requests) {
    plat::Lock lock(LV0_Period_Lock);
    // Carried out before the layout check, so a refused sample still closes the old period and
    // names the new one.
    if (requests & hkd::Take_New_File) {
        Close_LV0_Period();
        Begin_LV0_Period(v.Time);
    }
    const lv0::Layout& l = v.Layout;
    // These bounds keep the spans below inside the sample's arrays and the batch inside the
    // staging block: the largest record, 40 channels, 2 infrared and a slave, has 32 + 640 + 8 + 8
    // = 688 bytes, and 30 of them take 20,640 of 30,000.
    if (l.Channels < 1 || l.Channels > lv0::Max_Channels || l.IR < 0 || l.IR > lv0::Max_IR) {
        ++LV0_Refused;
        return;
    }
    // The file's header describes one record layout: a sample of another layout than the
    // records of the open period begins a period of its own.
    if (LV0FileSamples >= 0 && !(l == LV0_Staged_Layout)) Close_LV0_Period();
    if (LV0FileSamples < 0 && !LV0_File_Name_Set) Begin_LV0_Period(v.Time);
    // Set only after a differing period has been closed, since that close still writes its records
    // with the old layout.
    LV0_Staged_Layout = l;
    const int t = ++LV0TmpCount;
    ++LV0FileSamples;
    const auto n = static_cast<std::size_t>(l.Channels);
    // Records lie at multiples of the record size. With 14 channels, 2 infrared and no slave a
    // record has 32 + 224 + 8 = 264 bytes, so record 3 starts at byte 792.
    Raw_Writer w(LV0Buffer.get() + static_cast<std::size_t>(t) * static_cast<std::size_t>(l.Record_Size()));
    // The order and number of values written from here must agree with Record_Size: eight single
    // values make its 32 bytes, the four channel rows its 16 per channel, the slave's two fields
    // its 8.
    w.Put(v.Time);
    w.Put(std::span<const float>(v.Ud.data(), n));
    w.Put(v.Elevation);
    w.Put(v.Azimuth);
    w.Put(v.Tamb);
    w.Put(v.Flags);
    if (l.Slave) {
        w.Put(v.TambSlave);
        w.Put(v.FlagsSlave);
    }
    w.Put(std::span<const float>(v.Gain.data(), n));
    w.Put(std::span<const float>(v.Tsys.data(), n));
    w.Put(std::span<const float>(v.Tn.data(), n));
    w.Put(v.EnvTemp);
    w.Put(v.Pressure);
    w.Put(v.Humidity);
    w.Put(std::span<const float>(v.IRT.data(), static_cast<std::size_t>(l.IR)));
    // Appending sets LV0TmpCount back to -1, so the next record starts at the front of the block
    // again.
    if (LV0_Staged_Age.Staged(t, lv0::Batch)) Append_LV0_Staged();
    ++LV0_Samples_Stored;
}
