/*
 * Holds one row of layout flags per instrument model and the two lists of chart strips, each strip
 * with the gate that decides whether it is drawn. A model code picks a row, Apply_Model_Layout
 * copies its flags to the caller, and Strip_Drawn then tests a strip's gate against those flags.
 * Gate_Of finds the gate from the label text, so the labels serve as keys as well as captions.
 */
#include "viewers/sensors/HousekeepingLayout.h"

namespace hkd_layout {

namespace {

// The position in Model_Rows is the model code less one, so rows must not be reordered, and a new
// model goes at the end together with a higher Last_Model. A row left out would have a null Name,
// which cannot be made into a string. The flags are given by position in the order noted below.
struct Model_Row {
    const char* Name;
    Instrument_Layout Layout;  // LWP IWV HPC TPC TPB Rec1 Rec2 {SD1 SD2} ND1 ND2
};

// clang-format off
const std::array<Model_Row, Last_Model> Model_Rows = {{
    {"QWV-FENDRA",          {0, 0, 0, 1, 1, 0, 1, {0, 0}, 0, 1}},
    {"QWV-SUMRIX",          {1, 1, 1, 0, 0, 1, 0, {1, 0}, 1, 0}},
    {"QWV-KOLVAR",          {1, 1, 1, 1, 1, 1, 1, {1, 0}, 1, 1}},
    {"QWV-15-90",           {1, 0, 0, 0, 0, 1, 0, {1, 0}, 1, 1}},
    {"QWV-LKOLVAR",         {1, 1, 1, 1, 1, 1, 1, {0, 0}, 1, 1}},
    {"QWV-150-90",          {1, 0, 0, 0, 0, 1, 0, {1, 0}, 1, 1}},
    {"QWV-36-90",           {1, 0, 0, 0, 0, 1, 0, {1, 0}, 1, 1}},
    {"QWV-LWP",             {1, 1, 0, 0, 0, 1, 0, {1, 0}, 1, 0}},
    {"QWV-LWP-U90",         {1, 1, 0, 0, 0, 1, 1, {1, 1}, 1, 1}},
    {"QWV-BRINDO",          {1, 0, 0, 0, 0, 1, 0, {1, 0}, 0, 0}},
    {"QWV-VESK-KV",         {1, 1, 1, 1, 1, 1, 1, {0, 0}, 1, 1}},
    {"QWV-VESK-183",        {1, 1, 1, 0, 0, 1, 0, {0, 0}, 1, 0}},
    {"QWV-VESK-119-90",     {1, 0, 0, 1, 1, 1, 1, {0, 1}, 1, 1}},
    {"QWV-TIP-225",         {0, 0, 0, 0, 0, 1, 0, {1, 0}, 0, 0}},
    {"QWV-TIP-225-340",     {0, 0, 0, 0, 0, 1, 0, {1, 0}, 0, 0}},
    {"QWV-LWP-U72-82",      {1, 1, 0, 0, 0, 1, 1, {1, 1}, 1, 1}},
    {"QWV-LWP-FENDRA",      {1, 1, 0, 1, 1, 1, 1, {1, 0}, 1, 1}},
    {"QWV-LSUMRIX",         {1, 1, 1, 0, 0, 1, 0, {0, 0}, 1, 0}},
    {"QWV-LSUMRIX-225-340", {1, 1, 1, 0, 0, 1, 1, {0, 1}, 1, 0}},
}};
// clang-format on

constexpr const char* No_Instrument = "NO INSTRUMENT";

bool Known(int model) {
    return model >= First_Model && model <= Last_Model;
}

// Does no check of its own, so callers make sure of the range first. Code 4 gives index 3,
// "QWV-15-90"; code 0 would wrap round to a huge index.
const Model_Row& Row_Of(int model) {
    return Model_Rows[static_cast<std::size_t>(model - First_Model)];
}

}  // namespace

const std::array<Strip, 8> Quality_Strips = {{
    {"LWP:", Strip_Gate::LWP},
    {"IWV:", Strip_Gate::IWV},
    {"Attenuation:", Strip_Gate::Always},
    {"Hum. Profile:", Strip_Gate::HPC},
    {"Temp. Profile:", Strip_Gate::TPC},
    {"Temp. Profile BL:", Strip_Gate::TPB},
    {"Rel. Hum. Prof.:", Strip_Gate::HPC_And_TPC},
    {"Liquid Water Prof.:", Strip_Gate::TPC_And_LWP},
}};

// The noise diode strips have gates of their own because they do not follow the receiver flags:
// QWV-BRINDO has receiver 1 set but ND_Rec1 clear.
const std::array<Strip, 15> Status_Strips = {{
    {"Rec.1 Channels:", Strip_Gate::Rec1},
    {"Rec.2 Channels:", Strip_Gate::Rec2},
    {"Rain Flag:", Strip_Gate::Always},
    {"Dew Blower:", Strip_Gate::Always},
    {"BL-Mode:", Strip_Gate::Always},
    {"Skydip Cal.:", Strip_Gate::SkyDip},
    {"Gain Cal.:", Strip_Gate::Always},
    {"Noise Cal.:", Strip_Gate::Always},
    {"ND Rec.1:", Strip_Gate::ND_Rec1},
    {"ND Rec.2:", Strip_Gate::ND_Rec2},
    {"R1 Temp. Stab.:", Strip_Gate::Rec1},
    {"R2 Temp. Stab.:", Strip_Gate::Rec2},
    {"Power Failure:", Strip_Gate::Always},
    {"Amb.Tar. Stab.:", Strip_Gate::Always},
    {"Alarm:", Strip_Gate::Always},
}};

// The whole row is assigned at once, so no flag of an earlier model remains. After false the
// caller still holds the earlier layout and has to clear it itself if it wants none.
bool Apply_Model_Layout(int model, Instrument_Layout& layout) {
    if (!Known(model)) return false;
    layout = Row_Of(model).Layout;
    return true;
}

void Fill_Model_Names(std::array<std::string, Name_Slots>& names) {
    names[0] = No_Instrument;
    for (int m = First_Model; m <= Last_Model; ++m) names[static_cast<std::size_t>(m)] = Row_Of(m).Name;
}

std::string Model_Name(int model) {
    // Tested before Known, which rejects 0.
    if (model == 0) return No_Instrument;
    return Known(model) ? Row_Of(model).Name : std::string();
}

const std::string& Name_Entry(const std::array<std::string, Name_Slots>& names, int model) {
    // Static, so the reference returned for a bad code stays valid. Otherwise the reference points
    // into names and lives only as long as that table.
    static const std::string none;
    return model >= 0 && model < Name_Slots ? names[static_cast<std::size_t>(model)] : none;
}

bool Strip_Drawn(const Instrument_Layout& l, Strip_Gate gate) {
    switch (gate) {
        case Strip_Gate::Always:
            return true;
        case Strip_Gate::LWP:
            return l.LWP_Available != 0;
        case Strip_Gate::IWV:
            return l.IWV_Available != 0;
        case Strip_Gate::HPC:
            return l.HPC_Available != 0;
        case Strip_Gate::TPC:
            return l.TPC_Available != 0;
        case Strip_Gate::TPB:
            return l.TPB_Available != 0;
        // Needs both profiles: QWV-SUMRIX has HPC but no TPC, so its "Hum. Profile:" strip is
        // drawn and "Rel. Hum. Prof.:" is not.
        case Strip_Gate::HPC_And_TPC:
            return l.HPC_Available != 0 && l.TPC_Available != 0;
        case Strip_Gate::TPC_And_LWP:
            return l.TPC_Available != 0 && l.LWP_Available != 0;
        case Strip_Gate::Rec1:
            return l.Rec1_Available != 0;
        case Strip_Gate::Rec2:
            return l.Rec2_Available != 0;
        case Strip_Gate::SkyDip:
            // One receiver is enough: QWV-VESK-119-90 has only the second flag set.
            return l.SkyDip_Available[0] != 0 || l.SkyDip_Available[1] != 0;
        case Strip_Gate::ND_Rec1:
            return l.ND_Rec1 != 0;
        case Strip_Gate::ND_Rec2:
            return l.ND_Rec2 != 0;
    }
    return false;
}

// Compares the full text, colon included, so changing a label in the tables turns a lookup by the
// old text into Always.
Strip_Gate Gate_Of(const std::string& label) {
    for (const Strip& s : Quality_Strips)
        if (label == s.Label) return s.Gate;
    for (const Strip& s : Status_Strips)
        if (label == s.Label) return s.Gate;
    return Strip_Gate::Always;
}

}  // namespace hkd_layout
