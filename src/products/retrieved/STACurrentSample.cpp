// The stability current-sample file CS.STA: the samples collected during one of the humidity
// handler's current-sample intervals, in the STA data-file format, written through CS.STA.TMP in
// the temporary directory and moved into the current-sample directory, then offered to the
// conversions that are switched on.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/ProgramSettings.h"
#include "files/DataFileFrame.h"
#include "link/Radiometer.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/retrieved/STAWindow.h"

void STAWindow::CS_write(const std::string& name) {
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CSCount <= 0 || dirs.CSDir.empty()) return;
    const std::size_t count = static_cast<std::size_t>(std::min(CSCount, sta::CS_Capacity));
    const bool overwrite = CSSettings.FileOverwrite;
    // The header's range covers LI .. SI; CAPE and missing values do not enter it.
    float min = 10000.0f, max = -10000.0f;
    for (std::size_t k = 0; k < count; ++k)
        for (std::size_t i = 0; i < sta::K_Indices; ++i) {
            const float v = CSValues[k * sta::Index_Count + i];
            if (v < min) min = v;
            if (v > max) max = v;
        }
    IndexEnabled.fill(1);
    cs_file::Bytes b;
    b.i32(FileCode::STA).i32(static_cast<std::int32_t>(count)).f32(min).f32(max);
    for (std::int32_t flag : IndexEnabled) b.i32(flag);
    b.i32(RAD.Time_Reference);
    for (std::size_t k = 0; k < count; ++k) {
        b.i32(CSTime[k]).u8(CSRain[k]);
        for (std::size_t i = 0; i < sta::Index_Count; ++i) b.f32(CSValues[k * sta::Index_Count + i]);
    }
    const std::string target = dirs.CSDir + (overwrite ? std::string("CS.STA") : name);
    // A file that cannot be opened keeps the samples for the next interval's file.
    if (!cs_file::Write_And_Move("STAWindow.cpp --> STAWindow::CS_write", dirs.TempDir + "CS.STA.TMP", target,
                                 b))
        return;
    ++CS_Files_Written;
    cs_file::Queue_Conversions(target, true);
    CSCount = 0;
}
