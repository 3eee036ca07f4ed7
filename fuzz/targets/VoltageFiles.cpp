// The detector voltage files (".VLT") of the diagnostics window: any bytes loaded through the
// window's "Load" (read, checked, taken and drawn), then saved again through its "Save". A
// recording of the new layout that is taken must come back as the same bytes (its own channel
// description, not the connected radiometer's).
// Seeds: recordings of several source kinds, with and without a slave part, written by the
// program's own file writer, and an old-layout one.
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/VoltageRecording.h"
#include "platform/Files.h"
#include "shell/TOKMess.h"

namespace {

std::string In_Path() {
    return fuzz::Program_Dir() + "FUZZ.VLT";
}
std::string Out_Path() {
    return fuzz::Program_Dir() + "AGAIN.VLT";
}

void Write_Seeds() {
    voltage::Samples times(voltage::Capacity), m(voltage::Buffer_Size), s(voltage::Buffer_Size);
    for (int i = 0; i < 6; ++i) {
        times[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
        for (int src = 0; src < voltage::Sources; ++src)
            for (int c = 0; c < voltage::Channels; ++c) {
                m[voltage::Index(src, c, i)] = 0.5f + 0.01f * static_cast<float>(src * 10 + c + i);
                s[voltage::Index(src, c, i)] = 0.7f + 0.01f * static_cast<float>(src * 10 + c + i);
            }
    }
    voltage::Receivers master, slave;
    master.Rec1 = 7;
    master.Rec2 = 7;
    master.Freq1 = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f};
    master.Freq2 = {51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.3f, 58.0f};
    slave.Rec1 = 2;
    slave.Freq1 = {90.0f, 150.0f};
    fuzz::Seed("vlt-two-receivers",
               voltage::Encode(6, 3, {1, 2, 3, 7}, 0, master, slave, times, m, voltage::Samples()));
    fuzz::Seed("vlt-with-slave", voltage::Encode(4, 0, {1, 0, 5, 2}, 1, master, slave, times, m, s));
    fuzz::Seed("vlt-no-detectors",
               voltage::Encode(3, 6, {4, 8, 0, 6}, 0, {}, {}, times, m, voltage::Samples()));
    fuzz::Seed("vlt-channels-never-connected", voltage::Encode(2, 1, {1, 2, 0, 0}, 1, {}, {}, times, m, s));
    // The old layout: seven values per detector source, no channel description.
    fuzz::Packer old;
    old.i32(voltage::Code_Old).i32(2).i32(0).i32(1).i32(4).i32(0).i32(0);
    for (int i = 0; i < 2; ++i) {
        for (int c = 0; c < voltage::Channels; ++c) old.f32(0.1f * static_cast<float>(c + i));
        old.f32(295.0f).f32(static_cast<float>(i + 1));
    }
    fuzz::Seed("vlt-old-layout", old.data);
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::Write_File(In_Path(), bytes);
    TDiag& d = *Diag;
    d.DiagChartMode = 0;
    d.DiagOpen.Answer(In_Path());
    d.ButDiagVoltLoadClick();
    if (OKMess) OKMess->Close();
    const auto decoded = voltage::Decode(bytes);
    // An empty recording is not saved (the window says so).
    if (d.DiagChartMode == 2 && decoded.Value && d.DiagSampleCount > 0) {
        d.DiagSave.Answer(Out_Path());
        d.ButDiagVoltSaveClick();
        const std::string again = fuzz::Read_File(Out_Path());
        // A whole file of the new layout is saved back as it was (bytes past its records aside).
        if (!decoded.Value->Old &&
            (again.size() > bytes.size() || bytes.compare(0, again.size(), again) != 0))
            std::abort();
        if (!voltage::Decode(again).Value) std::abort();
        plat::fs::DeleteFile(Out_Path());
    }
    plat::fs::DeleteFile(In_Path());
    plat::fs::DeleteFile(fuzz::Program_Dir() + "FileAccessErrors.LOG");
}

}  // namespace

const fuzz::Registration Registered{{"voltage_files", fuzz::Windows::Always, Write_Seeds, Run}};
