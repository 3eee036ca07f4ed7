// The retrieval set: everything one user of the retrieval engine has loaded, per product slot
// the retrieval's kind, input switches, frequency, angle and level lists and coefficients, and
// beside them one Tmr table. Plain data of fixed size, so that loading and evaluation never
// allocate; each owner holds exactly one set and never shares or copies it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The product slots: the index of a product in every per-slot array of the set.
enum Product_Slot : int {
    PS_LWP = 0,
    PS_IWV = 1,
    PS_ATN = 2,
    PS_HPT = 3,
    PS_TPT = 4,
    PS_TPB = 5,
    PS_RHP = 6,
    PS_LWM = 7,
    PS_SPC = 8,
    PS_TPA = 9,
    PS_HPA = 10,
    PS_RHA = 11,
    PS_TMR = 15
};

namespace rs {
constexpr int Slots = 15;      // header fields and lists
constexpr int CoefSlots = 11;  // slots with coefficient storage
constexpr int MaxFreq = 30;
constexpr int MaxAng = 200;
constexpr int MaxAlt = 200;
constexpr int Rows = 100;        // coefficient rows of the column and profile slots
constexpr int SensorTerms = 10;  // sensor coefficients per row
constexpr int TBCoefs = 50;      // brightness-temperature coefficients per row, slots 0 to 7
constexpr int ScanFreq = 30;     // the scan tables: frequency, level, angle
constexpr int ScanLevels = 100;
constexpr int ScanAngles = 20;
constexpr int AngSlots = 3;  // slots 8 to 10
constexpr int AngBlocks = 20;
constexpr int AngLevels = 200;
constexpr int AngFreq = 30;
constexpr int NNBlocks = 20;
constexpr int NNScaleValues = 200;
constexpr int NNInputRows = 400;
constexpr int NNHiddenMax = 20;
constexpr int NNOutputRows = 100;
// The evaluation's working vectors hold 100 inputs and 100 outputs besides the bias.
constexpr int NNInputsMax = 100;
constexpr int NNOutputsMax = 100;
constexpr int TmrMaxFreq = 200;
constexpr int TmrMaxAng = 100;
constexpr int TmrOffsetRoom = 20000;
constexpr int TmrPairs = 1000;
}  // namespace rs

struct Retrieval_Set {
    // ---- Header fields per slot
    std::int8_t RetType[rs::Slots];  // 0 linear, 1 quadratic, 2 neural network; -1 nothing loaded
    std::uint8_t UseTS[rs::Slots];
    std::uint8_t UseHS[rs::Slots];
    std::uint8_t UsePS[rs::Slots];
    std::uint8_t UseI1[rs::Slots];
    std::uint8_t UseI2[rs::Slots];
    std::uint8_t UseDY[rs::Slots];
    std::uint8_t ScanCoefByAngle[rs::Slots];
    std::int8_t NNHidden[rs::Slots];
    std::int8_t NNActivation[rs::Slots];
    std::int32_t NNInputs[rs::Slots];
    std::int32_t NNOutputs[rs::Slots];
    std::int32_t NFreq[rs::Slots];
    std::int32_t NAng[rs::Slots];
    std::int32_t NAlt[rs::Slots];

    // ---- Lists
    float Freq[rs::Slots][rs::MaxFreq];
    float Ang[rs::Slots][rs::MaxAng];
    float Alt[rs::Slots][rs::MaxAlt];

    // ---- Regression coefficients
    float Offset[rs::CoefSlots][rs::Rows];
    float SensLin[rs::CoefSlots][rs::Rows][rs::SensorTerms];
    float SensQuad[rs::CoefSlots][rs::Rows][rs::SensorTerms];
    float TBLin[rs::CoefSlots][rs::Rows][rs::TBCoefs];
    float TBQuad[rs::CoefSlots][rs::Rows][rs::TBCoefs];
    float ScanLinHPT[rs::ScanFreq][rs::ScanLevels][rs::ScanAngles];
    float ScanQuadHPT[rs::ScanFreq][rs::ScanLevels][rs::ScanAngles];
    float ScanLinTPB[rs::ScanFreq][rs::ScanLevels][rs::ScanAngles];
    float ScanQuadTPB[rs::ScanFreq][rs::ScanLevels][rs::ScanAngles];
    float ScanLinRHP[rs::ScanFreq][rs::ScanLevels][rs::ScanAngles];
    float ScanQuadRHP[rs::ScanFreq][rs::ScanLevels][rs::ScanAngles];
    float AngOffset[rs::AngSlots][rs::AngBlocks][rs::AngLevels];
    float AngSensLin[rs::AngSlots][rs::AngBlocks][rs::AngLevels][rs::SensorTerms];
    float AngSensQuad[rs::AngSlots][rs::AngBlocks][rs::AngLevels][rs::SensorTerms];
    float AngTBLin[rs::AngSlots][rs::AngBlocks][rs::AngLevels][rs::AngFreq];
    float AngTBQuad[rs::AngSlots][rs::AngBlocks][rs::AngLevels][rs::AngFreq];

    // ---- Neural networks
    float NNSlope[rs::Slots][rs::NNBlocks];
    float NNScale[rs::Slots][rs::NNBlocks][4][rs::NNScaleValues];
    float NNW1[rs::CoefSlots][rs::NNBlocks][rs::NNInputRows][rs::NNHiddenMax];
    float NNW2[rs::CoefSlots][rs::NNBlocks][rs::NNOutputRows][rs::NNHiddenMax + 1];

    // Set while the humidity retrieval (slot 3 or 6) takes whole elevation scans as input.
    std::uint8_t HPTFromScan;

    // ---- Tmr table
    std::int32_t TmrRetType;
    std::int32_t TmrNFreq;
    std::int32_t TmrNAng;
    float TmrFreq[rs::TmrMaxFreq];
    float TmrAng[rs::TmrMaxAng];
    float TmrOffset[rs::TmrOffsetRoom];
    float TmrLin[3][rs::TmrPairs];
    float TmrQuad[3][rs::TmrPairs];
};

// A set with every field zero. The storage is fresh pages from the system: the untouched
// coefficient pages of a set (several million values) cost no memory and no time. From calloc
// they did only while the C library mapped blocks of this size on their own; once it had given
// one back it raised that threshold and cleared each new set in its heap, page by page (some
// 16 MB, for every worker of a batch run before the first could begin).
struct Retrieval_Set_Free {
    void operator()(Retrieval_Set* s) const;
};
using RetrievalSetPtr = std::unique_ptr<Retrieval_Set, Retrieval_Set_Free>;
RetrievalSetPtr Make_Retrieval_Set();

// ---- Slot table
enum class Slot_Group { Column, Profile, AngleBlock, None, Tmr };

struct Slot_Info {
    const char* Code;       // first three letters of a retrieval file's name
    const char* Directory;  // under the retrieval root, ending with "/" ("" for none)
    Slot_Group Group;
};

// Slots 0 to 15; slots 12 to 14 name no product.
const Slot_Info& Slot_Info_Of(int slot);
// The slot a file name's first three letters select (case ignored), or -1.
int Slot_From_Name(const std::string& name);
Slot_Group Group_Of(int slot);

// Number of sensor coefficients of a row: TS, HS, PS, I1, I2 one each, DY two.
int Sensor_Term_Count(const Retrieval_Set& s, int slot);
// Whether the slot takes whole elevation scans (TPB always, HPT and RHP with several angles).
bool Scan_Form(int slot, int angleCount);
// The humidity scan flag as the loaded slots 3 and 6 imply it.
void Update_HPT_From_Scan(Retrieval_Set& s);
// Clears the header fields, counts and slopes of one slot and marks it empty.
void Reset_Slot(Retrieval_Set& s, int slot);
// True while the slot holds a retrieval the evaluators can run.
inline bool Slot_Loaded(const Retrieval_Set& s, int slot) {
    return slot >= 0 && slot < rs::CoefSlots && s.RetType[slot] >= 0 && s.RetType[slot] <= 2;
}
