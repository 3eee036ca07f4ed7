#include "export/TConvert.h"

#include <cctype>

#include "base/ProgramSettings.h"
#include "export/FileJobKind.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "files/Files.h"

namespace {

constexpr const char* Routine = "HiddenForm --> TConvert::Execute";

bool Setting_On(std::int32_t Program_Settings::*setting) {
    return Current_Settings().*setting != 0;
}

}  // namespace

TConvert::TConvert(THiddenVT9K& hub, int slot, plat::Event& wake)
    : File_Job_Worker(hub, slot, wake, "Convert_Format") {}

TConvert::~TConvert() {
    Stop();
}

std::uint8_t TConvert::Current_Sample_Flag(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string file = fileName.substr(slash == std::string::npos ? 0 : slash + 1);
    if (file.size() < 3) return 0;
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    return upper(file[0]) == 'C' && upper(file[1]) == 'S' && file[2] == '_' ? 1 : 0;
}

void TConvert::Run_Job(const std::string& fileName, std::uint8_t kind) {
    const bool free = Wait_Until_Free(fileName, Routine);
    if (free) Set_Outcome(Run_Exports(fileName, kind));
    // A job that gave up its wait because the program ends has not run: it stays listed for the
    // next start. Before the slot is freed, so that an idle hub has its journal up to date.
    if (free || !Terminated()) pending_exports::JobDone(fileName, kind);
    hub_.Remove_From_Queue(fileName);
    // Only now may the next netCDF job start: the netCDF export keeps its state between calls.
    hub_.Release_Convert_Slot(Slot, kind);
}

Export_Outcome TConvert::Run_Exports(const std::string& fileName, std::uint8_t kind) {
    // An automatic job gives ASCII before BUFR, and never netCDF, which comes as a job of its own.
    const bool automatic = kind == JOB_ASCII_BUFR;
    Export_Outcome outcome = Export_Outcome::Passed_Over;
    if (kind == JOB_ASCII || (automatic && Setting_On(&Program_Settings::GenASCII)))
        outcome = FileStore.Transform_to_ASCII(fileName, Current_Sample_Flag(fileName));
    if (kind == JOB_BUFR || (automatic && Setting_On(&Program_Settings::GenBUFR)))
        outcome = FileStore.Transform_to_BUFR(fileName, 0);
    if (kind == JOB_SPLIT_BRT) outcome = FileStore.TransformBRT(fileName);
    if (kind == JOB_NETCDF) outcome = FileStore.Transform_to_netCDF(fileName, 0);
    return outcome;
}
