// The attenuation step of the level-2 cycle: the attenuation of every channel (and of the
// spectrum) from the sample's brightness temperatures, averaged over the brightness temperatures'
// count and handed to ATNWin.
#include <algorithm>
#include <cmath>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"

namespace {

constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::size_t Mode_ATN = 2;

// Adds the values to the sums when every one of them is a finite number.
bool Add_Finite(const float* values, int count, float* sums) {
    if (!std::all_of(values, values + count, [](float v) { return std::isfinite(v); })) return false;
    for (int i = 0; i < count; ++i) sums[i] += values[i];
    return true;
}

}  // namespace

void TLevel2Process::Process_ATN() {
    ATS_Mode = RAD.ProductMode[Mode_ATN] == 4 ? 1 : 0;
    // The online cycle applies no attenuation retrieval: in either mode the attenuation comes from
    // the mean radiating temperature. With the switch off every channel would be stored as 0 dB.
    TmrAttenuationOn = 1;
    const int n = RAD.BRT_Channel_Count;
    // More channels than the object's sample holds are refused whole.
    if (n < 1 || n > atn::Max_Channels || n >= Vector_Size) return;
    const int m =
        std::clamp(BRTWindow::Spectrum_Count(), 0, std::min<int>(Spectrum_Size, atn::Spectrum_Rows - 1));
    std::array<float, Vector_Size> channels{};
    // A sample whose attenuation fails or is not a number is left out of the average.
    if (!Retrieve_Attenuation(n, RAD.BRT_Frequencies, TB_Vector.data(), channels.data()) ||
        !Add_Finite(channels.data(), n, Sum_ATN.data())) {
        ++Column_Values_Refused;
        return;
    }
    if (m > 0) {
        std::array<float, Spectrum_Size> spectrum{};
        if (Retrieve_Attenuation(m, RAD.SPC_Frequencies, Spectrum_TB.data(), spectrum.data()))
            Add_Finite(spectrum.data(), m, Sum_SPC_ATN.data());
    }
    if (BRTWin.Rain_Flag & 0x01) Rain_ATN = 1;
    ++Count_ATN;
    // The attenuation is averaged with the brightness temperatures' count.
    if (Count_ATN != BRTWin.Avg_Samples) return;
    Count_ATN = 0;
    const float count = static_cast<float>(BRTWin.Avg_Samples);
    if (!live::Hand_Over_Gate(ATNWin.hSyncDispATN, [this] { return Terminated(); })) {
        Sum_ATN.fill(0.0f);
        Sum_SPC_ATN.fill(0.0f);
        Rain_ATN = 0;
        return;
    }
    const float angle = TB_Vector[static_cast<std::size_t>(n)];
    for (int c = 0; c < n; ++c)
        ATNWin.CurrentSample[static_cast<std::size_t>(c)] = Sum_ATN[static_cast<std::size_t>(c)] / count;
    ATNWin.CurrentSample[static_cast<std::size_t>(n)] = angle;
    Sum_ATN.fill(0.0f);
    if (m > 0) {
        for (int k = 0; k < m; ++k)
            RAD.Avg_Spectrum_Attenuation[k] = Sum_SPC_ATN[static_cast<std::size_t>(k)] / count;
        RAD.Avg_Spectrum_Attenuation[m] = angle;
        Sum_SPC_ATN.fill(0.0f);
    }
    ATNWin.CurrentRain = Rain_ATN;
    ATNWin.CurrentTime = BRTWin.Sample_Time;
    Rain_ATN = 0;
    live::Carry_Product_Marks(ATNWin.Sample_Requests, atn::Product_Bit);
    live::Post_Request(ATNWin.DispFlags, Request_New_Sample, ATNWin.hStartDispATN);
}
