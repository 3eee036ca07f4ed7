// The instrument's half of the main window's measurement commands: the threads of the master's
// acquisition and of its live products, the channel tables of a connected model, and the steps of
// a launch, a take-over of a running measurement and an end that touch the radiometer, the
// products and their files. The main window runs its own steps (controls, timers, texts) between
// them in the order its commands always had; a run without windows calls them alone.
#pragma once

#include <cstdint>

namespace acquisition {

// How long a stop waits for each thread to end.
inline constexpr std::uint32_t Thread_Join_Ms = 10000;

// Ends any master acquisition or display thread left from an earlier start, then creates the
// package, positioning and level-2 threads of the master and every live product's display
// thread, in this order. The caller decides whether they are created aside (plat::Starts_Aside).
void Start_Master_Threads();
// The display threads of the products that show what the level-2 thread holds: they end before
// it does.
void Stop_Live_Threads();
// The slave's and the host azimuth drive's threads where they run, the master's acquisition
// threads and the remaining display threads; then a running measurement's samples are stored
// in dated files, so that no temporary file waits for the next launch.
void Stop_Link_Threads();

// The channel tables of the model connected in the slot: its receivers' channels and, with a
// slave connected, the slave's, sorted and without duplicates, for the brightness temperatures
// and the boundary-layer scans. A slot without a model gets no channels.
void Configure_Channels(int slot);

// The current-sample files of every live product start afresh: a period under way is dropped.
void Reset_Current_Sample_Files();
// The chosen current-sample intervals, shifting-average lengths and the humidity-profile file's
// relative-humidity block go into use.
void Use_Current_Sample_Settings();

// What a launch and a take-over share: the current-sample files start afresh with the chosen
// settings (when they are on), the detector parameters for the level-0 files are asked, the
// products made of profiles wait for this run's first profiles, and the start events are cleared.
void Prepare_Run();
// The launch's commands: the slave's start when a pair measures, then the master's list of
// definitions with its start (take_over: the list alone, the radiometer measures already).
void Post_Launch_Commands(bool pair, bool take_over);
// The master is asked with "A4" until its measurement-status block has arrived; a pair's
// measurement thread starts.
void Begin_Package_Requests(bool pair);
// The end command to the master (send_master: a radiometer that ended by itself gets none) and,
// in a pair, to the slave; neither counts as measuring any more.
void Post_End_Commands(bool send_master, bool pair);
// The samples of the open file periods are stored and the files get their dated names (a
// sample still on its way to its product is in them); the next sample opens new periods.
void Close_Run();

}  // namespace acquisition
