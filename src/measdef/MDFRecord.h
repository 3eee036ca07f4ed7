// The measurement definition file (".MDF") as a record: a fixed 76-byte head and items whose
// presence depends on values read before them. One walk over the record serves both the writer
// and the reader, so that both evaluate the same conditions in the same order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Product slots of the head, in file order (offsets 12 to 60).
enum MDF_Product {
    MP_LWP,
    MP_IWV,
    MP_ATN,
    MP_HKD,
    MP_SPC,
    MP_Reserved,
    MP_HPC,
    MP_TPT,
    MP_TPB,
    MP_MET,
    MP_IRR,
    MP_BLB,
    MP_BRT,
    MP_Count
};

struct MDF_Record {
    static constexpr int MaxScans = 100;
    static constexpr int MaxFrames = 100;
    static constexpr int MaxTippingAngles = 600;  // (0, 90] in steps of 0.15 degrees
    static constexpr int MaxTextBytes = 1000;     // a stored text, its closing zero included
    static constexpr std::int32_t HousekeepingMarker = 0x10000000;

    // ---- Head
    std::int32_t Code = 0, MasterID = 0, SlaveID = 0;
    std::array<std::int32_t, MP_Count> Flag{};  // the housekeeping slot holds the housekeeping field
    std::int32_t StartTrigger = 0, RepTrig = 0, RepTrigPeriod = 0;

    // ---- Retrieval paths R1 to R7 (LWP, IWV, ATN, SPC, HPC, TPT, TPB) and the file name R8
    std::array<std::string, 7> RetrievalPath;
    std::string FileName;
    // ---- Integration time item indexes, by product slot (I1 to I12)
    std::array<std::int32_t, MP_Count> Integration{};

    // ---- Timing and storage T1 to T14
    std::int32_t TimeRef = 1, TimeShift = 0, StartMode = 0, StartTime = 0, SmoothTS = 0, HumidThresh = 0;
    std::int32_t TermMode = 1, StopMode = 0, Duration = 0, StopTime = 0, NewFileInterval = 0,
                 NameConvention = 0;
    std::int32_t SelfSustain = 0;
    std::string MeasFnText;

    // ---- Geometry S1, S2, G1 to G12, A1 to A9, B1 to B10
    std::int32_t ScanMode = 0;
    float PositionCode = 0;
    std::int32_t NScans = 0, NFrames = 0;
    std::array<float, MaxScans> ElevStart{}, ElevStop{}, ElevIncr{}, AziStart{}, AziStop{}, AziIncr{};
    std::array<std::int32_t, MaxScans> Samples{};
    std::array<std::int32_t, MaxFrames> FrameStart{}, FrameStop{}, FrameReps{};
    std::int32_t TrackPeriod = 0, TrackFirstAtStart = 0, TrackSatellite = 0, TrackAll = 1;
    float TrackLowEl = 0, TrackLowAz = 0, TrackHighAz = 0, Altitude = 0;
    std::int32_t TrackRINEX = 0;
    float AstroStartElev = 0, AstroStopElev = 0;
    std::int32_t AstroCalInterval = 0, AstroStartByElev = 0, AstroStopByElev = 0, AstroObject = 0;
    float AstroRA = 0, AstroDecl = 0, AstroOffset = 0;
    std::int32_t AstroOnOff = 0;

    // ---- Calibrations C1 to C10 and sky tipping K1 to K21
    std::int32_t RelCal = 0, RelCalPeriod = 0, RelCalTrigger = 0, RelCalIntTime = 0;
    std::int32_t NoiseCal = 0, NoiseCalPeriod = 0, NoiseCalTrigger = 0, NoiseCalLog = 0, NoiseCalRec1 = 0,
                 NoiseCalRec2 = 0;
    std::int32_t SkyTip = 0, Band1 = 0, Band2 = 0;
    std::vector<float> TipAngles;  // K4 is its size
    float TipAzimuth = 0;
    std::int32_t TipPeriod = 0, TipPeriodAbs = 0, FirstCal = 0, Bilateral = 0, RecordChi = 0,
                 RecordZenith = 0, RecordCorr = 0, ReservedK14 = 0, FailedCal = 0, AppendHist = 0,
                 EnableZenith = 0, Bilateral2 = 0, EnableChi = 0, EnableCorr = 0;
    std::array<float, 8> MasterThresholds{};

    // ---- Tail E1 to E17 (a file may end anywhere from E9 on; the rest keep these defaults)
    std::int32_t StopTrigger = 0, SmoothHS = 0, TPBRepetition = 0, ReservedE4 = 0, TmrFlag = 0;
    std::string TmrPath;
    std::int32_t DetVolts = 0;
    std::array<float, 8> SlaveThresholds{};
    float IRRAngle = 90.0f;
    std::int32_t IRRCoupling = 0, TipAveraging = 0, TipAveragingDepth = 0, QualityMode = 0, Interference = 0,
                 NoTipInRain = 0, BlowerAlways = 0, NoDayCal = 0;

    // Conditions of the variable part.
    bool Selected(int product) const;       // the product's integration time is present
    bool Has_Retrieval(int product) const;  // its retrieval path is present
};

// Index of R1..R7 in RetrievalPath for a product slot, or -1.
int Retrieval_Item_Of(int product);

// The bytes of a record.
std::string Serialize_MDF(const MDF_Record& r);

enum class MDF_Parse { Ok, WrongCode, Damaged };
// Reads a whole file image. WrongCode leaves only Code set; Damaged means the file is shorter
// than its items up to E9, holds a count or a text length beyond the limits, or a position code
// that no observation angles give.
MDF_Parse Parse_MDF(const std::string& bytes, int formatCode, MDF_Record& r);

// The constant observation angles in one number: sign(e) * (|e| + 1000 a), 0.1 degree steps.
float Encode_Position(float elevation, float azimuth);
void Decode_Position(float code, float& elevation, float& azimuth);

// The part of a path behind its last separator ("/" or "\").
std::string Name_Of_Path(const std::string& path);
// The path of an existing file whose name differs from the given one only in case (the given
// path when it exists or no such file is found).
std::string Existing_Path(const std::string& path);
std::string Upper(std::string s);
// The path with its file name (not its directory) in upper case.
std::string Upper_Name(const std::string& path);
// The directory of a path, up to and including its last "/".
std::string Directory_Of(const std::string& path);
// The path with everything from the first '.' of its file name replaced by an extension (which
// is appended when the name has no '.').
std::string With_Extension(const std::string& path, const std::string& extension);
// A whole file read through the file layer; false when it cannot be opened.
bool Read_Whole_File(const std::string& context, const std::string& path, std::string& bytes);
