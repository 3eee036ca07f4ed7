// The table of section 12 of a translation file: archiving words and the Attention window. One row per key,
// naming the targets that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
constexpr Target t0[] = {{K::Text, nullptr, 750}};
constexpr Target t1[] = {{K::Text, nullptr, 751}};
constexpr Target t2[] = {{K::Text, nullptr, 752}};
constexpr Target t3[] = {{K::Text, nullptr, 753}};
constexpr Target t4[] = {{K::Text, nullptr, 754}};
constexpr Target t5[] = {{K::Text, nullptr, 755}};
constexpr Target t6[] = {{K::Text, nullptr, 756}};
constexpr Target t7[] = {{K::Text, nullptr, 757}};
constexpr Target t8[] = {{K::Text, nullptr, 758}};
constexpr Target t9[] = {{K::Text, nullptr, 759}};
constexpr Target t10[] = {{K::Text, nullptr, 760}};
constexpr Target t11[] = {{K::Title, "Attention", 0}};

constexpr Entry kEntries[] = {
    {{12, 0, 0, 0, 1}, "Archiving Data Files:", t0},
    {{12, 0, 0, 0, 2}, "Archiving", t1},
    {{12, 0, 0, 0, 3}, "Archiving & Concat.", t2},
    {{12, 0, 0, 0, 4}, "Converting Data Files (ASCII/BUFR):", t3},
    {{12, 0, 0, 0, 5}, "Converting Data Files (netCDF):", t4},
    {{12, 0, 0, 0, 6}, "Concat. CS Files:", t5},
    {{12, 0, 0, 0, 7}, "Archiving CS Files:", t6},
    {{12, 0, 0, 0, 8}, "Converting CS Files (ASCII/BUFR):", t7},
    {{12, 0, 0, 0, 9}, "Converting CS Files (netCDF):", t8},
    {{12, 0, 0, 0, 10}, "Convert", t9},
    {{12, 0, 0, 0, 11}, "Convert", t10},
    {{12, 0, 0, 0, 12}, "Attention", t11},
};

}  // namespace

const std::span<const Entry> Section_12_Entries{kEntries};

}  // namespace language
