// The exports that finished data files are owed, from the moment they are queued until they have
// run: the background conversion jobs (ASCII, BUFR, netCDF, the split) of every completed data
// file and the radiosonde-style export of every completed profile set. They are listed in a small
// journal in the temporary directory, so that an end at once, a kill or a power cut loses none of
// them: the next start queues again what the journal lists and removes the staging copies of
// radiosonde-style sets that no listed export needs. The orderly end waits for the queued
// exports, for a bounded time.
//
// The journal "PendingExports.LST" is text, one export a line, its fields separated by a tab:
//   ASCII+BUFR<tab>data file                    the automatic job: ASCII, then BUFR, as set
//   ASCII, BUFR, NETCDF or SPLIT<tab>data file  a job of one kind
//   RAOB<tab>humidity copy in TEMP<tab>export file
// It is written whole beside itself ("PendingExports.LST.NEW"), flushed and renamed over the
// previous one, so that it is always one complete list; it is removed when nothing is left. A
// line that does not read as one of these (a torn last line) is left out.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RAOB_Request;

namespace pending_exports {

constexpr const char* JournalName = "PendingExports.LST";
// How long the orderly end waits for the queued exports to run.
constexpr std::uint32_t EndBoundMs = 60000;

struct Export {
    std::string Kind;    // "ASCII+BUFR", "ASCII", "BUFR", "NETCDF", "SPLIT" or "RAOB"
    std::string File;    // the data file; for "RAOB" the set's humidity copy in TEMP
    std::string Target;  // "RAOB" only: the export file
    bool operator==(const Export&) const = default;
};

// A background job of a finished data file is about to be handed to the job hub (kind: one of
// File_Job_Kind). Current-sample files and concatenations are not listed.
void JobQueued(const std::string& fileName, int kind);
// Several at once, in one change of the journal: (file, kind) in order.
void JobsQueued(const std::vector<std::pair<std::string, int>>& jobs);
// A job has run, or has been given up for good. One listing of the job leaves the journal.
void JobDone(const std::string& fileName, int kind);
// A radiosonde-style export of a completed period waits for its thread; listed once.
void RadiosondeQueued(const RAOB_Request& request);
void RadiosondeDone(const RAOB_Request& request);

// What the journal lists, in order.
std::vector<Export> Listed();

// At start: queues again every listed export whose input is still there (one whose input is
// gone leaves the journal), and removes the staging copies of radiosonde-style sets in TEMP that
// no listed export needs. Each is logged.
void Resume();

// At the orderly end: waits until the job hub and the radiosonde-style export are idle, at most
// boundMs. True when they are. Otherwise the hub takes no new job from now on, what has not run
// stays listed for the next start, and the log says how many exports wait.
bool Finish(std::uint32_t boundMs = EndBoundMs);

}  // namespace pending_exports
