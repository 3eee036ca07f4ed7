// Loading a calibration log into the inspection window: the log is read whole through the file
// layer, handed to the reader, and the counts, dates and channel lists are shown from the model.
#include <vector>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/TInspCals.h"
#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace mt = message_text;

namespace {

const std::string kContext = "InspCals --> TInspCals::Load_Calibration_File";
constexpr int kWrongFileFormat = 69;  // "The file '%s' is not a valid|calibration data file!|File Format"

void Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

}  // namespace

int TInspCals::Load_Calibration_File(const std::string& name) {
    const std::string path = (Form1 ? Form1->ProgramDir : std::string()) + name;
    if (!FileStore.safe_exists(kContext, path)) return 0;
    for (plat::Image* strip : {&TipStatHidden, &TipStat2Hidden}) {
        plat::Canvas& c = strip->Canvas();
        Fill_Area(c, plat::colors::Black,
                  {0, 0, TipStatHidden.Canvas().Width(), TipStatHidden.Canvas().Height()});
    }
    TipStatPB.Invalidate();
    TipStat2PB.Invalidate();

    std::vector<unsigned char> bytes;
    const int h = FileStore.safe_open(kContext, path, "rb");
    if (h < 0) {
        Message(Sprintf(Program_Text(mt::Cal_Log_Not_Opened).c_str(), name.c_str()));
        return 0;
    }
    const std::int64_t size = FileStore.safe_size(h);
    bool read = size >= 0;
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        read = FileStore.safe_read(kContext, bytes.data(), 1, bytes.size(), h);
    }
    FileStore.safe_close(h);
    const Log_Read_Result r = read ? Read_Calibration_Log(bytes, *this) : Log_Read_Result{};
    if (r.WrongCode || !read) {
        Message(Sprintf(Form1 ? Form1->FormatTexts[kWrongFileFormat].c_str()
                              : "The file '%s' is not a valid|calibration data file!|File Format",
                        name.c_str()));
        return 0;
    }
    if (!r.Read) {
        Message(Sprintf(Program_Text(mt::Cal_Log_Damaged).c_str(), name.c_str(), r.Fault.c_str(), r.Offset));
        return 0;
    }
    SetCaption(name);
    GainSamp.SetCaption(Sprintf("%d", NumGainCals));
    NoiseSamp.SetCaption(Sprintf("%d", NumNoiseCals));
    TipSamp.SetCaption(Sprintf("%d", NumTipCals));
    for (int k = 0; k < 3; ++k) {
        Plot_Binding p = Plot(k);
        p.Rec1CB->ClearItems();
        p.Rec2CB->ClearItems();
        for (int c = 0; c < Channels(); ++c)
            (c < NumChanRec1 ? p.Rec1CB : p.Rec2CB)
                ->AddItem(Sprintf("%6.3f GHz", static_cast<double>(ChanFreq[static_cast<std::size_t>(c)])));
        const std::int32_t stored = k == GainPlot ? GainStored : k == NoisePlot ? NoiseStored : TipStored;
        // A kind without entries keeps the dates of the log shown before; so does one whose
        // first entry has no time.
        if (stored == 0 || (*p.Times)[0] == 0) continue;
        p.FirstCal->SetCaption(Calibration_Time_Text((*p.Times)[0]));
        p.LastCal->SetCaption(Calibration_Time_Text((*p.Times)[static_cast<std::size_t>(stored - 1)]));
    }
    const int total = NumGainCals + NumNoiseCals + NumTipCals;
    GainProgress.SetRange(0, total);
    GainProgress.SetPosition(total);
    return 1;
}
