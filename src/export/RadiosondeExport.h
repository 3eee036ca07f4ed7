// The radiosonde-style export: one set of profile files of a period (temperature TPC or CMP.TPC,
// humidity HPC, surface sensors MET and, when present, liquid water LPR) becomes one text file
// NAME.RAOB in the "RAOB/CSV" layout, one sounding per temperature-profile sample on a fixed
// height grid. Performed by the export thread of the file store (TRAOBs).
#pragma once

#include <functional>
#include <string>

#include "files/TemporaryFiles.h"

class Files;

// Performs one request. A set without its temperature, humidity or MET file is no export (nothing
// is written, nothing logged). An input that cannot be read whole, or an output that cannot be
// written, is logged under the export's routine text; no half file is left and the inputs stay.
// A completion's inputs (copies in the temporary directory) are removed after the export and the
// file is moved to the request's target. stopping is asked between rows: when it answers true the
// export ends without a file. A profile whose levels lie outside what an atmosphere has is refused
// and logged, and a value that is not a number is written as the header's missing value.
void Write_Radiosonde_File(Files& store, const RAOB_Request& request,
                           const std::function<bool()>& stopping = {});

// The file of a request's set with the given extension: the base name's file part up to its
// first point, then extension (".TPC").
std::string Radiosonde_Set_File(const std::string& baseName, const char* extension);
