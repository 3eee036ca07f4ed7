// The column products of the level-2 cycle: liquid water path (with its clear-sky offset, learnt
// from quiet zenith samples and kept in LWP.OFF) and integrated water vapour, retrieved from each
// sample, averaged over their objects' counts, graded by the spectral quality and handed over.
#include <algorithm>
#include <cmath>

#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"

namespace {

constexpr std::int32_t Contents_Infrared = 0x40;
constexpr std::uint8_t Request_New_Sample = 0x02;
// A rejected average at this elevation or above re-sends the previous value.
constexpr float Quality_Elevation = 70.0f;

std::string Offset_File() {
    return Current_Settings().ProgramDir + "LWP.OFF";
}

}  // namespace

void TLevel2Process::Select_Column_Inputs(int slot, float* inputs) const {
    const bool fromSpectrum = Current_Settings().RetrievalSource[static_cast<std::size_t>(slot)] != 0 &&
                              SPCChannelIndex[slot][0] >= 0;
    const Retrieval_Set* set = RetrievalSet.get();
    if (fromSpectrum && set) {
        const int count = std::clamp(set->NFreq[slot], 0, rs::MaxFreq);
        for (int i = 0; i < count; ++i) {
            const int k = SPCChannelIndex[slot][i];
            if (k >= 0 && k < Spectrum_Size) inputs[i] = Spectrum_TB[static_cast<std::size_t>(k)];
        }
        return;
    }
    Select_TB_Inputs(slot, inputs);
}

void TLevel2Process::Process_LWP() {
    std::array<float, rs::MaxFreq> inputs{};
    Select_Column_Inputs(PS_LWP, inputs.data());
    SampleElevation = Elevation;
    const float lwp = Apply_LWP_Retrieval(inputs.data(), 0);
    if (!std::isfinite(lwp)) {
        ++Column_Values_Refused;
        return;
    }
    // Clear sky: no infrared reading, or a sky more than about 27 K colder than the air.
    const bool infrared = (RAD.Sample_Contents[0] & Contents_Infrared) != 0;
    if (lwp_offset::Learn(LWP_Ring, LWP_Noise_Limit, LWP_Offset, lwp, Elevation,
                          !infrared || SensorIRT1 < SensorT - 300.0f))
        LWP_Offset_Changed = 1;
    // With the correction off the raw value is delivered; the learnt offset is kept, so that
    // switching it off does not overwrite LWP.OFF with 0.
    Sum_LWP += lwp - (LWPOffsetOn ? LWP_Offset : 0.0f);
    if (BRTWin.Rain_Flag & 0x01) Rain_LWP = 1;
    if (RAD.LWMRetrievalLoaded) {
        std::array<float, rs::MaxFreq> lwm{};
        Select_TB_Inputs(PS_LWM, lwm.data());
        const float value = Apply_LWP_Retrieval(lwm.data(), 1);
        if (std::isfinite(value)) Sum_LWM += value;
        Track_Quality(PS_LWM, true);
    }
    ++Count_LWP;
    Track_Quality(PS_LWP, true);
    if (Count_LWP != LWPWin.AveragingCount) return;
    Count_LWP = 0;
    const float count = static_cast<float>(LWPWin.AveragingCount);
    if (!live::Hand_Over_Gate(LWPWin.hSyncDispLWP, [this] { return Terminated(); })) {
        Sum_LWP = Sum_LWM = 0;
        Rain_LWP = 0;
        return;
    }
    if (Keeps_Average(PS_LWP, Rain_LWP)) RAD.LWP_Value = Sum_LWP / count;
    if (RAD.LWMRetrievalLoaded) {
        std::uint8_t discarded = 0;
        if (Keeps_Average(PS_LWM, discarded)) LWM_Average = Sum_LWM / count;
        Sum_LWM = 0;
    }
    Sum_LWP = 0;
    RAD.LWP_Angle =
        TB_Vector[static_cast<std::size_t>(std::clamp(RAD.BRT_Channel_Count, 0, Vector_Size - 1))];
    LWPWin.CurrentTime = BRTWin.Sample_Time;
    LWPWin.CurrentRain = Rain_LWP;
    Rain_LWP = 0;
    Product_Started[PS_LWP] = 1;
    Reset_Quality(PS_LWP);
    if (RAD.LWMRetrievalLoaded) Product_Started[PS_LWM] = 1;
    live::Carry_Product_Marks(LWPWin.Sample_Requests, LWPWin.Kind.Product_Bit);
    live::Post_Request(LWPWin.DispFlags, Request_New_Sample, LWPWin.hStartDispLWP);
}

void TLevel2Process::Process_IWV() {
    std::array<float, rs::MaxFreq> inputs{};
    Select_Column_Inputs(PS_IWV, inputs.data());
    SampleElevation = Elevation;
    const float iwv = Apply_IWV_Retrieval(inputs.data());
    if (!std::isfinite(iwv)) {
        ++Column_Values_Refused;
        return;
    }
    Sum_IWV += iwv;
    if (BRTWin.Rain_Flag & 0x01) Rain_IWV = 1;
    ++Count_IWV;
    Track_Quality(PS_IWV, true);
    if (Count_IWV != IWVWin.AveragingCount) return;
    Count_IWV = 0;
    if (!live::Hand_Over_Gate(IWVWin.hSyncDispIWV, [this] { return Terminated(); })) {
        Sum_IWV = 0;
        Rain_IWV = 0;
        return;
    }
    if (Keeps_Average(PS_IWV, Rain_IWV)) RAD.IWV_Value = Sum_IWV / static_cast<float>(IWVWin.AveragingCount);
    Sum_IWV = 0;
    IWVWin.CurrentTime = BRTWin.Sample_Time;
    RAD.IWV_Angle =
        TB_Vector[static_cast<std::size_t>(std::clamp(RAD.BRT_Channel_Count, 0, Vector_Size - 1))];
    IWVWin.CurrentRain = Rain_IWV;
    Rain_IWV = 0;
    Product_Started[PS_IWV] = 1;
    Reset_Quality(PS_IWV);
    live::Carry_Product_Marks(IWVWin.Sample_Requests, IWVWin.Kind.Product_Bit);
    live::Post_Request(IWVWin.DispFlags, Request_New_Sample, IWVWin.hStartDispIWV);
}

bool TLevel2Process::Keeps_Average(int slot, std::uint8_t& flag) {
    // The first average after a reset is kept whatever its quality; later ones only when the
    // quality passes or the sample looks low enough for the water-vapour test not to matter.
    if (!Product_Started[static_cast<std::size_t>(slot)]) return true;
    return Apply_Quality(slot, flag, true) != 0 || Elevation < Quality_Elevation;
}

float TLevel2Process::Clear_Sky_LWP_Offset(float lwp) {
    return lwp_offset::Candidate(LWP_Ring, LWP_Noise_Limit, lwp);
}

void TLevel2Process::Get_LWP_Offset() {
    static const std::string context = "Level2Processing --> TLevel2Process::Get_LWP_Offset";
    const std::string name = Offset_File();
    if (!FileStore.safe_exists(context, name)) {
        LWP_Offset = 0.0f;
        return;
    }
    const int handle = FileStore.safe_open(context, name, "rb");
    if (handle < 0) return;
    float offset = 0;
    if (FileStore.safe_read(context, &offset, 4, 1, handle)) LWP_Offset = offset;
    FileStore.safe_close(handle);
}

void TLevel2Process::Write_LWP_Offset(float offset) {
    static const std::string context = "Level2Processing --> TLevel2Process::Write_LWP_Offset";
    if (!(std::fabs(offset) < lwp_offset::Largest_Stored_Offset)) return;
    const int handle = FileStore.safe_open(context, Offset_File(), "w+b");
    if (handle < 0) return;
    FileStore.safe_write(context, &offset, 4, 1, handle);
    FileStore.safe_close(handle);
}
