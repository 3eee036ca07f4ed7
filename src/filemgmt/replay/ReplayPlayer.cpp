/*
 * Plays the source files sample by sample: Replay_Steps does one unit of work per call, and
 * Replay_Thread decides when to call it. A step takes the next time from the walk, collects that
 * time's records, has them encoded and hands the package over. Only a package really handed over
 * advances the hour and the sample count, so a refused sample does not use up the start of a
 * measurement or of a file. The steps belong to the thread while it runs; other threads see its
 * progress through atomics.
 */
#include "filemgmt/replay/ReplayPlayer.h"

#include <algorithm>
#include <utility>

#include "files/DataFileFrame.h"

namespace replay {

namespace {

constexpr std::int64_t Scan_Interval_S = 10;
// The housekeeping files' column of the free flash memory.
constexpr std::int32_t Housekeeping_Flash_Column = 0x08;

}  // namespace

// The clamp keeps the divisor above zero. Fractions of a millisecond are dropped: speed 3 gives
// 333 ms, speed 200 gives 5 ms.
std::uint32_t Tick_Interval_Ms(std::int32_t speed) {
    return 1000u / static_cast<std::uint32_t>(std::clamp(speed, 1, 200));
}

Replay_Steps::Replay_Steps(Source_Walk walk, Player_Links links)
    : walk_(std::move(walk)), links_(std::move(links)) {}

// The sample points into the walk's open files and owns none of the records, so it must be used up
// within the same step.
Replay_Sample Replay_Steps::Collect(Sample_Time t) {
    Replay_Sample s;
    s.Time = t;
    // The records stay valid until the next Next_Time: the walk finishes files only there.
    walk_.Hand_Over(t, [this, &s](Replay_Product product, const Product_File& file, std::size_t k) {
        const auto& records = file.Records;
        switch (product) {
            case Replay_Product::HKD:
                s.Housekeeping = &std::get<Record_Table<HKD_Record>>(records)[k];
                s.Housekeeping_Columns = std::get<HKD_File_Info>(file.Header).ContentWord;
                // Kept beyond this sample, because files without that column leave the record's
                // value without meaning and later samples still need the last one known.
                if (s.Housekeeping_Columns & Housekeeping_Flash_Column) flash_free_ = s.Housekeeping->Flash;
                break;
            case Replay_Product::BRT: {
                const auto& info = std::get<BRT_File_Info>(file.Header);
                s.Brightness = &std::get<Record_Table<BRT_Record>>(records)[k];
                // Only the first ChannelCount entries of the header's array are in use; a longer
                // span could match a configured channel to a leftover entry.
                s.Brightness_Frequencies = std::span<const float>(
                    info.Frequencies.data(), static_cast<std::size_t>(info.ChannelCount));
                break;
            }
            case Replay_Product::IRT:
                s.Infrared = &std::get<Record_Table<IRT_Record>>(records)[k];
                s.Infrared_Channels = std::get<IRT_File_Info>(file.Header).IRChannelCount;
                break;
            case Replay_Product::MET:
                s.Meteo = &std::get<Record_Table<MET_Record>>(records)[k];
                s.Meteo_Quantities = std::get<MET_File_Info>(file.Header).QuantityCount;
                break;
            case Replay_Product::BLB: {
                const auto& info = std::get<BLB_File_Info>(file.Header);
                s.Scan = &std::get<Record_Table<BLB_Record>>(records)[k];
                s.Scan_Frequencies = std::span<const float>(info.Frequencies.data(),
                                                            static_cast<std::size_t>(info.ChannelCount));
                s.Scan_Angle_Count = info.AngleCount;
                // The first angle's azimuth stands for the whole scan, and the elevation is
                // discarded. Without angles the azimuth stays 0.
                if (info.AngleCount > 0) {
                    float elevation = 0;
                    Decode_Pointing_Angle(info.Angles[0], elevation, s.Scan_Azimuth);
                }
                break;
            }
        }
    });
    Add_Surface(s);
    return s;
}

void Replay_Steps::Add_Surface(Replay_Sample& s) {
    if (s.Meteo) {
        // Copied, unlike the other records, since it has to outlast the step.
        last_surface_ = *s.Meteo;
        last_surface_quantities_ = s.Meteo_Quantities;
        s.Surface = s.Meteo;
        s.Surface_Quantities = s.Meteo_Quantities;
    } else {
        // The record that follows holds the mean over the interval this sample lies in.
        std::size_t k = 0;
        if (const Product_File* next = walk_.Pending_Record(Replay_Product::MET, k)) {
            s.Surface = &std::get<Record_Table<MET_Record>>(next->Records)[k];
            s.Surface_Quantities = std::get<MET_File_Info>(next->Header).QuantityCount;
        } else if (last_surface_quantities_ > 0) {
            s.Surface = &last_surface_;
            s.Surface_Quantities = last_surface_quantities_;
        }
    }
    // Set after the hand-over, so that a housekeeping record of this very sample already counts.
    s.Flash_Free = flash_free_;
}

void Replay_Steps::Log(const std::string& message) const {
    if (links_.Log) links_.Log(message);
}

// Messages left by the previous step's walk are logged first. When a scan finds something, the
// same step goes on to its first sample.
Step_Result Replay_Steps::Step() {
    for (const std::string& m : walk_.Take_Messages()) Log(m);
    if (!walk_.Any_Open()) {
        const std::int64_t now = links_.Now ? links_.Now() : 0;
        // The flag lets the very first scan run at once, whatever the clock shows.
        if (scanned_ && now - last_scan_ < Scan_Interval_S) return Step_Result::Scanning;
        scanned_ = true;
        last_scan_ = now;
        if (!walk_.Scan()) return Step_Result::Scanning;
    }
    const Sample_Time t = walk_.Next_Time();
    if (t == 0) return Step_Result::Scanning;
    Replay_Sample s = Collect(t);
    const std::int32_t hour = t / 3600;
    s.New_Measurement = handed_ == 0;
    // The hour only moves forward: 7199 s lies in hour 1, 7200 s in hour 2 and opens a file. The
    // start value of -1 makes the first sample open one too.
    s.New_File = hour > last_hour_;
    s.File_Info_Pending = links_.File_Info_Pending && links_.File_Info_Pending();
    std::uint16_t left_out = 0;
    const std::vector<std::uint8_t> package =
        Encode_Sample_Package(s, links_.Layout ? links_.Layout() : Package_Layout{}, &left_out);
    // Named once a run: the scans (or brightness temperatures) of another channel set or other
    // angles are left out, the other products of their samples go on.
    if (const std::uint16_t unnamed = left_out & static_cast<std::uint16_t>(~logged_misfits_)) {
        // Remembers each block by its bit, so that a misfit of the other kind is still named when
        // it turns up later.
        logged_misfits_ |= unnamed;
        const std::string what = unnamed == (Contents_Scan | Contents_Brightness)
                                     ? "boundary-layer scans and brightness temperatures"
                                 : unnamed & Contents_Scan ? "boundary-layer scans"
                                                           : "brightness temperatures";
        Log("Replay: the " + what + " from " + std::to_string(t) +
            " on do not fit the channel set and are not replayed");
    }
    // Leaves before the hour and the count are updated, so the next sample that can be sent still
    // carries both start marks.
    if (package.empty()) return Step_Result::Refused;
    if (s.New_File) last_hour_ = hour;
    if (links_.Hand_Package) links_.Hand_Package(package, s);
    ++handed_;
    last_handed_time_ = t;
    return Step_Result::Handed;
}

void Replay_Steps::Finish() {
    walk_.Finish_All();
    // No step follows that would fetch the messages of the closing files.
    for (const std::string& m : walk_.Take_Messages()) Log(m);
}

Replay_Thread::Replay_Thread(Replay_Steps steps, std::int32_t speed)
    : steps_(std::move(steps)), speed_(speed) {
    SetName("Replay");
}

// Does not interrupt a step in progress; the loop sees the flag on its next turn.
void Replay_Thread::Halt() {
    halted_.store(true);
}

void Replay_Thread::Continue() {
    // Cleared before the signal, or the woken thread could find itself still halted and wait
    // again.
    halted_.store(false);
    wake_.Set();
}

void Replay_Thread::Set_Speed(std::int32_t speed) {
    speed_.store(speed);
    // Ends a wait still running at the old speed, which may last up to a second.
    wake_.Set();
}

void Replay_Thread::Execute() {
    while (!Terminated()) {
        // A speed change also wakes a halted thread; it then finds the flag still set and goes
        // back to waiting. Termination is noticed by the loop condition.
        if (halted_.load()) {
            wake_.Wait();
            continue;
        }
        // A dropped tick loses no sample, as the walk only moves on inside Step.
        if (steps_.Ready()) {
            // Stored before the step count rises, so that whoever sees the new count finds a
            // result at least as recent.
            Last_Result.store(steps_.Step());
            steps_taken_.fetch_add(1);
        }
        handed_.store(steps_.Handed_Count());
        last_time_.store(steps_.Last_Handed_Time());
        wake_.Wait(Tick_Interval_Ms(speed_.load()));
    }
    // Runs on this thread after the loop, so no step can be under way while the files are set
    // aside.
    steps_.Finish();
}

}  // namespace replay
