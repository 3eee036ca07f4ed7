// The detector voltage files of the diagnostics window: the recording written in the new layout
// and read back in either layout. A file is read whole and checked before the window's recording
// is replaced, so that a short or damaged file leaves the shown recording as it was.
#include "calibration/VoltageFiles.h"

#include <algorithm>

#include "diagnostics/TDiag.h"
#include "diagnostics/VoltageRecording.h"
#include "files/Files.h"

namespace {

constexpr const char* kStore = "Files --> Files::store_voltage_file_new";
constexpr const char* kLoadNew = "Files --> Files::load_voltage_file_new";
constexpr const char* kLoadOld = "Files --> Files::load_voltage_file_old";

// The largest file the model can hold: the header with seven channels per receiver and a
// slave, then 100000 records of four sources of fourteen values and the time.
constexpr std::int64_t kLargestFile = 28 + 12 + 8 + 4 * 4 * voltage::Channels +
                                      std::int64_t{voltage::Capacity} * 4 * (1 + 4 * 2 * voltage::Channels);

}  // namespace

void store_voltage_file_new(Files& f, const std::string& fileName) {
    if (!Diag) return;
    const TDiag& d = *Diag;
    // The recording's own channels, not those of whatever radiometer is connected now.
    const voltage::Description& c = d.DiagDescription;
    const std::string bytes = voltage::Encode(std::clamp(d.DiagSampleCount, 0, voltage::Capacity),
                                              d.DiagIntTimeIndex, d.DiagSourceKind, c.Slave_Present, c.Master,
                                              c.Slave, d.DiagTimes, d.DiagValues_M, d.DiagValues_S);
    const int h = f.safe_open(kStore, fileName, "w+b");
    if (h < 0) return;
    f.safe_write(kStore, bytes.data(), 1, bytes.size(), h);
    f.safe_close(h);
}

namespace {

// The file's bytes (at most as many as the largest recording needs), or nothing when it cannot
// be opened or read.
bool Read_Whole(Files& f, const char* context, const std::string& fileName, std::string& bytes) {
    if (!f.safe_exists(context, fileName)) return false;
    const int h = f.safe_open(context, fileName, "rb");
    if (h < 0) return false;
    const std::int64_t size = std::min(f.safe_size(h), kLargestFile);
    bytes.assign(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), '\0');
    const bool ok = size > 0 && f.safe_read(context, bytes.data(), 1, bytes.size(), h);
    f.safe_close(h);
    return ok;
}

// The int32 at the start of the file (0 when it is shorter).
std::int32_t File_Code(const std::string& bytes) {
    if (bytes.size() < 4) return 0;
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = u << 8 | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(u);
}

bool Take(Files& f, const char* context, const std::string& fileName, const std::string& bytes) {
    voltage::Decoded d = voltage::Decode(bytes);
    if (!d.Value) {
        f.log_file_event(fileName, "", "Refused as a detector voltage file: " + d.Fault, context);
        return false;
    }
    if (!d.Value->Old) {
        f.VLT_Slave_Present = d.Value->Slave_Present;
        f.VLT_Rec1_Channels = d.Value->Master.Rec1;
        f.VLT_Rec2_Channels = d.Value->Master.Rec2;
        f.VLT_Rec1_Channels_S = d.Value->Slave_Receivers.Rec1;
        f.VLT_Rec2_Channels_S = d.Value->Slave_Receivers.Rec2;
    }
    if (Diag) Diag->Take_Voltage_File(std::move(*d.Value));
    return true;
}

}  // namespace

bool load_voltage_file_new(Files& f, const std::string& fileName) {
    std::string bytes;
    if (!Read_Whole(f, kLoadNew, fileName, bytes)) return false;
    const std::int32_t code = File_Code(bytes);
    if (code == voltage::Code_Old) return load_voltage_file_old(f, fileName);
    return code == voltage::Code_New && Take(f, kLoadNew, fileName, bytes);
}

bool load_voltage_file_old(Files& f, const std::string& fileName) {
    std::string bytes;
    if (!Read_Whole(f, kLoadOld, fileName, bytes)) return false;
    return File_Code(bytes) == voltage::Code_Old && Take(f, kLoadOld, fileName, bytes);
}
