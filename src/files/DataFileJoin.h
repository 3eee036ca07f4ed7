// Joining two data files of one type: the records of a source file are appended to a target
// file. The headers must describe the same record layout; the value bounds kept in the headers
// are merged and the sample count becomes the sum. The joined file is written beside the target
// under a temporary name and only then takes the target's place, so a refused or failed join
// leaves both files as they were.
#pragma once

#include <string>

class Files;

// The routine text the join gives the file layer's error log.
extern const char* const Join_Routine;

// Appends the records of source to target (both full paths). True when the target holds the
// header of the file whose first sample is earlier (on equal times the source's), the records of
// both files in that order, the merged bounds and the summed count. False when the pair is
// refused or the joined file cannot be written or put in place; reason then says why, and
// neither file has changed.
bool Join_Data_Files(Files& store, const std::string& source, const std::string& target, std::string& reason);

// True when the file can take part in a join: a radiosonde-style text file, or a data file of a
// type the join knows whose header can be read and whose length is exactly what the header
// promises for its records.
bool Joinable_Data_File(Files& store, const std::string& fileName);

// True when the file name's extension (the text after the first '.' of its last path part) is
// "RAOB" in any letter case: such files are text and are joined by plain appending.
bool Is_RAOB_Name(const std::string& fileName);
