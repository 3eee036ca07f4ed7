// The level-2 processing thread of a slot, woken by hStartLevel2 once the acquisition side has
// written a data package into RAD. One cycle closes the slot's level-2 gate, turns the package's
// brightness temperatures into the combined channel vector, grades it by the spectral quality
// tests, averages it and hands the average with its spectrum to BRTWin, then opens the gate.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "level2/ClearSkyOffset.h"
#include "level2/online/Level2Retrievals.h"
#include "platform/Thread.h"

// Holds the slot's own retrieval set and evaluators (Level2_Retrievals).
class TLevel2Process : public plat::Thread, public Level2_Retrievals {
  public:
    TLevel2Process(bool createSuspended, int slot);
    void WakeForTerminate() override;
    int Slot;
    std::uint8_t LWPOffsetOn = 1;  // the LWP offset correction is on

    // ---- Brightness temperatures of the current sample and their averaging
    static constexpr int Vector_Size = 30;     // at most 29 channels, then the angle word
    static constexpr int Spectrum_Size = 200;  // spectrum channels
    std::array<float, Vector_Size> TB_Vector{};
    std::array<float, Spectrum_Size> Spectrum_TB{};
    std::array<float, Vector_Size> Sum_BRT{};
    std::array<float, Spectrum_Size> Sum_SPC_TB{};
    std::int32_t Count_BRT = 0;
    std::uint8_t Rain_BRT = 0;
    float Elevation = 0, Azimuth = 0;
    // Averages handed to BRTWin, and cycles that found its gate closed for longer than a slice.
    std::atomic<std::int32_t> BRT_Delivered{0};
    std::atomic<std::int32_t> BRT_Gate_Waits{0};
    // Samples whose channel count does not fit the vector (counted, not processed).
    std::atomic<std::int32_t> BRT_Refused{0};

    // ---- Spectral quality state
    std::int32_t WV_Start = -1, O2_Start = -1;
    std::int32_t Quality_Base = 0, Quality_Products = 0, Quality_Word = 0, Quality_Done = 0;
    std::array<std::int32_t, 10> Worst_Level{};
    std::array<std::int32_t, 8> Worst_Nibble{};
    std::array<float, 7> WV_TB{}, O2_TB{}, WV_Freq{}, O2_Freq{};

    // ---- Steps of the cycle
    // The start of a measurement: the counters and sums, the LWP offset written when it was
    // learnt, else read, and the offset's noise limit.
    void Reset_Processing();
    void Reset_Counters();
    // Waits for the slave's half (0 scan, 1 brightness temperatures) of a pair's sample while a
    // slave is connected; false when it has not come within the limit (counted).
    bool Slave_Half_Arrived(int half);
    std::uint32_t Slave_Limit_Ms = 30000;
    std::atomic<std::int32_t> Slave_Halves_Missed{0};
    void Process_Products();
    // The surface sensors and the infrared temperature of the newest package: the sensor inputs
    // of this cycle's retrievals.
    void Take_Sensor_Inputs();
    void Build_TB_Vector();
    void Process_BRT();
    void Decode_Angles(float word);
    // Fills the inputs of product slot p from TB_Vector by frequency; unmatched inputs stay.
    void Select_TB_Inputs(int slot, float* inputs) const;
    // Natural cubic spline through the n channel values (with a guard knot 1 GHz above the
    // seventh channel), evaluated at the m spectrum frequencies.
    static void Spline_Spectrum(const float* frequencies, const float* values, int n, const float* spectrum,
                                int m, float* out);
    // The spectrum of the sample at the spectrum frequencies: the spline through all n channel
    // values while the instrument reports its own spectrum channel set, else the spectrum
    // retrieval of the inputs picked for it, at the sample's Elevation.
    void Compute_Spectrum(const float* values, float* out);

    // ---- Sensor hand-over steps of the cycle
    // Clears content bits of this slot's package that a step has consumed, so that a replay,
    // which adds bits into the word, does not repeat them.
    void Consume_Contents(std::int32_t bits);
    // Surface meteorology: averaged over METWin's count and handed to METWin (master).
    void Process_MET();
    std::array<float, 5> Sum_MET{};
    std::int32_t Count_MET = 0;
    std::uint8_t Rain_MET = 0;
    std::atomic<std::int32_t> MET_Delivered{0};
    std::atomic<std::int32_t> MET_Gate_Waits{0};
    // Housekeeping: signals HKDWin (master) or SlaveHKDWin (slave) that a sample is waiting.
    void Process_HKD();
    // Boundary-layer scan: the combined scan array in RAD, then a signal to BLBWin (master).
    void Merge_BLB_Scan();
    void Process_BLB();
    std::uint8_t BLB_Gate_Held = 0;  // the merge closed BLBWin's gate for this scan
    // Infrared radiometer: averaged and handed to IRTWin with its cloud base height (master).
    void Process_IRT();
    // Cloud base height (m) of an infrared sky temperature (°C) under a temperature profile (K at
    // ascending heights in m, n levels): the height where the profile reaches the infrared
    // brightness temperature, below an inversion when one lies above it. 10000 when no cloud
    // base can be found. Odd whole metres: found crossing from the ground; even: below an
    // inversion.
    static float Calc_Cloud_Base_Height(float irt, const float* temperatures, const float* heights, int n);
    std::array<float, 2> Sum_IRT{};
    float Sum_CBH = 0;
    std::int32_t Count_IRT = 0, Count_CBH = 0;
    std::int32_t IRT_Interval_Start = 0;  // time of the interval's first infrared sample
    std::uint8_t Rain_IRT = 0;
    // ---- Cloud base by the infrared cloud model and the liquid-water profile of the infrared
    //      step (Level2Infrared.cpp)
    // Cloud base (m, at most 10000) where the infrared brightness temperature of a cloud seen
    // through the water vapour below it (IWV in kg/m2) matches the sky temperature (°C), from 34
    // model levels up to 10 km with the temperatures of the profile (K over m); -1 when the model
    // does not apply (IWV above 200).
    static std::int32_t Calc_CBH_IR_Model(int n, const std::int32_t* heights, const float* temperatures,
                                          float iwv, float irt);
    static float IR_Radiance(float t);
    static float IR_Brightness_Temperature(float r);
    // Liquid-water content on the height grid: the cloud's fixed shape scaled to the content lwm
    // (g/m3), stretched so that its integral is the liquid water path lwp (g/m2), from the cloud
    // base up; 0 below and above the cloud, and everywhere when the shape cannot be stretched.
    static void Liquid_Water_Profile(float lwm, float lwp, float cloudBase, int levels,
                                     const std::int32_t* heights, float* content);
    // The cloud base of one infrared sample under the profile copied into IRTWin (n levels).
    float Sample_Cloud_Base(float irt, int n) const;
    // The end of an infrared interval (its samples from start to time) with a cloud base: the
    // liquid-water profile for LPRWin.
    void Hand_Over_Liquid_Profile(float cloudBase, std::int32_t start, std::int32_t time);
    float Previous_CBH = 0;  // cloud base of the previous interval, m
    // Detector voltages: merged into the combined channel order and handed to HKDWin (master).
    void Process_LV0();

    // ---- Column products: liquid water path and integrated water vapour, retrieved from every
    //      sample, averaged over their objects' counts and handed to LWPWin and IWVWin
    void Process_LWP();
    void Process_IWV();
    // The inputs of product slot p: from the spectrum when the product's source switch asks for
    // it and every input frequency has a spectrum channel, else from the channels.
    void Select_Column_Inputs(int slot, float* inputs) const;
    // Enters one zenith clear-sky LWP into the ring; the ring's mean once 600 values in a row lie
    // within the noise limit of it, else -1000.
    float Clear_Sky_LWP_Offset(float lwp);
    // The quality decision of a finished average of slot p; the quality nibble goes into flag.
    bool Keeps_Average(int slot, std::uint8_t& flag);
    void Get_LWP_Offset();
    void Write_LWP_Offset(float offset);
    float Sum_LWP = 0, Sum_LWM = 0, Sum_IWV = 0;
    std::int32_t Count_LWP = 0, Count_IWV = 0;
    std::uint8_t Rain_LWP = 0, Rain_IWV = 0;
    std::array<std::uint8_t, 10> Product_Started{};  // per product slot: a value delivered since the reset
    float LWM_Average = 0;
    // The learnt clear-sky offset (g/m2); applied while LWPOffsetOn is set, and kept (also in
    // LWP.OFF) while it is not.
    float LWP_Offset = 0;
    std::uint8_t LWP_Offset_Changed = 0;  // learnt during a run: written at the next reset
    lwp_offset::Ring LWP_Ring;
    float LWP_Noise_Limit = 0;
    // Retrieval results that were not finite numbers: left out of their averages.
    std::atomic<std::int32_t> Column_Values_Refused{0};

    // ---- Attenuation of every channel (and of the spectrum), averaged over the brightness
    //      temperatures' count and handed to ATNWin
    void Process_ATN();
    std::array<float, Vector_Size> Sum_ATN{};
    std::array<float, Spectrum_Size> Sum_SPC_ATN{};
    std::int32_t Count_ATN = 0;
    std::uint8_t Rain_ATN = 0;
    std::uint8_t ATS_Mode = 0;  // the attenuation runs in mode 4

    // ---- Profile steps: the tropospheric temperature profile (averaged) to TPCWin, the
    //      boundary-layer temperature profile of each scan to TPBWin, and the humidity profile
    //      (averaged from the zenith, or of each scan) with its relative humidity to RAD and HPCWin
    void Process_TPC();
    void Process_TPB();
    void Process_HPC();
    void Process_Scan_Profiles();
    // The relative-humidity profile from the humidity profile and the newest temperature profile,
    // unless a relative-humidity retrieval gave it; kept within 0 .. 100 %.
    void Derive_Relative_Humidity();
    // Relative humidity (%) of absolute humidity AH (g/m3) at temperature T (K); 0 outside
    // 100 < T < 340 K or for AH < 0.
    static float Calc_Relative_Humidity(float T, float AH);
    // The inputs of a scan product slot from the combined scan, channel by frequency and angle.
    void Select_Scan_Inputs(int slot, float* inputs) const;
    std::array<float, 100> Sum_TPC{}, Sum_HPC{}, Sum_RHP{};
    std::int32_t Count_TPC = 0, Count_HPC = 0;
    std::uint8_t Rain_TPC = 0, Rain_HPC = 0;

    // ---- Satellite tracking and the finished map scans
    void Process_TRK();
    void Process_2D_Map();
    void Process_Hovmoeller();

    // ---- Spectral quality flags
    void Find_Line_Channels();
    void Check_WV_Spectrum();
    void Check_O2_Spectrum();
    void Track_Quality(int slot, bool water_vapour);
    int Apply_Quality(int slot, std::uint8_t& flag, bool water_vapour);
    void Reset_Quality(int slot);

  protected:
    void Execute() override;

  private:
    void Set_Gate_Mirror(std::uint8_t value);
    bool Uses_Channel(int slot, float frequency) const;
    void Set_WV_Nibble(std::int32_t value, bool skip_done, bool mark_done);
    bool WV_Test_Saturation_And_Interference();
    bool WV_Test_Rising();
    bool WV_Test_Flat_And_Dip();
    bool WV_Test_Decreasing() const;
    bool WV_Test_Zero();
};
