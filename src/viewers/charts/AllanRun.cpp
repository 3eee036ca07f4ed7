/*
 * Prepares a stability run and clears up its files afterwards. Write_Definition builds the record
 * with Definition and saves its serialized bytes, while Free_Result_Name finds a result name not
 * yet held in the folder. Run_Files_In has to be called before the run as well: Delete_Run_Files
 * checks the files present at the end against that earlier sorted list and deletes those that are
 * new and are no result.
 */
#include "viewers/charts/AllanRun.h"

#include <algorithm>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "files/OwnNames.h"
#include "platform/Files.h"

namespace allan {

namespace {

constexpr const char* Definition_Context = "AllenVariance --> TAllan::Create_Allan_MDF";
constexpr const char* Delete_Context = "AllenVariance --> TAllan::Delete_Unwanted_Allan_BRT_HKD";
constexpr const char* Result_Context = "AllenVariance --> TAllan::Terminate_Measurement";
constexpr int Available = 2, Recorded = 3;

bool Is_Result(const std::string& name) {
    // The case is levelled first, so .aln counts as well, and the length test keeps size() - 4
    // from wrapping below zero.
    const std::string upper = Upper(name);
    return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".ALN") == 0;
}

}  // namespace

float Target_Elevation(std::uint8_t target) {
    return target == 0 ? -90.0f : 0.0f;
}

MDF_Record Definition(const Definition_Settings& s) {
    MDF_Record r;
    r.Code = s.Code;
    r.MasterID = s.Master;
    r.SlaveID = s.Slave;
    // The flags all start as Available; the assignments below override single entries, so they
    // must come after the fill.
    r.Flag.fill(Available);
    r.Flag[MP_Reserved] = 0;
    // The housekeeping selection as stored, without its record bit: the run records no housekeeping.
    r.Flag[MP_HKD] = s.Housekeeping_Mask & ~MDF_Record::HousekeepingMarker;
    r.Flag[MP_BRT] = Recorded;
    r.StartTrigger = 0;
    r.RepTrig = 0;
    r.RepTrigPeriod = 60;
    r.FileName = Run_File_Name;
    r.Integration[MP_BRT] = 0;  // the shortest integration time: one sample a second
    r.TimeRef = 1;
    r.StartMode = 0;
    r.TermMode = 0;  // limited by a duration
    r.StopMode = 0;
    // 1000 samples give a duration of 3000; the range that Samples_From_Text allows tops out at
    // 300000, far inside 32 bits.
    r.Duration = 3 * s.Samples;
    r.MeasFnText = Run_File_Name;
    r.ScanMode = 0;
    r.PositionCode = Encode_Position(Target_Elevation(s.Target), 0.0f);
    // No calibration interrupts the run; the window's periods are carried as they are.
    r.RelCal = 0;
    r.RelCalPeriod = s.Rel_Cal_Period;
    r.RelCalTrigger = 1;
    r.RelCalIntTime = s.Rel_Cal_Time;
    r.NoiseCal = 0;
    r.NoiseCalPeriod = s.Noise_Cal_Period;
    r.SkyTip = 0;
    r.TipAngles.assign(
        s.Tip_Angles.begin(),
        s.Tip_Angles.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.Tip_Angles.size()),
                                                        MDF_Record::MaxTippingAngles));
    r.TipAzimuth = s.Tip_Azimuth;
    r.TipPeriod = s.Tip_Period;
    r.TPBRepetition = s.TPB_Repetition;
    r.IRRAngle = 90.0f;
    r.QualityMode = -1;  // every sample counts: a stability run keeps all it measures
    return r;
}

bool Write_Definition(const std::string& path, const Definition_Settings& s) {
    const std::string bytes = Serialize_MDF(Definition(s));
    const int h = FileStore.safe_open(Definition_Context, path, "w+b");
    if (h < 0) return false;
    // The flush counts as part of the write, so an error that shows only when buffered bytes go
    // out also gives false.
    const bool written = FileStore.safe_write(Definition_Context, bytes.data(), 1, bytes.size(), h) &&
                         FileStore.safe_flush(Definition_Context, h);
    FileStore.safe_close(h);
    return written;
}

std::string Free_Result_Name(const std::string& dir, const std::string& name) {
    if (!own_names::Held_In(dir, name)) return name;
    const std::size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    // Only the name is chosen here; nothing is created or reserved. With RUN.ALN and RUN_2.ALN
    // held, the answer is RUN_3.ALN.
    for (int k = 2;; ++k) {
        const std::string candidate = stem + Sprintf("_%d", k) + ext;
        if (!own_names::Held_In(dir, candidate)) return candidate;
    }
}

std::vector<std::string> Run_Files_In(const std::string& dir) {
    std::vector<std::string> names;
    for (const plat::FoundFile& f : plat::fs::FindFiles(dir, std::string(Run_File_Name) + "_*"))
        if (!f.IsDirectory && f.Name != "." && f.Name != "..") names.push_back(f.Name);
    // Delete_Run_Files searches such a list with binary_search, which needs this order.
    std::sort(names.begin(), names.end());
    return names;
}

int Delete_Run_Files(const std::string& dir, const std::vector<std::string>& before) {
    int deleted = 0;
    for (const std::string& name : Run_Files_In(dir)) {
        if (Is_Result(name) || std::binary_search(before.begin(), before.end(), name)) continue;
        // dir has to end with its separator, as the name is joined straight to it; a file that
        // cannot be deleted is not counted.
        if (FileStore.safe_delete(Delete_Context, dir + name)) ++deleted;
    }
    return deleted;
}

}  // namespace allan
