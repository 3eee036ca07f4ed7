// Satellite tracking: every sample taken along a line of sight towards a navigation satellite is
// listed in the table of the "Sat. Tracking" page and stored in the TRK data file (satellite
// system and number, time, the satellite's elevation and azimuth, rain flag, wet delay, liquid
// water path and the attenuation of every channel). The fields belong to IWVWin, whose thread
// TDispTRK ("Display_TRK_Samples_Thread") stores each sample the level-2 thread announces and
// hands it to the table's display (live/radiometric/TrackingDisplay.h), which lists it; the values
// come from the radiometer object, the latest IWV hand-over and ATNWin.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveDisplayScheme.h"

namespace trk {
constexpr int Batch = 10;                  // tracking samples appended to TRK.TMP at once
constexpr int Max_Channels = 30;           // attenuations of one buffered sample
constexpr int Header_Lines = 3;            // the table's head
constexpr int Line_Height = 15;            // pixels of one table line
constexpr float Wet_Delay_Per_IWV = 6.5f;  // mm of wet delay per kg/m² of water vapour
constexpr std::uint8_t Request_New_Sample = 0x02;
// The tracking bit of RAD's new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x10;
// Attenuations per tracking sample: the channels the attenuation object keeps.
int Tracking_Channels();
}  // namespace trk

class TDispTRK;

// The tracking fields of IWVWin: the batch of samples not yet in TRK.TMP, the file period, and
// the hand-over of the level-2 thread (request byte, wake event, idle gate).
struct Satellite_Tracking {
    std::array<std::uint8_t, trk::Batch> TrkSystem{}, TrkNumber{}, TrkRain{};
    std::array<std::int32_t, trk::Batch> TrkTime{};
    std::array<float, trk::Batch> TrkElevation{}, TrkAzimuth{}, TrkWetDelay{}, TrkLWP{};
    std::array<float, trk::Batch * trk::Max_Channels> TrkAttenuation{};  // sample b at b * 30
    std::int32_t TmpIndexTRK = -1;                                       // last buffered sample, -1 empty
    live::Batch_Age TRK_Staged_Age;                                      // of the buffered tracking samples
    std::int32_t PeriodIndexTRK = -1;  // samples of the open period minus one, -1 none open
    std::int32_t TrkChannels = 0;      // attenuations per sample of the open period
    std::string TRKFileBaseName;
    std::uint8_t TRK_Name_Set = 0;  // TRKFileBaseName and the final name belong to the open period

    std::uint8_t DispFlagsTRK = 0;
    std::uint8_t Sample_Requests_TRK = 0;  // the package's marks carried with the sample
    plat::Event hStartDispTRK{false, false};
    plat::Event hSyncDispTRK{true, true};
    TDispTRK* TRKThread = nullptr;
    // Held while a sample is stored and while the storing of all file periods closes this one.
    plat::CriticalSection Tracking_Lock;

    // A measurement with tracking starts: nothing buffered, no period open.
    void New_Tracking_Period();
    // Opens a period named after RAD's file base and the sample time (unless replayed).
    void Begin_Tracking_Period(std::int32_t sample_time);
    // Appends the buffered samples to TRK.TMP.
    void Append_Tracking();
    // Closes the open period: buffer appended, TRK.TMP given its final name. A closed period is
    // left alone.
    void Close_Tracking_Period();
    void Start_Tracking_Display();
    void Stop_Tracking_Display(std::uint32_t timeout_ms);
};

// The tracking display thread: waits for the level-2 thread's announcement, stores the sample and
// hands it to the table's display with the marks it came with (Carry_New_File, Carry_Restart).
class TDispTRK : public live::Live_Display_Thread {
  public:
    TDispTRK();

  protected:
    void New_Sample() override;
    void Read_Geometry() override;

  private:
    void store_sample(bool newPeriod);
};
