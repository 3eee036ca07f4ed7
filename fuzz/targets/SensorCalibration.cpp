// The sensor calibration files (".SCL") of the diagnostics window: any bytes loaded for either
// radiometer through the file service (read, checked, shown in the calibration editor), then
// stored again from the editor; what is stored must read back.
// Seeds: the default set and a changed one in the new layout by the program's own writer, and
// the same cut to the old layout's length under its code.
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "diagnostics/SensorCalibrationFile.h"
#include "diagnostics/TDiag.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

std::string Path() {
    return fuzz::Program_Dir() + "FUZZ.SCL";
}

void Write_Seeds() {
    SensorCalibration defaults;
    defaults.Version = 1;
    fuzz::Seed("scl-defaults", sensor_cal::Encode(defaults));
    SensorCalibration changed = defaults;
    for (int i = 0; i < 12; ++i) changed.Use[i] = i % 2;
    for (int i = 0; i < 5; ++i) {
        changed.A[i] = -1.5f + static_cast<float>(i);
        changed.G[i] = 98.0f + static_cast<float>(i);
    }
    changed.HumidityCoeff = 0.003f;
    changed.IRR2A = -3.0f;
    const std::string bytes = sensor_cal::Encode(changed);
    fuzz::Seed("scl-changed", bytes);
    fuzz::Packer old;
    old.i32(sensor_cal::Code_Old);
    fuzz::Seed("scl-old-length", old.data + bytes.substr(4, sensor_cal::Size_Old - 4));
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const std::int8_t slot = static_cast<std::int8_t>(data[0] & 1);
    fuzz::Write_File(Path(), {reinterpret_cast<const char*>(data + 1), size - 1});
    if (load_sensor_calibration_file(FileStore, Path(), slot)) {
        store_sensor_calibration_file(FileStore, Path(), slot);
        if (!sensor_cal::Decode(fuzz::Read_File(Path()), Diag->Received_Calibration[slot])) std::abort();
    }
    plat::fs::DeleteFile(Path());
    plat::fs::DeleteFile(fuzz::Program_Dir() + "FileAccessErrors.LOG");
}

}  // namespace

const fuzz::Registration Registered{{"sensor_calibration", fuzz::Windows::Always, Write_Seeds, Run}};
