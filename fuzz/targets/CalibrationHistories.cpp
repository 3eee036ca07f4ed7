// Absolute-calibration histories (".HIS"): any bytes, loaded and listed by the history window,
// each of the first entries shown in detail, one receiver of two entries read back and combined
// into a new entry. After a combined entry is appended, both walks over the file (to its end,
// and over its count) must list it last: an entry appended where no walk reaches stops the run.
// Seeds: histories of both layouts whose entries the history writer appended.
#include <cstdlib>

#include "FuzzTarget.h"
#include "calibration/CalibrationHistory.h"
#include "calibration/TAbsCalHis.h"
#include "calibration/TCalRes.h"

namespace {

const std::string kFile = "FUZZ.HIS";
const std::string kContext = "Fuzz --> calibration histories";

Calibration_Record Record(int receiver, int channels, std::int32_t time) {
    Calibration_Record r;
    r.Model = 3;
    r.Type = receiver;
    r.Time = time;
    r.Channels = channels;
    r.EnvTemp = 290.0f;
    r.Pressure = 1000.0f;
    r.HotTemp = 300.0f;
    r.ColdTemp = receiver == 1 ? 0.0f : 77.0f;
    for (int c = 0; c < channels; ++c) {
        const auto i = static_cast<std::size_t>(c);
        r.Flags[i] = 1;
        r.Frequencies[i] = (receiver == 1 ? 22.24f : 51.26f) + static_cast<float>(c);
        r.Gain[i] = 0.002f + 0.0001f * static_cast<float>(c);
        r.NoiseDiode[i] = 150.0f;
        r.Tsys[i] = 500.0f;
        r.Alpha[i] = 0.5f;
    }
    return r;
}

void Write_Seeds() {
    const std::string path = fuzz::Program_Dir() + kFile;
    for (std::int32_t code : {History_Code, History_Code_Old}) {
        fuzz::Write_File(path, fuzz::Packer().i32(code).i32(0).data);
        Append_Combined_Entry(path, Record(1, 7, 1000), Record(2, 7, 1001), kContext);
        Append_Combined_Entry(path, Record(1, 7, 2000), Record(2, 0, 0), kContext);
        Append_Combined_Entry(path, Record(1, 3, 3000), Record(2, 5, 3001), kContext);
        fuzz::Seed(code == History_Code ? "history-three" : "history-older-three", fuzz::Read_File(path));
    }
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Program_Dir() + kFile;
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data), size});
    TAbsCalHis& w = *AbsCalHis;
    w.OpenDialog1.Answer(path);
    w.Button1Click();
    for (int i = 0; i < w.CalibListLB.ItemCount() && i < 3; ++i) {
        w.CalibListLB.SetItemIndex(i);
        w.CalibListLBDblClick();
    }
    const History_File listed = List_History(path, true, kContext);
    const int last = static_cast<int>(listed.Lines.size());
    Calibration_Record r1, r2;
    if (last == 0 || !fill_Calibration_Record(path, r1, 1, 1, kContext) ||
        !fill_Calibration_Record(path, r2, last, 2, kContext))
        return;
    r1.Time = 123456789;
    if (!Append_Combined_Entry(path, r1, r2, kContext)) return;
    for (bool toTheEnd : {true, false}) {
        const History_File f = List_History(path, toTheEnd, kContext);
        if (static_cast<int>(f.Lines.size()) != last + 1 || f.Lines.back().Time[0] != r1.Time) std::abort();
    }
    Write_Absolute_Calibration(fuzz::Program_Dir() + "FUZZ.CLB", listed.Code, r1, r2, kContext);
    Truncate_History(path, 1, kContext);
}

}  // namespace

const fuzz::Registration Registered{{"calibration_histories", fuzz::Windows::Always, Write_Seeds, Run}};
