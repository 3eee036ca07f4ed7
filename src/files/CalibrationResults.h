// A slot's latest calibration results as the calibration log takes them: the values the
// radiometer object holds after a gain calibration, a noise calibration or a sky tipping, copied
// into tables of fixed size, and the spline the calibration read-out uses to put per-channel
// values onto the spectrum channels. The acquisition fills them; the log writer reads nothing else.
#pragma once

#include <array>
#include <cstdint>

struct Calibration_Results {
    static constexpr int Channels = 100;         // per-channel tables (both receivers)
    static constexpr int ReceiverChannels = 20;  // the frequency list of a receiver
    static constexpr int TipRows = 14;           // sky-tipping rows: receiver 1 from 0, receiver 2 from 7
    static constexpr int TipPlaces = 30;         // values of a tipping curve row
    using Channel_Table = std::array<float, Channels>;
    using Tip_Curves = std::array<std::array<float, TipPlaces>, TipRows>;

    // The instrument's channels (as reported: the writer bounds them by the lists).
    std::int32_t Rec1_Channels = 0, Rec2_Channels = 0;
    std::array<float, ReceiverChannels> Rec1_Frequencies{}, Rec2_Frequencies{};

    // Set when the results are logged at the spectrum channels: the spectrum is shown and the
    // spline serves the channel set. To_Spectrum takes and gives Channels values.
    bool On_Spectrum = false;
    std::int32_t Spectrum_Channels = 0;
    Channel_Table Spectrum_Frequencies{};
    void (*To_Spectrum)(const float* in, float* out) = nullptr;

    // Gain, system temperature and the sky tipping's noise temperature per channel; the sky
    // tipping's linear correlation and chi-square per row.
    Channel_Table Gain{}, Tsys{}, Tnoise{}, Correlation{}, Chi2{};

    // The sky tipping: its points and their angle values, the receivers' valid flags, each
    // row's status, tipping curve (points + 1 values) and fitted curve (points values).
    std::int32_t Tip_Points = 0;
    std::array<float, ReceiverChannels> Tip_Angles{};
    std::int32_t Rec1_Valid = 0, Rec2_Valid = 0;
    std::array<std::int32_t, TipRows> Channel_Flags{};
    Tip_Curves Curve{}, Fit{};
};
