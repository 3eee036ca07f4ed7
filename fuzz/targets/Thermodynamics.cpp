// The thermodynamic routines: any temperature and dew-point profile (heights and values as the
// profile files and the level-2 thread hand them over) through the interpolations of the
// radiosonde export, the dew-point and humidity conversions, the stability indices, the liquid
// water profile, the thermodynamic diagram's curves and value look-ups, and any position through
// its degrees, minutes and seconds.
// Input: the kind of humidity (bit 0: relative), the two level counts (one byte each), surface
// pressure, a height, a humidity, a latitude and a longitude (four bytes each), then the
// temperature levels and the dew-point levels (height as four-byte integer, value as float).
// Missing bytes read as zero.
// Seeds: a standard atmosphere at a few stations, and profiles with heights at the ends of the
// integer range.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "FuzzTarget.h"
#include "base/PositionText.h"
#include "files/TRAOBs.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "live/profiles/TPCMonitor.h"
#include "platform/Application.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTempProf.h"

namespace {

constexpr int kMaxLevels = 200;  // what a retrieval may give a profile

class Cursor {
  public:
    Cursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t U8() {
        std::uint8_t v = 0;
        Take(&v, 1);
        return v;
    }
    std::int32_t I32() {
        std::uint8_t b[4]{};
        Take(b, 4);
        return static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                         (static_cast<std::uint32_t>(b[3]) << 24));
    }
    float F32() {
        const std::uint32_t u = static_cast<std::uint32_t>(I32());
        float v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }

  private:
    void Take(std::uint8_t* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) out[i] = at_ < size_ ? data_[at_++] : 0;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct Profile {
    std::int32_t N = 0;
    std::vector<std::int32_t> Heights;
    std::vector<float> Values;
    void Read(Cursor& c, std::int32_t n) {
        N = n;
        Heights.resize(static_cast<std::size_t>(std::max(n, 1)));
        Values.resize(Heights.size());
        for (std::int32_t i = 0; i < n; ++i) {
            Heights[static_cast<std::size_t>(i)] = c.I32();
            Values[static_cast<std::size_t>(i)] = c.F32();
        }
    }
};

void Run(const std::uint8_t* data, std::size_t size) {
    Cursor c(data, size);
    const int kind = c.U8() & 1;
    const std::int32_t nT = c.U8() % (kMaxLevels + 1), nD = c.U8() % (kMaxLevels + 1);
    const float psfc = c.F32(), height = c.F32(), humidity = c.F32(), latitude = c.F32(), longitude = c.F32();
    Profile t, d;
    t.Read(c, nT);
    d.Read(c, nD);
    // The height as a file holds it: whole metres.
    const auto h = std::isfinite(height) ? static_cast<std::int32_t>(std::clamp(height, -2.0e9f, 2.0e9f)) : 0;
    const float T0 = t.Values[0], Td0 = d.Values[0];

    TPCWindow& w = TPCWin;
    if (nT > 0) {
        TRAOBs::interpolate_Profile(h, nT, t.Heights.data(), t.Values.data());
        TTPBSingle1::calc_DewPoint(kind, h, humidity, nT, t.Heights.data(), t.Values.data());
        w.get_T(height, nT, t.Heights.data(), t.Values.data());
        TPCWindow::get_Value_at_Altitude(height, nT, t.Heights.data(), t.Values.data());
        TPCWindow::get_Temp_at_Pressure(psfc, humidity, nT, t.Heights.data(), t.Values.data());
        // The liquid-water profile fills every level a profile window holds.
        std::vector<float> content(static_cast<std::size_t>(LPRWindow::Max_Levels));
        TLevel2Process::Liquid_Water_Profile(humidity, psfc, height, nT, t.Heights.data(), content.data());
    }
    w.Es_of_T(T0);
    w.T_of_Es(humidity);
    w.Pseudo_Potential_Temperature(T0, Td0, psfc);
    TLevel2Process::Calc_Relative_Humidity(T0, humidity);
    TTempProf::calc_Absolute_Humidity(T0, humidity);
    Form1->calc_relative_humidity(humidity, T0);
    Stability_Indices indices;
    w.Calculate_Stability_Indices(&indices, psfc, nT, t.Heights.data(), t.Values.data(), nD, d.Heights.data(),
                                  d.Values.data(), 2);
    RAD.Pressure[0] = psfc;
    TPCMonitor.Draw_TDD(nT, t.Heights.data(), t.Values.data(), nD, d.Heights.data(), d.Values.data(), 1);
    TPCMonitor.show_Tpp_Curve();
    position_text::Both(latitude, longitude);
    // The messages of floating-point faults are shown, not left to pile up.
    plat::Application::Instance().ProcessMessages();
}

// ---- Seeds

struct Seed_Profile {
    const char* Name;
    float Psfc;
    std::int32_t Base;  // the station's height
    std::int32_t Step;
    float Latitude, Longitude;
};

void Write_Seeds() {
    const Seed_Profile cases[] = {{"lowland", 1013.25f, 0, 250, 50.9f, 6.9f},
                                  {"mountain", 700.0f, 3000, 500, -16.5f, -68.1f},
                                  {"boundary-layer", 1000.0f, 100, 50, 78.2f, 15.6f},
                                  {"integer-ends", 1000.0f, -2147483398, 1073741824, 1e30f, -1e30f}};
    for (const Seed_Profile& s : cases) {
        for (const int kind : {0, 1}) {
            const std::uint8_t levels = 20;
            fuzz::Packer p;
            p.u8(static_cast<std::uint8_t>(kind)).u8(levels).u8(levels);
            p.f32(s.Psfc)
                .f32(static_cast<float>(std::int64_t{s.Base} + 3 * std::int64_t{s.Step}))
                .f32(kind ? 70.0f : 8.0f);
            p.f32(s.Latitude).f32(s.Longitude);
            for (int i = 0; i < levels; ++i)
                p.i32(static_cast<std::int32_t>(static_cast<std::int64_t>(s.Base) + std::int64_t{i} * s.Step))
                    .f32(288.15f - 0.0065f * static_cast<float>(std::int64_t{i} * s.Step));
            for (int i = 0; i < levels; ++i)
                p.i32(static_cast<std::int32_t>(static_cast<std::int64_t>(s.Base) + std::int64_t{i} * s.Step))
                    .f32(280.0f - 0.008f * static_cast<float>(std::int64_t{i} * s.Step));
            fuzz::Seed(std::string("thermodynamics-") + s.Name + (kind ? "-relative" : "-absolute"), p.data);
        }
    }
}

}  // namespace

const fuzz::Registration Registered{{"thermodynamics", fuzz::Windows::Always, Write_Seeds, Run}};
