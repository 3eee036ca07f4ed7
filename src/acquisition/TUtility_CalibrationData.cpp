// Calibration data of the utility worker: the calibration stored on the radiometer ("L5"), the
// results of its latest calibration ("L6"), and their interpolation onto a spectrum channel set.
#include <algorithm>
#include <utility>
#include <vector>

#include "acquisition/PayloadReader.h"
#include "acquisition/TUtility.h"
#include "files/CalibrationResults.h"
#include "link/Radiometer.h"

namespace {

constexpr int kMaxFrequencies = 10;  // per receiver in a reply
constexpr int kMaxChannels = 100;    // per slot in the channel tables
// The spline code below fixes knot indexes 5 to 8 to match this count, so the value cannot change
// alone.
constexpr int kRec1Knots = 7;

// The fixed head of both replies.
void Read_Head(PayloadReader& r, std::size_t s) {
    // Each read consumes the next bytes, so the order of these lines is the layout of the reply.
    // The scale factors turn raw integers into values: 29315 * 0.01 gives 293.15, and 50000 * 0.02
    // gives a pressure of 1000.
    r.Into(RAD.Cal_Model_Code[s], r.U8());
    r.Into(RAD.Rec1_Cal_Type[s], r.U8());
    r.Into(RAD.Rec2_Cal_Type[s], r.U8());
    r.Into(RAD.Rec1_Cal_Time[s], r.I32());
    r.Into(RAD.Rec2_Cal_Time[s], r.I32());
    r.Into(RAD.Rec1_Cal_Env_Temp[s], r.U16() * 0.01f);
    r.Into(RAD.Rec2_Cal_Env_Temp[s], r.U16() * 0.01f);
    r.Into(RAD.Rec1_Cal_Pressure[s], r.U16() * 0.02f);
    r.Into(RAD.Rec2_Cal_Pressure[s], r.U16() * 0.02f);
    r.Into(RAD.Rec1_Hot_Temp[s], r.U16() * 0.01f);
    r.Into(RAD.Rec2_Hot_Temp[s], r.U16() * 0.01f);
    r.Into(RAD.Rec1_Cold_Temp[s], r.U16() * 0.01f);
    r.Into(RAD.Rec2_Cold_Temp[s], r.U16() * 0.01f);
}

// The channel counts and frequency lists; false when a count exceeds its table.
bool Read_Frequencies(PayloadReader& r, int& n1, int& n2) {
    n1 = r.U8();
    // The count is checked before it is stored or used as a loop limit. Ten entries still pass;
    // eleven end the parse, with the head fields already read.
    if (n1 > kMaxFrequencies) return false;
    r.Into(RAD.Cal_Rec1_Count, n1);
    for (int i = 0; i < n1; ++i) r.Into(RAD.Cal_Rec1_Frequencies[i], r.F32());
    n2 = r.U8();
    if (n2 > kMaxFrequencies) return false;
    r.Into(RAD.Cal_Rec2_Count, n2);
    for (int i = 0; i < n2; ++i) r.Into(RAD.Cal_Rec2_Frequencies[i], r.F32());
    return r.Ok();
}

// The validity of n channels from a mask byte: the last channel takes bit 0.
void Read_Mask(PayloadReader& r, int base, int n) {
    const std::uint8_t mask = r.U8();
    for (int j = 0; j < n; ++j) {
        // With n = 7, channel 0 takes bit 6 and channel 6 takes bit 0. With n = 10, channels 0 and
        // 1 would need bits 9 and 8, which one byte does not have, so they are stored as 0.
        const int bit = n - 1 - j;
        r.Into(RAD.Cal_Channel_Valid[base + j], bit < 8 ? (mask >> bit) & 1 : 0);
    }
}

}  // namespace

// This reply is grouped by receiver: mask, gains, noise diodes, system noise and alpha of receiver
// 1, then the same blocks for receiver 2. Values go into RAD while reading, so a false return does
// not mean that RAD is unchanged.
bool TUtility::Parse_New_Calib_Data(const std::uint8_t* reply, int length) {
    const std::size_t s = static_cast<std::size_t>(ms);
    PayloadReader r(reply, length);
    Read_Head(r, s);
    int n1 = 0, n2 = 0;
    if (!Read_Frequencies(r, n1, n2)) return false;
    // Receiver 2 follows receiver 1 directly in the tables: with n1 = 7 and n2 = 7 the bases are 0
    // and 7, filling entries 0 to 13.
    for (const auto& [base, n] : {std::pair{0, n1}, std::pair{n1, n2}}) {
        // A receiver without channels has no mask byte either; reading one would shift everything
        // after it.
        if (n == 0) continue;
        Read_Mask(r, base, n);
        for (int j = 0; j < n; ++j) r.Into(RAD.Cal_Gain[s][base + j], static_cast<float>(r.U16()) * 2e-07f);
        for (int j = 0; j < n; ++j)
            r.Into(RAD.Cal_Noise_Diode[s][base + j], static_cast<float>(r.U16()) * 0.1f);
        for (int j = 0; j < n; ++j) r.Into(RAD.Cal_Tsys[s][base + j], static_cast<float>(r.U16()) * 0.1f);
        // Alpha is unsigned in this reply: raw 50000 becomes 5.0, while the signed read of the
        // stored calibration would make -1.5536 of the same two bytes.
        for (int j = 0; j < n; ++j) r.Into(RAD.Cal_Alpha[s][base + j], static_cast<float>(r.U16()) * 0.0001f);
    }
    if (!r.Ok()) return false;
    Interpolate_Calib_Tables(ms);
    return true;
}

bool TUtility::Parse_Calib_Data(const std::uint8_t* reply, int length) {
    const std::size_t s = static_cast<std::size_t>(ms);
    PayloadReader r(reply, length);
    const std::uint8_t state = r.U8();
    // An empty reply leaves CalDataState at its previous value.
    if (!r.Ok()) return false;
    CalDataState = state;
    // Any state other than 1 ends the parse successfully with no further reads, so RAD's
    // calibration tables keep their earlier contents and CalDataState alone tells the outcome.
    if (state != 1) return true;
    Read_Head(r, s);
    int n1 = 0, n2 = 0;
    if (!Read_Frequencies(r, n1, n2)) return false;
    // Ordered by quantity: masks, gains, noise diodes, system noise, alpha (signed here).
    if (n1) Read_Mask(r, 0, n1);
    if (n2) Read_Mask(r, n1, n2);
    // Reads one quantity for both receivers in a row, at most 20 values given the limits on n1 and
    // n2.
    auto table = [&](float* out, float factor, bool isSigned) {
        for (int j = 0; j < n1 + n2; ++j)
            r.Into(out[j], (isSigned ? static_cast<float>(r.I16()) : static_cast<float>(r.U16())) * factor);
    };
    table(RAD.Cal_Gain[s], 2e-07f, false);
    table(RAD.Cal_Noise_Diode[s], 0.1f, false);
    table(RAD.Cal_Tsys[s], 0.1f, false);
    table(RAD.Cal_Alpha[s], 0.0001f, true);
    if (!r.Ok()) return false;
    // Runs only after a complete read, because it replaces the channel values in the tables with
    // spectrum values.
    Interpolate_Calib_Tables(ms);
    return true;
}

bool TUtility::Get_Calib_Data() {
    const Outcome o =
        Exchange({"TUtility::Get_Calib_Data", 64, Tcp::Waits}, Payload("L5"),
                 [this](const std::uint8_t* reply, int length) { return Parse_Calib_Data(reply, length); });
    // Every stored-calibration reply is shown, also one that reports no file or a corrupted one.
    if (o == Outcome::Done) Synchronize([this] { Show_Calib_Data(); });
    // Posted also counts as success, although the results are shown from here only after Done.
    return o == Outcome::Done || o == Outcome::Posted;
}

bool TUtility::Get_New_Calib_Data() {
    const Outcome o = Exchange(
        {"TUtility::Get_New_Calib_Data", 65, Tcp::Waits}, Payload("L6"),
        [this](const std::uint8_t* reply, int length) { return Parse_New_Calib_Data(reply, length); });
    if (o == Outcome::Done) Synchronize([this] { Show_New_Calib_Data(); });
    return o == Outcome::Done || o == Outcome::Posted;
}

bool TUtility::Calib_On_Spectrum() {
    // The spline takes its knots from a master whose receiver 1 has seven channels; with any other
    // set the values stay per channel rather than being replaced by guesses.
    return RAD.Spectrum_Channels > 0 && RAD.Rec1_Channels[0] == kRec1Knots;
}

// Fills a result by value from RAD's tables of the slot. To_Spectrum is the exception to the
// copying: that function reads the channel counts and frequencies from RAD when it is called.
Calibration_Results TUtility::Log_Results(int slot) {
    using R = Calibration_Results;
    const std::size_t s = static_cast<std::size_t>(slot);
    R r;
    r.Rec1_Channels = RAD.Rec1_Channels[s];
    r.Rec2_Channels = RAD.Rec2_Channels[s];
    // The copies have fixed lengths whatever the channel counts are, so the counts tell how many
    // entries have a meaning.
    std::copy_n(RAD.Rec1_Frequencies[s], R::ReceiverChannels, r.Rec1_Frequencies.begin());
    std::copy_n(RAD.Rec2_Frequencies[s], R::ReceiverChannels, r.Rec2_Frequencies.begin());
    r.On_Spectrum = RAD.Spectrum_Available != 0 && Calib_On_Spectrum();
    r.Spectrum_Channels = RAD.Spectrum_Channels;
    std::copy_n(RAD.Spectrum_Frequencies, R::Channels, r.Spectrum_Frequencies.begin());
    r.To_Spectrum = &Interpolate_Calib_Spectrum;
    const std::pair<const float*, R::Channel_Table*> tables[] = {{RAD.Cal_Gain[s], &r.Gain},
                                                                 {RAD.Cal_Tsys[s], &r.Tsys},
                                                                 {RAD.SkyTip_Tn[s], &r.Tnoise},
                                                                 {RAD.SkyTip_LinCor[s], &r.Correlation},
                                                                 {RAD.SkyTip_ChiQ[s], &r.Chi2}};
    for (const auto& [from, to] : tables) std::copy_n(from, R::Channels, to->begin());
    r.Tip_Points = RAD.SkyTip_Points[s];
    std::copy_n(RAD.SkyTip_Point_Values[s], R::ReceiverChannels, r.Tip_Angles.begin());
    r.Rec1_Valid = RAD.SkyTip_Rec1_Valid[s];
    r.Rec2_Valid = RAD.SkyTip_Rec2_Valid[s];
    std::copy_n(RAD.SkyTip_Channel_Flags[s], R::TipRows, r.Channel_Flags.begin());
    for (std::size_t row = 0; row < R::TipRows; ++row) {
        std::copy_n(RAD.SkyTip_Curve1[s][row], R::TipPlaces, r.Curve[row].begin());
        std::copy_n(RAD.SkyTip_Curve2[s][row], R::TipPlaces, r.Fit[row].begin());
    }
    return r;
}

// Works in place and must run once per parsed reply: a second run would take spectrum values for
// receiver channel values. When the spline does not apply, the tables stay per channel.
void TUtility::Interpolate_Calib_Tables(int slot) {
    if (!Calib_On_Spectrum()) return;
    const std::size_t s = static_cast<std::size_t>(slot);
    const int m = std::min(RAD.Spectrum_Channels, kMaxChannels);
    const int r1 = std::clamp(RAD.Spectrum_Split, 0, m);
    // Each receiver's spectrum channels take the flag of its first channel in the reply.
    const std::int32_t first1 = RAD.Cal_Channel_Valid[0], first2 = RAD.Cal_Channel_Valid[RAD.Cal_Rec1_Count];
    // Both flags were saved beforehand because this loop overwrites the entries they came from.
    // With m = 30 and a split of 16, channels 0 to 15 get first1 and 16 to 29 get first2.
    for (int j = 0; j < m; ++j) RAD.Cal_Channel_Valid[j] = j < r1 ? first1 : first2;
    for (float* table : {RAD.Cal_Gain[s], RAD.Cal_Noise_Diode[s], RAD.Cal_Tsys[s], RAD.Cal_Alpha[s]}) {
        float out[kMaxChannels];
        Interpolate_Calib_Spectrum(table, out);
        // Only the first m entries are replaced; the rest of the table keeps its contents.
        std::copy(out, out + m, table);
    }
}

void TUtility::Interpolate_Calib_Spectrum(const float* in, float* out) {
    // The inserted knot makes n + 1 knots, hence the limit of one less than the table size.
    const int n = std::clamp(RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0], 0, kMaxChannels - 1);
    const int m = std::clamp(RAD.Spectrum_Channels, 0, kMaxChannels);
    // Knots: seven of receiver 1, one inserted 1 GHz beyond them, then receiver 2.
    if (n < kRec1Knots || RAD.Rec1_Channels[0] != kRec1Knots) {
        // The fixed indexes below need at least eight knots. Without them the output is set to
        // zero, so the caller never copies unset values.
        std::fill(out, out + m, 0.0f);
        return;
    }
    std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k < kRec1Knots; ++k) {
        x[static_cast<std::size_t>(k)] = RAD.Rec1_Frequencies[0][k];
        y[static_cast<std::size_t>(k)] = in[k];
    }
    const double slopeRun = x[6] - x[5];
    x[7] = x[6] + 1.0;
    // Continues the slope of receiver 1's last two channels over one unit. Values 2.0 at 28 and
    // 2.6 at 30 give a slope of 0.3 and a knot of 2.9 at 31. Equal frequencies give slope 0 and
    // repeat the last value.
    y[7] = in[6] + (slopeRun != 0 ? (in[6] - in[5]) / slopeRun : 0.0);
    for (int k = 8; k <= n; ++k) {
        x[static_cast<std::size_t>(k)] = RAD.Rec2_Frequencies[0][k - 8];
        // The inserted knot shifts receiver 2 by one: knot 8 takes its first frequency and in[7].
        // With n = 7 this loop does not run and the inserted knot is the last.
        y[static_cast<std::size_t>(k)] = in[k - 1];
    }
    // Second derivatives of the natural spline; a step whose divisor is 0 is skipped.
    std::vector<double> y2(static_cast<std::size_t>(n) + 1, 0.0), u(static_cast<std::size_t>(n) + 1, 0.0);
    // Forward elimination: until the backward pass, y2 holds factors rather than second
    // derivatives. The zeros at index 0 set the natural end condition.
    for (int i = 1; i <= n - 1; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double span = x[k + 1] - x[k - 1], h = x[k + 1] - x[k], hPrev = x[k] - x[k - 1];
        if (span == 0 || h == 0 || hPrev == 0) continue;
        const double sig = hPrev / span;
        const double p = sig * y2[k - 1] + 2.0;
        if (p == 0) continue;
        y2[k] = (sig - 1.0) / p;
        u[k] = (y[k + 1] - y[k]) / h - (y[k] - y[k - 1]) / hPrev;
        u[k] = (6.0 * u[k] / span - sig * u[k - 1]) / p;
    }
    y2[static_cast<std::size_t>(n)] = 0;
    // Back substitution has to run downwards, since each entry needs the finished one above it.
    for (int k = n - 1; k >= 0; --k)
        y2[static_cast<std::size_t>(k)] =
            y2[static_cast<std::size_t>(k)] * y2[static_cast<std::size_t>(k) + 1] +
            u[static_cast<std::size_t>(k)];
    // Evaluation; the interval only moves forward.
    int k = 0;
    // k is not reset between channels, so the spectrum frequencies must ascend. It stops at n - 1,
    // so frequencies outside the knots are extrapolated with the first or last interval's cubic.
    for (int j = 0; j < m; ++j) {
        const double t = RAD.Spectrum_Frequencies[j];
        while (k < n - 1 && t > x[static_cast<std::size_t>(k) + 1]) ++k;
        const std::size_t a0 = static_cast<std::size_t>(k), a1 = a0 + 1;
        const double h = x[a1] - x[a0];
        if (h == 0) {
            out[j] = static_cast<float>(y[a0]);
            continue;
        }
        // The weights add up to 1: t = 22.25 between knots 22 and 23 gives a = 0.75 and b = 0.25.
        // At a knot the cubic terms vanish and the curve meets the knot's value.
        const double a = (x[a1] - t) / h, b = (t - x[a0]) / h;
        out[j] = static_cast<float>(a * y[a0] + b * y[a1] +
                                    ((a * a * a - a) * y2[a0] + (b * b * b - b) * y2[a1]) * h * h / 6.0);
    }
}
