// Which quality and status strips of the housekeeping charts apply to an instrument model, and
// the short model names the housekeeping windows caption themselves with. A temperature
// profiler has no receiver 1 and delivers no liquid-water or water-vapour quality, the tau
// radiometers deliver attenuation only, and so on: one row per model code 1 .. 19.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hkd_layout {

constexpr int First_Model = 1;
constexpr int Last_Model = 19;
constexpr int Name_Slots = 40;  // the name table; entries past Last_Model stay empty

// The layout flags of one radiometer slot (1 = applies, 0 = does not), all 0 before a file of a
// known model was loaded.
struct Instrument_Layout {
    std::int32_t LWP_Available = 0;
    std::int32_t IWV_Available = 0;
    std::int32_t HPC_Available = 0;
    std::int32_t TPC_Available = 0;
    std::int32_t TPB_Available = 0;
    std::int32_t Rec1_Available = 0;
    std::int32_t Rec2_Available = 0;
    std::array<std::int32_t, 2> SkyDip_Available{};  // receiver 1, receiver 2
    std::int32_t ND_Rec1 = 0;
    std::int32_t ND_Rec2 = 0;
    bool operator==(const Instrument_Layout&) const = default;
};

// Sets every flag of layout from the model's row; a code outside 1 .. 19 changes nothing and
// gives false.
bool Apply_Model_Layout(int model, Instrument_Layout& layout);

// Entry 0 "NO INSTRUMENT", entries 1 .. 19 the model names; entries 20 .. 39 are left as they are.
void Fill_Model_Names(std::array<std::string, Name_Slots>& names);
// The short name of a model code: "NO INSTRUMENT" for 0, empty for any code without a name
// (negative, 20 and above), so a caller never reads outside the table.
std::string Model_Name(int model);
// The name table's entry for a model code, or an empty text outside 0 .. 39.
const std::string& Name_Entry(const std::array<std::string, Name_Slots>& names, int model);

// What decides whether a strip is drawn.
enum class Strip_Gate {
    Always,
    LWP,
    IWV,
    HPC,
    TPC,
    TPB,
    HPC_And_TPC,
    TPC_And_LWP,
    Rec1,
    Rec2,
    SkyDip,  // either receiver
    ND_Rec1,
    ND_Rec2
};
bool Strip_Drawn(const Instrument_Layout& layout, Strip_Gate gate);

struct Strip {
    const char* Label;
    Strip_Gate Gate;
};
// The strips of the quality chart and of the status chart, top to bottom, with their labels. A
// strip that is not drawn leaves its row empty; its label is written in every case.
extern const std::array<Strip, 8> Quality_Strips;
extern const std::array<Strip, 15> Status_Strips;
// The gate of a strip by its label text; Always for a label of neither table.
Strip_Gate Gate_Of(const std::string& label);

}  // namespace hkd_layout
