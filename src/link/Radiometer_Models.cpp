// The table of the 19 instrument models and its application to a radiometer slot.
#include "base/TextTable.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"

namespace {

// Band labels: "-" leaves the slot's label as it was; the profiler labels are text-table
// entries (humidity T243, temperature T242, low humidity T244); anything else is literal.
constexpr const char* kNone = nullptr;
// These three strings act as tags. Band_Label compares the pointer and never reads the character,
// so a table row must use the constant itself. The contents differ from one another so that the
// compiler cannot merge the literals into one address, which would make two tags
// indistinguishable.
constexpr const char* kHumid = "\x01";
constexpr const char* kTemp = "\x02";
constexpr const char* kLowHumid = "\x03";

// One row per model, filled by position, so the order of the members is part of the table's
// format. n1 and n2 say how many leading entries of f1 and f2 count, at most 7; the rest are zero
// and are not copied to a slot.
struct ModelRow {
    const char* name;
    const char* label1;
    const char* label2;
    int n1;
    float f1[7];
    int n2;
    float f2[7];
    // Rec1/Rec2 present, sky tipping rec 1/2, noise diode rec 1/2, products LWP IWV HPC TPC TPB
    // BLB, scans, sky-tip averaging, ambient target, noise cal hidden, IRR, met sensors,
    // external elevation, ambient temperature entry.
    std::int8_t flags[20];
    // Frequency axes in GHz: window 1, window 2, window 3, attenuation (low, high each).
    std::int16_t axes[8];
    // Sky-tipping defaults: correlation rec 1, rec 2; CHI^2 rec 1, rec 2.
    float skyTip[4];
};

// Expands to two initialisers, the count and the frequency list, and so fills n1 and f1 or n2 and
// f2 at once. The count has to match the list: a larger one would copy zeros as frequencies, a
// smaller one would drop channels.
#define HUMID_CHANNELS                                         \
    7, {                                                       \
        22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f \
    }
#define TEMP_CHANNELS                                          \
    7, {                                                       \
        51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f \
    }
// Six channels, so the seventh array element stays zero and lies outside the count. The row that
// adds 197.31 GHz spells out its own list of seven.
#define LOWHUMID_CHANNELS                                    \
    6, {                                                     \
        183.91f, 184.81f, 185.81f, 186.81f, 188.31f, 190.81f \
    }
// A count of zero makes the copy loops for that receiver do nothing.
#define NO_CHANNELS \
    0, {}

// The index is the type code itself, which is why row 0 is an empty placeholder. The position of a
// row also selects its description text, so inserting or reordering rows shifts both the codes and
// the texts.
const ModelRow kModels[20] = {
    {},
    {"QWV-FENDRA",
     kNone,
     kTemp,
     NO_CHANNELS,
     TEMP_CHANNELS,
     {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0},
     {22, 32, 51, 59, 21, 70, 40, 80},
     {0, 0, 0, 0}},
    {"QWV-SUMRIX",
     kHumid,
     kNone,
     HUMID_CHANNELS,
     NO_CHANNELS,
     {1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0},
     {22, 32, 51, 59, 21, 60, 15, 45},
     {0.9999f, 0, 0.1f, 0}},
    {"QWV-KOLVAR",
     kHumid,
     kTemp,
     HUMID_CHANNELS,
     TEMP_CHANNELS,
     {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0},
     {22, 32, 51, 59, 21, 60, 15, 80},
     {0.9999f, 0, 0.1f, 0}},
    {"QWV-15-90",
     "15/90 GHz",
     kNone,
     2,
     {15.30f, 90.00f},
     NO_CHANNELS,
     {1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1},
     {14, 91, 14, 91, 14, 91, 10, 100},
     {0.9995f, 0, 1, 0}},
    {"QWV-LKOLVAR",
     kLowHumid,
     kTemp,
     LOWHUMID_CHANNELS,
     TEMP_CHANNELS,
     {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0},
     {51, 59, 183, 192, 50, 193, 40, 200},
     {0, 0, 0, 0}},
    {"QWV-150-90",
     "90/150 GHz",
     kNone,
     2,
     {90.00f, 150.00f},
     NO_CHANNELS,
     {1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0},
     {85, 155, 85, 155, 85, 155, 80, 160},
     {0.999f, 0, 2, 0}},
    {"QWV-36-90",
     "36/90 GHz",
     kNone,
     2,
     {36.50f, 90.00f},
     NO_CHANNELS,
     {1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0},
     {35, 92, 35, 92, 35, 92, 30, 100},
     {0.9995f, 0, 1, 0}},
    {"QWV-LWP",
     "23.84/31.4 GHz",
     kNone,
     2,
     {23.84f, 31.40f},
     NO_CHANNELS,
     {1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0},
     {22, 32, 22, 32, 22, 32, 15, 45},
     {0.9999f, 0, 0.1f, 0}},
    {"QWV-LWP-U90",
     "23.84 / 31.40",
     "90.0 GHz",
     2,
     {23.84f, 31.40f},
     1,
     {90.00f},
     {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0},
     {22, 24, 89, 91, 21, 91, 15, 100},
     {0.9999f, 0.9995f, 0.1f, 1}},
    {"QWV-BRINDO",
     "90/BRINDO",
     kNone,
     3,
     {90.00f, 149.90f, 150.10f},
     NO_CHANNELS,
     {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0},
     {85, 155, 85, 155, 85, 155, 10, 100},
     {0.999f, 0, 3, 0}},
    {"QWV-VESK-KV",
     kHumid,
     kTemp,
     HUMID_CHANNELS,
     7,
     {50.30f, 51.76f, 52.80f, 53.75f, 54.94f, 56.66f, 58.00f},
     {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1},
     {22, 32, 50, 59, 21, 60, 15, 100},
     {0, 0, 0, 0}},
    {"QWV-VESK-183",
     kLowHumid,
     kNone,
     7,
     {183.91f, 184.81f, 185.81f, 186.81f, 188.31f, 190.81f, 197.31f},
     NO_CHANNELS,
     {1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
     {183, 193, 183, 193, 183, 193, 160, 200},
     {0, 0, 0, 0}},
    {"QWV-VESK-119-90",
     "90 GHz",
     "119 GHz T.-Prof.",
     1,
     {90.00f},
     4,
     {120.15f, 121.05f, 122.95f, 127.25f},
     {1, 1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
     {85, 95, 118, 127, 85, 128, 80, 150},
     {0, 0, 0, 0}},
    {"QWV-TIP-225",
     "225 GHz",
     kNone,
     1,
     {225.00f},
     NO_CHANNELS,
     {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0},
     {220, 230, 220, 230, 220, 230, 200, 240},
     {0.999f, 0, 3, 0}},
    {"QWV-TIP-225-340",
     "225 / 340 GHz",
     kNone,
     2,
     {225.00f, 340.00f},
     NO_CHANNELS,
     {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0},
     {220, 350, 220, 350, 220, 350, 200, 370},
     {0.999f, 0, 3, 0}},
    {"QWV-LWP-U72-82",
     "23.84/31.4 GHz",
     "72.5/82.5 GHz",
     2,
     {23.84f, 31.40f},
     2,
     {72.50f, 82.50f},
     {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0},
     {22, 35, 70, 85, 21, 85, 15, 100},
     {0.9999f, 0.9995f, 0.1f, 1}},
    {"QWV-LWP-FENDRA",
     "23.84/31.4 GHz",
     kTemp,
     2,
     {23.84f, 31.40f},
     TEMP_CHANNELS,
     {1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0},
     {23, 32, 51, 59, 22, 60, 15, 100},
     {0.9999f, 0, 0.1f, 0}},
    {"QWV-LSUMRIX",
     kLowHumid,
     kNone,
     LOWHUMID_CHANNELS,
     NO_CHANNELS,
     {1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0},
     {182, 192, 182, 192, 182, 192, 182, 192},
     {0, 0, 0, 0}},
    {"QWV-LSUMRIX-225-340",
     kLowHumid,
     "225 / 340 GHz",
     LOWHUMID_CHANNELS,
     2,
     {225.00f, 340.00f},
     {1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0},
     {182, 192, 220, 345, 182, 345, 182, 345},
     {0, 0.999f, 0, 2}},
};

#undef HUMID_CHANNELS
#undef TEMP_CHANNELS
#undef LOWHUMID_CHANNELS
#undef NO_CHANNELS

// Turns a table label into display text: kTemp gives text entry 242, while "90 GHz" matches no tag
// and is returned as written. The label must not be null, since a std::string cannot be built from
// a null pointer; Take_Band_Labels tests for that first.
std::string Band_Label(const char* label) {
    const int entry = label == kHumid ? 243 : label == kTemp ? 242 : label == kLowHumid ? 244 : 0;
    if (!entry) return label;
    return Program_Text(entry);
}

}  // namespace

// Works from the type code already stored for the slot and changes nothing when the code is
// outside 1 to 19. With code 2, only receiver 1 gets a new label and receiver 2 keeps its previous
// one.
void Radiometer::Take_Band_Labels(int ms) {
    const int code = Radiometer_Type[ms];
    if (code < 1 || code > 19) return;
    const ModelRow& m = kModels[code];
    if (m.label1) Rec1_Band_Label[ms] = Band_Label(m.label1);
    if (m.label2) Rec2_Band_Label[ms] = Band_Label(m.label2);
}

// Applies the stored type code to slot ms, so Radiometer_Type and Receiver_Mask must be set before
// the call. An unknown code leaves the model's values in the slot untouched, but the name table is
// still refilled and the receiver mask still applied.
void Radiometer::Set_Radiometer_Type(int ms) {
    const int code = Radiometer_Type[ms];
    if (code >= 1 && code <= 19) {
        const ModelRow& m = kModels[code];
        // Descriptions are consecutive text entries, from 222 for code 1 to 240 for code 19.
        Model_Description[ms] = Program_Text(221 + code);
        Take_Band_Labels(ms);
        Rec1_Channels[ms] = m.n1;
        Rec2_Channels[ms] = m.n2;
        // Entries beyond the new count keep the earlier model's values. Going from code 3 to code
        // 8 rewrites entries 0 and 1 and leaves 2 to 6, so readers must stop at Rec1_Channels.
        for (int i = 0; i < m.n1; ++i) Rec1_Frequencies[ms][i] = m.f1[i];
        for (int i = 0; i < m.n2; ++i) Rec2_Frequencies[ms][i] = m.f2[i];
        // Pairs each flag position with its field in the slot. This order must match that of the
        // flags in the table rows; moving one without the other would silently assign capabilities
        // to the wrong fields.
        std::int32_t* flags[20] = {
            &Rec1_Present[ms],  &Rec2_Present[ms],     &SkyTip_Capable[ms][0],  &SkyTip_Capable[ms][1],
            &NoiseCal_Rec1[ms], &NoiseCal_Rec2[ms],    &Product_LWP[ms],        &Product_IWV[ms],
            &Product_HPC[ms],   &Product_TPC[ms],      &Product_TPB[ms],        &Product_BLB[ms],
            &Scan_Capable[ms],  &SkyTip_Averaging[ms], &Ambient_Target[ms],     &NoiseCal_Hidden[ms],
            &IRR_Present[ms],   &Met_Sensors[ms],      &External_Elevation[ms], &Ambient_Temp_Entry[ms]};
        for (int i = 0; i < 20; ++i) *flags[i] = m.flags[i];
        Rec1_Axis_Low[ms] = m.axes[0];
        Rec1_Axis_High[ms] = m.axes[1];
        Rec2_Axis_Low[ms] = m.axes[2];
        Rec2_Axis_High[ms] = m.axes[3];
        All_Axis_Low[ms] = m.axes[4];
        All_Axis_High[ms] = m.axes[5];
        // The attenuation axis has no slot index: both slots share it, and the type applied last
        // determines its range.
        ATN_Axis_Low = m.axes[6];
        ATN_Axis_High = m.axes[7];
        SkyTip_Corr_Default[ms][0] = m.skyTip[0];
        SkyTip_Corr_Default[ms][1] = m.skyTip[1];
        SkyTip_Chi2_Default[ms][0] = m.skyTip[2];
        SkyTip_Chi2_Default[ms][1] = m.skyTip[3];
    }
    Fill_Model_Table();
    // The mask comes after the table values because it overrides them. Bit 0 keeps receiver 1 and
    // a value of 2 or more keeps receiver 2: for code 3 with mask 2, receiver 1 drops to 0
    // channels and receiver 2 keeps its 7. Only presence and channel count are cleared; labels,
    // frequencies and the other flags stay.
    if (Receiver_Mask[ms] % 2 == 0) {
        Rec1_Present[ms] = 0;
        Rec1_Channels[ms] = 0;
    }
    if (Receiver_Mask[ms] < 2) {
        Rec2_Present[ms] = 0;
        Rec2_Channels[ms] = 0;
    }
}

// Answers from the table alone, without a slot. The range test comes first so that an unknown code
// yields false instead of reading outside the table. Position 18 is the one that
// Set_Radiometer_Type copies to External_Elevation.
bool Radiometer::Model_Has_External_Elevation(int code) {
    return code >= 1 && code <= 19 && kModels[code].flags[18];
}

// Starts at 1 because row 0 has a null name; entry 0 takes its name from the text table instead.
void Radiometer::Fill_Model_Table() {
    Model_Name[0] = Program_Text(245);
    for (int k = 1; k <= 19; ++k) {
        Model_Name[k] = kModels[k].name;
        Model_Rec1_Channels[k] = kModels[k].n1;
        Model_Rec2_Channels[k] = kModels[k].n2;
    }
    // Must follow the loop, which would otherwise overwrite the vendor's name. Only the name of
    // model 3 is replaced, not its channel counts, and since each call rebuilds the names, the
    // table name returns once VendorIDFound is no longer set.
    if (Current_Instrument_State().VendorIDFound) Model_Name[3] = Current_Instrument_State().VendorModel;
}
