// The boundary-layer scan steps of the level-2 cycle: the scan of master and slave arranged in
// the combined channel order (or interpolated to the spectrum frequencies while the instrument
// reports its own spectrum channel set) and handed to BLBWin's display thread.
#include <algorithm>
#include <array>

#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"

namespace {

// The scan of the package in BLBWin's layout; counts that do not fit the tables leave it empty.
struct Scan_Layout {
    int channels = 0, angles = 0;
};

// Spline of one scan column (the n channel values at angle j) to the m spectrum frequencies.
void Interpolate_Column(const float* scan, int n, int w, int j, int m, float* out) {
    std::array<float, blb::Max_Channels> column{};
    for (int c = 0; c < n; ++c) column[static_cast<std::size_t>(c)] = scan[c * w + j];
    std::array<float, 255> spectrum{};
    TLevel2Process::Spline_Spectrum(RAD.BRT_Frequencies, column.data(), n, RAD.SPC_Frequencies, m,
                                    spectrum.data());
    for (int k = 0; k < m; ++k) out[k * w + j] = spectrum[static_cast<std::size_t>(k)];
}

}  // namespace

void TLevel2Process::Merge_BLB_Scan() {
    BLBWindow& b = BLBWin;
    // The scan is arranged into the object only once its display thread has stored the previous
    // one: the gate stays closed from here to the hand-over.
    BLB_Gate_Held = live::Hand_Over_Gate(b.hSyncDispBLB, [this] { return Terminated(); }) ? 1 : 0;
    if (!BLB_Gate_Held) return;
    const int n = RAD.BRT_Channel_Count;
    const int m = RAD.Profile_Angle_Count;
    const int nm = RAD.AutoViewer_Running ? n : RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0];
    const int ns =
        RAD.Slave_Connected && !RAD.AutoViewer_Running ? RAD.Rec1_Channels[1] + RAD.Rec2_Channels[1] : 0;
    const int w = m + 1;
    // Counts beyond the tables (a garbled configuration) deliver an empty scan, which the display
    // thread refuses, instead of reading or writing past a buffer.
    b.Channels = 0;
    b.Angle_Count = 0;
    if (n < 1 || n > blb::Max_Channels || m < 0 || m > blb::Max_Angles || nm < 0 || ns < 0 ||
        (nm + ns) * w > blb::Max_Values || n * w > blb::Max_Values)
        return;
    std::array<float, 2 * blb::Max_Values> work{};
    std::copy_n(RAD.BLB_Sample[0], nm * w, work.begin());
    std::copy_n(RAD.BLB_Sample[1], ns * w, work.begin() + nm * w);
    for (int c = 0; c < n; ++c) {
        const int from = RAD.Channel_Order[c];
        for (int a = 0; a < w; ++a)
            b.Scan[static_cast<std::size_t>(c * w + a)] =
                from >= 0 && from < nm + ns ? work[static_cast<std::size_t>(from * w + a)] : 0.0f;
    }
    const int spectrum = BRTWindow::Spectrum_Count();
    if (RAD.Spectrum_Available && spectrum > 0 && spectrum <= blb::Max_Channels &&
        spectrum * w <= blb::Max_Values) {
        for (int j = 0; j < w; ++j) Interpolate_Column(b.Scan.data(), n, w, j, spectrum, work.data());
        std::copy_n(work.begin(), spectrum * w, b.Scan.begin());
        std::copy_n(RAD.SPC_Frequencies, spectrum, b.Frequencies.begin());
        b.Channels = spectrum;
    } else {
        std::copy_n(RAD.BRT_Frequencies, n, b.Frequencies.begin());
        b.Channels = n;
    }
    std::copy_n(RAD.Profile_Angles, m, b.Angles.begin());
    b.Angle_Count = m;
    // The scan's own block names its elevations only: it points where the package's header says
    // the positioner stands.
    b.Azimuth = RAD.Azimuth[0];
}

void TLevel2Process::Process_BLB() {
    BLBWindow& b = BLBWin;
    if (!BLB_Gate_Held) {
        Consume_Contents(blb::Product_Bit);
        return;
    }
    BLB_Gate_Held = 0;
    b.SampleTime = b.Sample_Time;
    b.SampleRain = b.Rain_Flag;
    if (b.File_Base != RAD.Meas_File_Stamp) b.File_Base = RAD.Meas_File_Stamp;
    if (RAD.New_File_Flags.fetch_and(~blb::Product_Bit) & blb::Product_Bit)
        std::atomic_ref<std::uint8_t>(b.Sample_Requests).fetch_or(BLBWindow::Take_New_File);
    // The scan keeps no history: a display restart has nothing to restart.
    RAD.New_Meas_Flags.fetch_and(~blb::Product_Bit);
    live::Post_Request(b.DispFlags, blb::Request_New_Sample, b.hStartDispBLB);
    Consume_Contents(blb::Product_Bit);
}
