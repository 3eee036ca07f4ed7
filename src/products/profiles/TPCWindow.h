// The live temperature profile handler TPCWin: the tropospheric temperature profiles (TPC) and the
// composite profile (CMP.TPC) that joins the boundary-layer profile below 2000 m with them. It
// follows the profile handlers' scheme (ProfileHandler.h) and adds the composite with its own
// temporary data file and CS file, the hand-over of the newest profile to the infrared object for
// the cloud base height, and the moist thermodynamics around the temperature profile. The monitors
// and the thermodynamic diagram that show it are TPCMonitor's (live/profiles/TPCMonitor.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Sync.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"
#include "products/profiles/ProfileHandler.h"

// The six convective indices of one temperature and dew-point profile pair.
struct Stability_Indices {
    float LI = 0;    // lifted index, K
    float SI = 0;    // Showalter index, K
    float KI = 0;    // K index, K (Celsius scale)
    float TTI = 0;   // total totals index, K
    float KOI = 0;   // KO index, K
    float CAPE = 0;  // convective available potential energy, J/kg
};

// The texts of the last stability computation for its display target (1 the main window's
// stability panels, 2 the thermodynamic-diagram window); empty where the computation left the
// panel empty. The panels show them as they stand.
struct Stability_Texts {
    std::string LCL, LCL2, LFC, LFC2;
    std::string TTI, KI, KOI, LI, SI, CAPE;
    bool TppEnabled = false;  // the main window's Tpp button
};

class TPCWindow : public Profile_Handler, public Product_Averaging {
  public:
    TPCWindow();
    std::uint8_t TPC_Available = 0;  // a tropospheric temperature profile is produced
    // A tropospheric profile has been accepted (not cleared again during the run).
    std::uint8_t NewProfile = 0;

    // ---- Profiles that cross products and threads, guarded by Profile_CS: the level-2 step's
    //      copy of the newest profile, and the composite made from it and TPBWin's copy.
    plat::CriticalSection Profile_CS;
    std::int32_t LockedLevels = 0;
    std::int32_t LockedHeights[profile::Room]{};
    float LockedProfile[profile::Room]{};
    std::int32_t CmpLevels = 0;
    std::int32_t CmpHeights[profile::Room]{};
    float CmpProfile[profile::Room]{};
    // The composite temporary file of the period: its running extremes, and whether it holds
    // (or will hold) the period's composite samples.
    float CmpMin = 0, CmpMax = 0;
    std::int32_t CmpFileOpen = 0;
    // Composite profiles of the CS samples: level x profile::CS_Capacity + sample, 200 levels.
    live::Zeroed_Array<float> CSCmpProfiles;
    std::atomic<std::int32_t> Composite_Samples_Stored{0};

    // A tropospheric profile has been shown since the measurement was launched: until then the
    // 24-hour temperature panel takes the boundary-layer profiles.
    std::uint8_t TPC_Received = 0;

    // Whether the composite profile is made: the boundary-layer monitor has shown a sample.
    static bool Composite_Made();
    // Joins a boundary-layer profile (below 2000 m) and a tropospheric profile (from 2000 m up),
    // with a natural cubic spline across 1200 .. 2000 m. Outputs of 200 levels; an input of no
    // levels or more than 100 leaves them as they were. Uses no field of the object.
    static void merge_TPB_TPC_Profile(const float* T, const std::int32_t* H, std::int32_t n, const float* Tb,
                                      const std::int32_t* Hb, std::int32_t nb, float* Tout,
                                      std::int32_t* Hout, std::int32_t& nout);

  protected:
    void Name_Second_Product(const std::string& stem) override;
    void Close_Second_Product() override;
    void Member_Hand_Overs() override;
    void Buffer_Second_CS(const float* mean, int index) override;
    bool Write_Second_CS(const std::string& tpcTarget) override;

  private:
    void Merge_Under_Lock(const float* profile, const std::int32_t* heights, std::int32_t levels);
    void Hand_To_Infrared(int source, std::int32_t levels, const std::int32_t* heights, const float* temps);
    void Store_Composite();

  public:
    // The height (m) of the 273.17 K crossing of the drawn profile, 0 when there is none; the
    // humidity, liquid-water and infrared displays read it.
    float FreezingLevel = 15000.0f;
    // The freezing level at each infrared sample with a cloud base (slot = the infrared running
    // index mod its history size), written by the infrared display thread, drawn by the
    // cloud-base chart.
    static constexpr int FreezingHistorySize = 100000;
    live::Zeroed_Array<float> FreezingLevelHistory;

    // ---- Moist thermodynamics (TPCThermodynamics.cpp). Heights in m above the instrument,
    //      temperatures in K, pressures in hPa; a profile is a level count, strictly rising heights
    //      and values. A floating-point fault is reported with the routine's message and answered
    //      with its fallback value.
    // Factor C of e_s = C exp(-5423 / T), hPa, and eps L^2 / R_d of the moist-adiabatic lapse rate.
    const float EsFactor = 2556828672.0f;
    const float MoistFactor = 13545299968.0f;
    // Environment temperature and pressure at the LCL and LFC of the last stability computation;
    // the temperature is -1 when none was found (the pressure then stays as it was).
    float LCLTemperature = -1.0f, LCLPressure = 0;
    float LFCTemperature = -1.0f, LFCPressure = 0;
    // The current stability values, copied from a computation's record by its callers.
    float CurKI = 0, CurTTI = 0, CurKOI = 0, CurLI = 0, CurSI = 0, CurCAPE = 0;
    // The texts of display targets 1 and 2 (index 0 unused).
    Stability_Texts StabilityTexts[3];

    // Saturation vapour pressure over water above 273.15 K, over ice at or below it; 0 at or
    // below 36 K. Fallback 10.
    float Es_of_T(float T);
    // Dew point (frost point below 273.15 K) of a vapour pressure; 10 for e <= 0. Fallback 10.
    float T_of_Es(float e);
    // Profile value at height h: linear between levels, the end values beyond. Fallback 10.
    float get_T(float h, std::int32_t n, const std::int32_t* heights, const float* values);
    // The same interpolation without a fault handler; callable from any thread.
    static float get_Value_at_Altitude(float z, std::int32_t n, const std::int32_t* heights,
                                       const float* values);
    // Profile value at pressure p over ground pressure p0 (barometric rule, 18,400 m scale); 100
    // when either pressure is not positive.
    static float get_Temp_at_Pressure(float p0, float p, std::int32_t n, const std::int32_t* heights,
                                      const float* values);
    // Pseudo-potential temperature of a level; specificHeat is the dry air's (1005, or 1004.7 for
    // the KO index's near-surface level).
    float Pseudo_Potential_Temperature(float T, float Td, float p, float specificHeat = 1005.0f);
    // Lifted, Showalter, K, total totals and KO indices and CAPE of a temperature and a dew-point
    // profile over surface pressure psfc, with the LCL and LFC; target 0 writes no text, 1 and 2
    // the texts of StabilityTexts[target]. False when the input is refused (nothing changed) or a
    // floating-point fault ended the computation (the record is then incomplete).
    bool Calculate_Stability_Indices(Stability_Indices* result, float psfc, std::int32_t nT,
                                     const std::int32_t* heightsT, const float* T, std::int32_t nD,
                                     const std::int32_t* heightsD, const float* Td, std::int32_t target);

    // Temperature change per hPa of a saturated parcel at (T, p), as the moist ascents use it.
    float Moist_Lapse_Rate(float T, float p);
};

extern TPCWindow TPCWin;
