#include "files/Files.h"

#include <new>
#include <type_traits>

#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "files/TRAOBs.h"
#include "platform/Files.h"
#include "platform/FreshPages.h"

// Built during static initialisation, before the program's entry point creates the main window.
Files FileStore;

namespace {
constexpr std::size_t NavigationRecords = 2000;
constexpr std::size_t NavigationBytes = NavigationRecords * sizeof(Navigation_Record);
// A record in a zero-filled block is an empty one, and nothing is left to destroy.
static_assert(std::is_trivially_copyable_v<Navigation_Record> &&
              std::is_trivially_destructible_v<Navigation_Record>);
}  // namespace

void Navigation_Block_Release::operator()(Navigation_Record* block) const noexcept {
    plat::GiveBackPages(block, bytes);
}

std::string Program_Directory() {
    if (!Current_Settings().ProgramDir.empty()) return Current_Settings().ProgramDir;
    return plat::fs::Join(plat::fs::CurrentDirectory(), "");
}

std::string Temp_Directory() {
    if (!Current_Settings().TempDir.empty()) return Current_Settings().TempDir;
    return Program_Directory() + "TEMP/";
}

std::string Data_Directory() {
    if (!Current_Settings().DataDir.empty()) return Current_Settings().DataDir;
    return Program_Directory() + "DATA/";
}

Files::Files() {
    FinalNames.fill(No_Final_Name);
    // Completing an HPC period appends the relative-humidity profiles staged during it.
    Links.AppendRelativeHumidity = [this](const std::string& finalHPCName) {
        append_relative_humidity(finalHPCName);
    };
    // A finished data file goes to the conversion hub; a job the hub refuses waits in its list of
    // refused jobs, so the completion of a period never waits for a busy hub. It is listed in the
    // journal of pending exports first, so that an end before it has run leaves it for the next
    // start.
    Links.QueueFileJob = [](const std::string& fileName, int kind) {
        pending_exports::JobQueued(fileName, kind);
        if (HiddenVT9K) HiddenVT9K->Offer_File_Job(fileName, static_cast<std::uint8_t>(kind));
    };
    // While the infrared cloud base is derived from a temperature profile, the radiosonde-style
    // set also waits for its infrared and liquid-water files (when liquid water is produced).
    Links.CloudBaseSetNeeded = [] {
        return Live_Products().IRT_ProfileSource() != 0 && Live_Products().LPR_Present() != 0;
    };
    // The export thread waits on hRAOBEvent; it starts at the event's first wake, so that a
    // start (and a run that exports nothing) does not wait for its creation.
    RAOBThread = std::make_unique<TRAOBs>(*this);
    hRAOBEvent.Set_Worker(RAOBThread.get());
    void* block = plat::TakeFreshPages(NavigationBytes);
    if (!block) throw std::bad_alloc();
    Navigation_Block = {static_cast<Navigation_Record*>(block), Navigation_Block_Release{NavigationBytes}};
    Navigation_Table = {Navigation_Block.get(), NavigationRecords};
}

Files::~Files() {
    // FileStore is destroyed after the entry point has returned; the export thread must not
    // outlive the members it reads, so it is stopped and joined first.
    RAOBThread->Terminate();
    RAOBThread.reset();
}
