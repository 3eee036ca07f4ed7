// Satellite tracking: every sample taken along a line of sight towards a navigation satellite is
// listed in the table of the "Sat. Tracking" page and stored in the TRK data file (satellite
// system and number, time, the satellite's elevation and azimuth, rain flag, wet delay, liquid
// water path and the attenuation of every channel). The fields belong to IWVWin, whose thread
// TDispTRK ("Display_TRK_Samples_Thread") stores and lists each sample the level-2 thread
// announces; the values come from the radiometer object, the latest IWV hand-over and ATNWin.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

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

// The text of the table.
namespace trk_table {
// The three head lines for n channels: names with the channel frequencies, units, and the dashed
// line as long as the second (56 + 8n characters).
std::array<std::string, 3> Head(int n, const float* frequencies);
// One row: system letter (a blank for a byte that is no letter), satellite number, time,
// elevation, azimuth, rain bit, wet delay, LWP and n attenuations.
std::string Row(std::uint8_t system, std::int32_t satellite, std::int32_t time, float elevation,
                float azimuth, std::uint8_t rain, float wetDelay, float lwp, int n,
                const float* attenuations);
// Adds a row to a table shown in a box tableHeight pixels high: appended while the rows fit,
// else the rows below the head scroll up and the new one is the last visible line. True when it
// was appended at the end (the lines before it unchanged).
bool Add_Line(std::vector<std::string>& lines, const std::string& line, int tableHeight);
}  // namespace trk_table

// The tracking display thread: waits for the level-2 thread's announcement, stores the sample
// and writes its table row.
class TDispTRK : public live::Live_Display_Thread {
  public:
    TDispTRK();
    std::string TableSeparator;
    std::int32_t TableHeight = 0;
    std::vector<std::string> Table;  // the lines of Editor (main thread only)

  protected:
    void New_Sample() override;
    void Read_Geometry() override;

  private:
    void store_sample(bool newPeriod);
    void show_table_row(bool newPeriod, bool newMeasurement);
    void add_table_line(const std::string& line);
};
