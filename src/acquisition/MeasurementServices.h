// Services of neighbouring parts of the program that the acquisition threads and the main window
// call at the start and end of a measurement: choosing, closing and dropping the file periods of
// all live products at once.
#pragma once

#include <cstdint>
#include <string>

namespace acquisition {

// Closes the current file period of every product whose file is written: the pending samples
// are appended and the temporary files get their dated names. RAD.StoringTemporaries is set
// meanwhile. A sample that reaches a live object during the sweep waits at its idle gate and
// begins the next period; a product whose period is closed already is left alone, so a second
// sweep destroys nothing.
void Store_Temporary_Files();

// Marks every file period closed so that the next sample of each product opens a new one.
// Samples still staged are stored and their file completed first: a reset never drops them.
void Reset_File_Periods();

// At the end of a measurement or a replay, or after the link to the radiometer has been given up during
// one: lets the sample already taken from the link reach its live object (waiting up to
// timeout_ms, keeping the main thread's handed-over work flowing), then closes every open file
// period, so that no temporary file is left behind and the last sample is in its period's file,
// not in a period of its own opened after the close.
void Close_Periods_Once_Settled(std::uint32_t timeout_ms);
// How long the end of a run (a measurement, a replay) waits for a sample still on its way to its
// live objects: a package in flight takes a fraction of it.
inline constexpr std::uint32_t Run_End_Settle_Ms = 2000;

// Decides by RAD.ProductMode which product files a new run (a measurement, or a replay) writes,
// and starts their file periods; the growing temporary files of an earlier run are removed.
void Decide_Product_Files();

// At the start of a run (a measurement, a replay): the products made of profiles (the cloud
// base, the composite and stability products) wait for this run's first profiles, none of an
// earlier run's is taken for them.
void Await_First_Profiles();

}  // namespace acquisition
