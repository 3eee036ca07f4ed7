// Where an export writes: NAME.EXT.<format> beside the data file. The export writes under a
// temporary name first and moves the file to its own name only when it is complete, so a failed
// or interrupted conversion never leaves a half file where users and scripts look for exports.
#pragma once

#include <string>

class Files;

namespace export_file {

// The export's own name: the data file's name with its file part in capitals, then "." and the
// format's extension ("ASC", "NC", "BUF"). The directory is kept as it is.
std::string Export_Name(const std::string& dataFileName, const char* extension);

// The name the export is written under until it is complete: the export name with "~" appended
// (never an export name itself, and gone again after the conversion).
std::string Partial_Name(const std::string& exportName);

// Moves the complete partial file to its export name, replacing an older export; a failure is
// logged by the file layer under context and the partial file removed. True when it moved.
bool Publish(Files& store, const std::string& exportName, const std::string& context);

// Removes the partial file of a conversion that failed (a missing file is no failure).
void Discard(Files& store, const std::string& exportName, const std::string& context);

}  // namespace export_file
