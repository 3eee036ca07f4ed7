/*
 * Checks whether a replay may start, fits RAD's channels, scan angles and infrared wavelengths to
 * the headers of the replayed files, and keeps the settings that this overwrites. The shared state
 * is the global RAD together with the averaging counts of three product windows. Keep has to run
 * before the Configure functions and Take_Replayed_Records_Alone, since these write over what it
 * copies; Restore belongs after the last replayed sample. Each Configure function tests the header
 * before its first write to RAD, so a refused header leaves no half-changed set.
 */
#include "filemgmt/replay/ReplaySession.h"

#include <algorithm>
#include <iterator>

#include "filemgmt/replay/ReplaySourceWalk.h"
#include "files/DataFileFrame.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"

namespace replay {

namespace {

// Channels a package's brightness block holds with its angle word.
constexpr int Max_Replay_Channels = 99;

// The averaging counts of the replayed products, in the order of Saved_Radiometer_Settings.
std::array<std::int32_t*, 3> Replayed_Averaging() {
    // Pointers rather than values let one list serve both the reading in Keep and the writing in
    // Restore and Take_Replayed_Records_Alone.
    return {&BRTWin.Avg_Samples, &IRTWin.Avg_Samples, &METWin.Avg_Samples};
}

}  // namespace

// The first failing check decides the result. While a measurement runs, the function returns
// before it touches *directories, so the caller's initial value stays there; otherwise that
// receives the directory result, None included.
Start_Refusal Check_Start(const Start_Request& request, Directory_Refusal* directories) {
    if (request.Measuring) return Start_Refusal::Measurement_Running;
    const Directory_Refusal d =
        Check_Replay_Directories(request.Source, request.Target, request.Data_Directory);
    if (directories) *directories = d;
    if (d != Directory_Refusal::None) return Start_Refusal::Directories;
    // Only the indices named in Replayed_Kinds count, which are 0, 1, 5, 7 and 8: a selection with
    // nothing but index 2 set ends as No_Product.
    const bool any = std::any_of(Replayed_Kinds.begin(), Replayed_Kinds.end(), [&](const Replayed_Kind& k) {
        return request.Products[static_cast<std::size_t>(k.Product)] != 0;
    });
    return any ? Start_Refusal::None : Start_Refusal::No_Product;
}

// The array copies here and in Restore check no lengths, so the member arrays must stay as long as
// their counterparts in RAD.
void Saved_Radiometer_Settings::Keep() {
    rec1_ = RAD.Rec1_Channels;
    rec2_ = RAD.Rec2_Channels;
    brt_count_ = RAD.BRT_Channel_Count;
    std::copy(std::begin(RAD.BRT_Frequencies), std::end(RAD.BRT_Frequencies), frequencies_.begin());
    std::copy(std::begin(RAD.Channel_Order), std::end(RAD.Channel_Order), order_.begin());
    auto_viewer_running_ = RAD.AutoViewer_Running;
    product_mode_ = RAD.ProductMode;
    retrieval_names_ = RAD.MeasRetrievalNames;
    retrieval_count_ = RAD.MeasRetrievalCount;
    lpr_active_ = RAD.LPR_Active;
    quality_mode_ = RAD.Quality_Mode;
    interference_removal_ = RAD.Interference_Removal;
    time_reference_ = RAD.Time_Reference;
    angle_count_ = RAD.Profile_Angle_Count;
    std::copy(std::begin(RAD.Profile_Angles), std::end(RAD.Profile_Angles), angles_.begin());
    std::copy(std::begin(RAD.IR_Wavelengths[0]), std::end(RAD.IR_Wavelengths[0]), wavelengths_.begin());
    const auto averaging = Replayed_Averaging();
    for (std::size_t i = 0; i < averaging.size(); ++i) averaging_[i] = *averaging[i];
    // Read while the level-2 cycle is idle, before the replay's first sample.
    level2_ = RAD.Level2Proc[0] != nullptr;
    // Without a level-2 process there is no offset to copy, and level2_ then keeps Restore from
    // writing the unfilled offset members into a process created later.
    if (level2_) {
        const TLevel2Process& l = *RAD.Level2Proc[0];
        lwp_offset_ = l.LWP_Offset;
        lwp_offset_changed_ = l.LWP_Offset_Changed;
        lwp_ring_ = l.LWP_Ring;
    }
}

// Needs an earlier Keep: without one the members' initial values would go into RAD, such as zero
// channels and a quality mode of -1.
void Saved_Radiometer_Settings::Restore() const {
    RAD.Rec1_Channels = rec1_;
    RAD.Rec2_Channels = rec2_;
    RAD.BRT_Channel_Count = brt_count_;
    std::copy(frequencies_.begin(), frequencies_.end(), std::begin(RAD.BRT_Frequencies));
    std::copy(order_.begin(), order_.end(), std::begin(RAD.Channel_Order));
    RAD.AutoViewer_Running = auto_viewer_running_;
    RAD.ProductMode = product_mode_;
    RAD.MeasRetrievalNames = retrieval_names_;
    RAD.MeasRetrievalCount = retrieval_count_;
    RAD.LPR_Active = lpr_active_;
    RAD.Quality_Mode = quality_mode_;
    RAD.Interference_Removal = interference_removal_;
    RAD.Time_Reference = time_reference_;
    RAD.Profile_Angle_Count = angle_count_;
    std::copy(angles_.begin(), angles_.end(), std::begin(RAD.Profile_Angles));
    std::copy(wavelengths_.begin(), wavelengths_.end(), std::begin(RAD.IR_Wavelengths[0]));
    const auto averaging = Replayed_Averaging();
    for (std::size_t i = 0; i < averaging.size(); ++i) *averaging[i] = averaging_[i];
    // Only an idle cycle is written to; one still busy keeps what it learnt.
    if (level2_ && RAD.Level2Proc[0] && RAD.hSyncLevel2[0].IsSet()) {
        TLevel2Process& l = *RAD.Level2Proc[0];
        l.LWP_Offset = lwp_offset_;
        l.LWP_Offset_Changed = lwp_offset_changed_;
        l.LWP_Ring = lwp_ring_;
    }
    // Level 2 holds the replay's retrievals: the measurement's are loaded again.
    if (retrieval_count_ > 0) RAD.RetrievalReloadRequest = 1;
}

bool Configure_Replay_Channels(const BRT_File_Info& header) {
    const int n = header.ChannelCount;
    // The count must also be covered by the listed frequencies, as the loop below reads one per
    // channel: a header that claims 14 channels but lists 7 is refused.
    if (n < 1 || n > Max_Replay_Channels || n > static_cast<int>(header.Frequencies.size())) return false;
    // With all channels on the first receiver and none on the second, the sum of both still equals
    // BRT_Channel_Count; the replay's package layout is sized from that sum.
    RAD.Rec1_Channels[0] = n;
    RAD.Rec2_Channels[0] = 0;
    RAD.BRT_Channel_Count = n;
    // The replayed files are stored again with the time reference (UTC or local) they carry.
    RAD.Time_Reference = header.TimeReference;
    for (int c = 0; c < n; ++c) {
        RAD.BRT_Frequencies[c] = header.Frequencies[static_cast<std::size_t>(c)];
        RAD.Channel_Order[c] = c;
    }
    return true;
}

bool Configure_Replay_Scan_Angles(const BLB_File_Info& header) {
    const int m = header.AngleCount;
    // Zero angles are accepted, unlike zero channels: the count becomes 0 and the loop does not
    // run.
    if (m < 0 || m > static_cast<int>(std::size(RAD.Profile_Angles)) ||
        m > static_cast<int>(header.Angles.size()))
        return false;
    RAD.Profile_Angle_Count = m;
    // The file's scan angles carry the scan's azimuth; the scans are matched by their elevations.
    for (int a = 0; a < m; ++a) {
        // Decoding yields two values; the azimuth is received here only to be dropped.
        float azimuth = 0;
        Decode_Pointing_Angle(header.Angles[static_cast<std::size_t>(a)], RAD.Profile_Angles[a], azimuth);
    }
    return true;
}

bool Configure_Replay_Infrared(const IRT_File_Info& header) {
    const int n = header.IRChannelCount;
    if (n < 1 || n > static_cast<int>(std::size(RAD.IR_Wavelengths[0])) ||
        n > static_cast<int>(header.IRWavelengths.size()))
        return false;
    // Clearing first keeps wavelengths of the measurement from surviving behind a shorter list:
    // with n = 1 the first entry is the file's and the rest are 0.
    std::fill(std::begin(RAD.IR_Wavelengths[0]), std::end(RAD.IR_Wavelengths[0]), 0.0f);
    std::copy_n(header.IRWavelengths.begin(), n, std::begin(RAD.IR_Wavelengths[0]));
    return true;
}

void Take_Replayed_Records_Alone() {
    // Run before Keep, this would make Restore give back counts of 1 instead of the measurement's.
    for (std::int32_t* count : Replayed_Averaging()) *count = 1;
}

}  // namespace replay
