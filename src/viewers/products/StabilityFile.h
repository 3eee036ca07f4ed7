// The stability-index file of a measurement period (base + ".STA"), made from the period's
// humidity profiles (".HPC"), temperature profiles (".CMP.TPC", or ".TPC" when the composite
// cannot be opened) and, when there is one, its surface meteorology (".MET"). One record per
// humidity sample: the dew-point profile from the humidity and the temperature profile of the
// same time, and the six indices of the live temperature handler's stability computation.
// Runs on its caller's thread and touches no window.
#pragma once

#include <string>

// Base name of a profile file: without ".CMP.TPC" when the name ends in it, else without its
// last four characters (".HPC", ".TPC").
std::string Stability_Base_Name(const std::string& profileFile);

// Writes base + ".STA" from the companions of profileFile; true when it was written. Nothing is
// written unless both the humidity and the temperature file are usable; the file is built under
// a working name and takes its name only when complete.
bool Create_Stability_File(const std::string& profileFile);
