// The cloud base height file of a stored infrared file: for every infrared sample the height at
// which the temperature profile recorded with it reaches the infrared sky temperature, written
// in the cloud-base-height file layout that the cloud base height viewer shows. The infrared
// viewer's "&Create CBH (Cloud Base Height) File" button runs it on the file it has loaded.
//
// Names: with base = the infrared file's name without its three-letter extension (the dot
// stays), the profile is base + "CMP.TPC" when that exists, else base + "TPC"; the result is
// base + "CBH". The file grows under base + "CBH.TMP" and takes its final name only when it is
// complete, so a failure never leaves a half-written or stale-looking CBH file under that name.
// A CBH file of that name (the measurement's own, written while it measured) is replaced only
// when the user says so.
#pragma once

#include <cstdint>
#include <string>

class Files;

enum class CBH_Generation_Outcome {
    Created,
    No_File_Loaded,    // the viewer shows no file
    Profile_Missing,   // neither profile file exists
    Infrared_Missing,  // the loaded infrared file has gone
    Profile_Empty,     // the profile file holds no sample
    Input_Damaged,     // an input's length or counts do not match its header
    Input_Unreadable,  // an input could not be read to its end
    Output_Failed,     // the result could not be written or given its name
    Kept               // a CBH file of that name exists, and the user keeps it
};

struct CBH_Generation_Result {
    CBH_Generation_Outcome Outcome = CBH_Generation_Outcome::No_File_Loaded;
    std::string Message;      // the text shown ("first line|second line|caption")
    std::string ProfileName;  // the profile file used (or looked for)
    std::string OutputName;   // the CBH file
    std::int32_t Samples = 0;
    float Minimum = 0, Maximum = 0;  // of the heights written, 10000 (no cloud) included
};

// Generates the CBH file for the infrared viewer's loaded file. fileLoaded and loadedFileName
// are the viewer's FileLoaded and LoadedFileName. Shows the result's message without waiting
// (when the message box exists) and returns it; the viewer's state is never changed.
CBH_Generation_Result Create_CBH_File(Files& store, std::int32_t fileLoaded,
                                      const std::string& loadedFileName);
