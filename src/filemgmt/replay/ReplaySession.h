// Starting and ending a replay: the checks before it may start, the channel set RAD takes from
// the replayed brightness-temperature file, and the measurement settings a replay changes,
// kept at its start and given back at its end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "filemgmt/replay/ReplayDirectories.h"
#include "level2/ClearSkyOffset.h"

struct BLB_File_Info;
struct BRT_File_Info;
struct IRT_File_Info;

namespace replay {

enum class Start_Refusal {
    None,
    Measurement_Running,
    Directories,  // see Check_Replay_Directories
    No_Product
};

struct Start_Request {
    std::string Source, Target, Data_Directory;
    std::array<std::int32_t, 12> Products{};
    bool Measuring = false;  // a measurement runs, or is being started
};

// Why the replay cannot start; *directories says which directory check failed.
Start_Refusal Check_Start(const Start_Request& request, Directory_Refusal* directories = nullptr);

// The radiometer settings a replay changes while it runs: the channel set, the scan angles, the
// infrared wavelengths, the products and their retrievals, the quality control, the averaging
// of the replayed products, and the clear-sky offset of the liquid water path that the level-2
// cycle learns: a replay learns from its own samples, and the measurements go on from the offset
// they had (a replay of the same files gives the same products again).
class Saved_Radiometer_Settings {
  public:
    // Keeps the settings as they are now.
    void Keep();
    // Gives them back.
    void Restore() const;

  private:
    std::array<std::int32_t, 2> rec1_{}, rec2_{};
    std::int32_t brt_count_ = 0;
    std::array<float, 100> frequencies_{};
    std::array<std::int32_t, 100> order_{};
    std::int32_t auto_viewer_running_ = 0;
    // What the replay's own products and retrievals replace.
    std::array<std::uint8_t, 14> product_mode_{};
    std::array<std::string, 20> retrieval_names_;
    std::int32_t retrieval_count_ = 0;
    std::uint8_t lpr_active_ = 0;
    std::int32_t quality_mode_ = -1, interference_removal_ = 0, time_reference_ = 0;
    std::int32_t angle_count_ = 0;
    std::array<float, 40> angles_{};
    std::array<float, 3> wavelengths_{};
    std::array<std::int32_t, 3> averaging_{};  // brightness, infrared, surface sensors
    bool level2_ = false;                      // the master's level-2 cycle runs
    float lwp_offset_ = 0;
    std::uint8_t lwp_offset_changed_ = 0;
    lwp_offset::Ring lwp_ring_;
};

// RAD's channel set for a replay of a file with this header: the file's channels in its own
// order, on the master's first receiver, and the file's time reference. False (and RAD
// unchanged) when the count does not fit.
bool Configure_Replay_Channels(const BRT_File_Info& header);
// RAD's scan angles for a replay of a boundary-layer scan file with this header. False (and RAD
// unchanged) when they do not fit.
bool Configure_Replay_Scan_Angles(const BLB_File_Info& header);
// RAD's infrared wavelengths for a replay of an infrared file with this header, which the
// replayed infrared files carry again. False (and RAD unchanged) when they do not fit.
bool Configure_Replay_Infrared(const IRT_File_Info& header);
// Each stored record of the replayed brightness, infrared and surface-sensor files is one value
// already, averaged as the measurement asked: the level-2 cycle takes each on its own.
void Take_Replayed_Records_Alone();

}  // namespace replay
