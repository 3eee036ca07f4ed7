// The retrieval files a load could not take, and how the operator learns of them: one line per
// file saying what was wrong (missing, damaged at which line, channels that do not fit the
// instrument, unreadable), gathered into one message at the end of the load, and the same line
// in the file log for each.
#pragma once

#include <string>
#include <vector>

#include "retrieval/RetrievalOwner.h"

struct Retrieval_Failure {
    std::string Name;  // the file name as the operator knows it (upper case)
    Retrieval_Load Result = Retrieval_Load::Missing;
    Retrieval_Refusal Refusal;  // why, when Result is Refused
};

// What was wrong with one file: "not found in archive", "damaged at line 12: a value that is not
// a number", "channels do not fit the instrument: no channel at 51.260 GHz" ...
std::string Describe_Failure(const Retrieval_Failure& failure);

// The message ("first|second|caption") that lists every failure of one load with what was wrong,
// one file per line of its second part; empty when there are none.
std::string Failures_Message(const std::vector<Retrieval_Failure>& failures);

// The log entry's message for one failure.
std::string Failure_Log_Text(const Retrieval_Failure& failure);
