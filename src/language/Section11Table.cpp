// The table of section 11 of a translation file: axis titles. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
constexpr Target t0[] = {{K::Text, nullptr, 701}};
constexpr Target t1[] = {{K::Text, nullptr, 702}};
// The title of key 3 goes to a Format target although it has no placeholder, as do those of keys
// 4, 6 and 9. In a printf pattern a literal per cent sign has to be doubled, so take care when
// adding one to these four.
constexpr Target t2[] = {{K::Format, nullptr, 83}};
constexpr Target t3[] = {{K::Format, nullptr, 84}};
constexpr Target t4[] = {{K::Text, nullptr, 703}};
constexpr Target t5[] = {{K::Format, nullptr, 85}};
constexpr Target t6[] = {{K::Text, nullptr, 704}};
constexpr Target t7[] = {{K::Text, nullptr, 705}};
constexpr Target t8[] = {{K::Format, nullptr, 86}};
constexpr Target t9[] = {{K::Text, nullptr, 706}};
// The title of key 11 holds a bare per cent sign in brackets, and so does that of key 15. Both go
// to Text targets. As a printf pattern, a per cent sign followed by a bracket is no valid
// conversion, so neither row can simply be switched to Format.
constexpr Target t10[] = {{K::Text, nullptr, 707}};
// The number jumps from 707 to 710 here, and t22 takes 762, beyond section 12's 750 to 760. Read
// the number from the array; it cannot be worked out from the key.
constexpr Target t11[] = {{K::Text, nullptr, 710}};
constexpr Target t12[] = {{K::Text, nullptr, 711}};
constexpr Target t13[] = {{K::Text, nullptr, 712}};
constexpr Target t14[] = {{K::Text, nullptr, 713}};
constexpr Target t15[] = {{K::Text, nullptr, 714}};
constexpr Target t16[] = {{K::Text, nullptr, 715}};
constexpr Target t17[] = {{K::Text, nullptr, 716}};
constexpr Target t18[] = {{K::Text, nullptr, 717}};
constexpr Target t19[] = {{K::Text, nullptr, 718}};
constexpr Target t20[] = {{K::Text, nullptr, 719}};
constexpr Target t21[] = {{K::Text, nullptr, 720}};
constexpr Target t22[] = {{K::Text, nullptr, 762}};

constexpr Entry kEntries[] = {
    {{11, 0, 0, 0, 1}, "Frequency [GHz]", t0},
    {{11, 0, 0, 0, 2}, "Time", t1},
    {{11, 0, 0, 0, 3}, "Brightness Temp. [K]", t2},
    {{11, 0, 0, 0, 4}, "IR Temp. [°C]", t3},
    {{11, 0, 0, 0, 5}, "Elevation [°]", t4},
    {{11, 0, 0, 0, 6}, "Attenuation [dB]", t5},
    {{11, 0, 0, 0, 7}, "Ti:", t6},
    {{11, 0, 0, 0, 8}, "Da:", t7},
    {{11, 0, 0, 0, 9}, "Altitude [km]", t8},
    {{11, 0, 0, 0, 10}, "Absolute Humidity [g/m^3]", t9},
    {{11, 0, 0, 0, 11}, "Relative Humidity [%]", t10},
    {{11, 0, 0, 0, 12}, "LW-Density [g/m^3]", t11},
    {{11, 0, 0, 0, 13}, "P [mbar]", t12},
    {{11, 0, 0, 0, 14}, "Temp.", t13},
    {{11, 0, 0, 0, 15}, "Rel.Hum. [%]", t14},
    {{11, 0, 0, 0, 16}, "W.Sp. [km/h]", t15},
    {{11, 0, 0, 0, 17}, "Wind Dir.", t16},
    {{11, 0, 0, 0, 18}, "Barometric Pressure [mbar]", t17},
    {{11, 0, 0, 0, 19}, "Index [K]", t18},
    {{11, 0, 0, 0, 20}, "Receiver Stability [K]", t19},
    {{11, 0, 0, 0, 21}, "Flash Memory [kBytes]", t20},
    {{11, 0, 0, 0, 22}, "GPS Position [Lat/Long]", t21},
    {{11, 0, 0, 0, 23}, "Azimuth [°]", t22},
};

}  // namespace

const std::span<const Entry> Section_11_Entries{kEntries};

}  // namespace language
