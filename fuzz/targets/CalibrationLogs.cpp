// Calibration logs ("CAL.LOG"): any bytes, loaded and drawn by the calibration-history
// inspection, then given the next calibration by the log writer. Whatever the log held before,
// the writer must leave a log that reads whole (it appends where the counted entries end, or
// keeps a damaged log aside and begins a new one): a log it made unreadable stops the run.
// Seeds: logs the writer makes from a gain calibration, a noise calibration and sky tippings.
#include <cstdlib>
#include <vector>

#include "FuzzTarget.h"
#include "acquisition/TUtility.h"
#include "calibration/TInspCals.h"
#include "files/CalibrationLogModel.h"
#include "files/CalibrationResults.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Files.h"

namespace {

const std::string kLog = "CAL.LOG";

// The master's results of every kind, as the data-package thread leaves them in RAD.
void Set_Up_Instrument() {
    RAD.Rec1_Channels[0] = 7;
    RAD.Rec2_Channels[0] = 7;
    for (int c = 0; c < 7; ++c) {
        RAD.Rec1_Frequencies[0][c] = 22.24f + 0.8f * static_cast<float>(c);
        RAD.Rec2_Frequencies[0][c] = 51.26f + static_cast<float>(c);
    }
    for (int c = 0; c < 14; ++c) {
        RAD.Cal_Gain[0][c] = 0.01f + 0.001f * static_cast<float>(c);
        RAD.Cal_Tsys[0][c] = 500.0f + static_cast<float>(c);
        RAD.SkyTip_Tn[0][c] = 300.0f - static_cast<float>(c);
        RAD.SkyTip_LinCor[0][c] = 0.999f;
        RAD.SkyTip_ChiQ[0][c] = 0.1f;
        RAD.SkyTip_Channel_Flags[0][c] = c % 3 == 0 ? 0 : 1;
    }
    RAD.SkyTip_Points[0] = 3;
    RAD.SkyTip_Rec1_Valid[0] = 1;
    RAD.SkyTip_Rec2_Valid[0] = 1;
    for (int a = 0; a < 4; ++a) {
        RAD.SkyTip_Point_Values[0][a] = 1.0f + static_cast<float>(a);
        for (int c = 0; c < 14; ++c) {
            RAD.SkyTip_Curve1[0][c][a] = 0.2f * static_cast<float>(a + 1);
            RAD.SkyTip_Curve2[0][c][a] = 0.01f * static_cast<float>(a) + 0.02f;
        }
    }
}

void Write_Seeds() {
    Set_Up_Instrument();
    const std::string path = fuzz::Program_Dir() + kLog;
    plat::fs::DeleteFile(path);
    FileStore.update_log_file(0, 0, 760000000, 0, TUtility::Log_Results(0));
    fuzz::Seed("log-gain", fuzz::Read_File(path));
    FileStore.update_log_file(1, 0, 760000600, 0, TUtility::Log_Results(0));
    RAD.SkyTip_Rec2_Valid[0] = 0;
    FileStore.update_log_file(3, 0x0102, 760001200, 0, TUtility::Log_Results(0));
    fuzz::Seed("log-three-kinds", fuzz::Read_File(path));
    RAD.SkyTip_Rec2_Valid[0] = 1;
    FileStore.update_log_file(3, 0x0202, 760001800, 0, TUtility::Log_Results(0));
    FileStore.update_log_file(0, 0, 760002400, 0, TUtility::Log_Results(0));
    fuzz::Seed("log-both-receivers", fuzz::Read_File(path));
}

bool Reads_Whole(const std::string& path) {
    const std::string bytes = fuzz::Read_File(path);
    Calibration_Log_Model m;
    return Read_Calibration_Log(std::span<const unsigned char>(
                                    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                                m)
        .Read;
}

void Run(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Set_Up_Instrument(), true);
    (void)ready;
    const std::string dir = fuzz::Program_Dir();
    for (const plat::FoundFile& f : plat::fs::FindFiles(dir, "*CAL*")) plat::fs::DeleteFile(dir + f.Name);
    fuzz::Write_File(dir + kLog, {reinterpret_cast<const char*>(data), size});
    InspCals->Show_Calibration_File(kLog);
    // A sky tipping takes the most of the log's layout.
    FileStore.update_log_file(3, 0x0101, 760003000, 0, TUtility::Log_Results(0));
    if (!Reads_Whole(dir + kLog)) std::abort();
    InspCals->Show_Calibration_File(kLog);
}

}  // namespace

const fuzz::Registration Registered{{"calibration_logs", fuzz::Windows::Always, Write_Seeds, Run}};
