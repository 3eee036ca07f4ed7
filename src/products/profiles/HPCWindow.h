// The live humidity profile handler HPCWin: the absolute-humidity profiles (HPC) of the humidity
// step, which follow the profile handlers' scheme (ProfileHandler.h), and what rides on them:
// - the relative-humidity profile of each sample that has one, staged in RHP.TMP by the file
//   store and appended to the finished HPC file as its second block, and averaged beside the
//   absolute humidity for the CS file, which then carries the block as well;
// - the dew points at the humidity levels (TPBWin.DewPointProfile) from the newest temperature
//   profile, for the temperature monitors and the thermodynamic diagram;
// - the stability-index product, whose file periods follow the humidity periods: each accepted
//   humidity sample computes the indices from the temperature and dew-point profiles and stores
//   them in STAWin (as missing when they cannot be computed, and each index whose levels the
//   temperature profile does not reach).
// The sample itself (levels, heights, both profiles, whether the relative humidity exists) lies
// in RAD; Handle_Files takes it from there. Its monitors are the display's
// (live/profiles/HPCMonitor.h).
#pragma once

#include <cstdint>
#include <memory>

#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"
#include "products/profiles/ProfileHandler.h"
#include "products/retrieved/STAWindow.h"

class HPCWindow : public Profile_Handler, public Product_Averaging {
  public:
    HPCWindow();

    // A humidity sample has been accepted since launch or resume (so a dew-point profile exists);
    // read by the temperature monitors and the thermodynamic diagram.
    std::uint8_t NewProfile = 0;

    // ---- Relative humidity beside the absolute humidity: its running mean (same positions as
    //      the absolute humidity's) and its CS profiles (level x CS_Capacity + sample).
    float ShiftSumRH[profile::Room]{};
    live::Zeroed_Array<float> ShiftRingRH;  // level x Shift_Capacity + slot
    live::Zeroed_Array<float> CSRHProfiles;

    // ---- Steps (on the level-2 thread)
    // Takes the sample from RAD and runs the file step.
    void Handle_Files();
    // Restarts both running means and the CS accumulation, the stability product's too.
    void reset_file_counters();
    bool check_Sample() override;
    void shift_Average(const float* in, float* out) override;

    // Whether the latest sample has a relative-humidity profile (RAD's flag when it was taken).
    bool RH_Present() const;

    // The temperature profile that dew points and stability indices are taken from: the
    // composite when the boundary-layer and tropospheric profiles both exist, else the one that
    // exists; Levels 0 when neither does.
    struct Temperature_Profile {
        std::int32_t Levels = 0;
        const std::int32_t* Heights = nullptr;
        const float* Values = nullptr;
    };
    static Temperature_Profile Dew_Point_Temperatures(bool boundaryLayer, bool troposphere);
    // TPBWin.DewPointProfile at the humidity levels from the temperature profile, with the
    // relative humidity when the sample has it, else the absolute humidity.
    void Compute_Dew_Points(const Temperature_Profile& t);

    // The stability samples stored, and those without any index.
    std::int32_t Stability_Samples = 0;
    std::int32_t Stability_Missing = 0;

  protected:
    void Name_Second_Product(const std::string& stem) override;
    void Close_Second_Product() override;
    void Member_Hand_Overs() override;
    void Buffer_Second_CS(const float* mean, int index) override;
    bool Write_Second_CS(const std::string& hpcTarget) override;
    void Extend_CS_File(cs_file::Bytes& bytes, std::int32_t writtenLevels) const override;

  private:
    void Take_Sample();
    // The indices of the sample in chart order (also into TPCWin's current values): missing when
    // not computed, and each one whose levels the profile does not reach.
    sta::Index_Values Compute_Stability(const Temperature_Profile& t);
    void Store_Stability_Sample(const sta::Index_Values& values);
    // The relative-humidity mean of the latest shift_Average (0 .. Levels - 1).
    float RHMean[profile::Room]{};
};

extern HPCWindow HPCWin;
