#include "files/TConcatMultiFiles.h"

#include <cctype>

#include "export/THiddenVT9K.h"
#include "platform/DirectoryEntries.h"
#include "platform/Sync.h"

namespace {

// The extensions in the order of the run.
constexpr const char* Extensions[] = {"MET", "OLC", "WVL", "TPC", "TPB", "CMP.TPC", "HPC",
                                      "LWP", "IWV", "ATN", "ATS", "HKD", "BLB",     "IRT",
                                      "CBH", "BRT", "SPC", "LPR", "TRK", "LV0",     "STA"};
// A refused job is offered again after this pause, so that waiting for a slot costs no CPU.
constexpr std::uint32_t RetryPauseMs = 10;

bool Ends_With_Compound_TPC(const std::string& name) {
    const std::string tail = ".CMP.TPC";
    if (name.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(name[name.size() - tail.size() + i])) != tail[i])
            return false;
    return true;
}

}  // namespace

TConcatMultiFiles::TConcatMultiFiles(Concat_Run_View& view, THiddenVT9K* hub) : view_(view), hub_(hub) {
    SetName("ConcatMultiFilesThread");
}

TConcatMultiFiles::~TConcatMultiFiles() {
    TerminateConcat = true;
    Terminate();
    WaitFor();
}

void TConcatMultiFiles::Execute() {
    Synchronize([this] { Read_Form_Settings(); });
    FileNames.clear();
    if (IncludeSubDirs)
        Concat_Directory_Tree(Directory);
    else
        Concat_Directory(Directory);
    FileNames.clear();
    FileNames.shrink_to_fit();
    Synchronize([this] { Finish_Display(); });
    view_.MultiConcatRunning = false;
}

void TConcatMultiFiles::Concat_Directory_Tree(const std::string& directory) {
    if (Stop_Requested()) return;
    Concat_Directory(directory);
    // Hidden directories and links are not entered: a link could lead out of the tree or back
    // into it, and its files would then be joined twice.
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(directory, "*"))
        if (e.WalkableDirectory()) Concat_Directory_Tree(directory + e.Name + "/");
}

void TConcatMultiFiles::Concat_Directory(const std::string& directory) {
    for (const char* extension : Extensions) {
        ProductText = extension;
        Synchronize([this] { Show_Product(); });
        if (Fill_File_List(directory, std::string("*.") + extension) >= 2) Concat(directory);
    }
    ProductText.clear();
    Synchronize([this] { Show_Product(); });
    FileIndex = 0;
    Synchronize([this] { Show_Progress(); });
}

std::int32_t TConcatMultiFiles::Fill_File_List(const std::string& directory, const std::string& mask) {
    FileCount = 0;
    FileNames.clear();
    // "*.TPC" also finds the compound files, which have their own step.
    const bool skipCompound = mask == "*.TPC";
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(directory, mask)) {
        if (Stop_Requested()) return FileCount = 0;
        if (!e.PlainFile() || (skipCompound && Ends_With_Compound_TPC(e.Name))) continue;
        FileNames.push_back(e.Name);
        ++FileCount;
    }
    return FileCount;
}

void TConcatMultiFiles::Concat(const std::string& directory) {
    Synchronize([this] { Init_Progress(); });
    for (std::int32_t i = 0; i < FileCount; ++i) {
        if (Stop_Requested()) return;
        Queue_Until_Accepted(directory + FileNames[i]);
        FileIndex = i;
        Synchronize([this] { Show_Progress(); });
    }
}

void TConcatMultiFiles::Queue_Until_Accepted(const std::string& fileName) {
    if (!hub_) return;
    // Refused while every slot is busy or a job on the same daily file is still running: the
    // jobs of one daily file thus follow each other in listing order.
    for (;;) {
        std::uint8_t flags = 0;
        hub_->Queue_File_Job(fileName, JOB_MULTI_CONCAT, flags);
        if (flags == 0 || Stop_Requested()) return;
        plat::Sleep(RetryPauseMs);
    }
}

void TConcatMultiFiles::Read_Form_Settings() {
    Directory = view_.Run_Directory();
    if (Directory.empty() || Directory.back() != '/') Directory += "/";
    IncludeSubDirs = view_.Run_Includes_Sub_Directories();
    view_.Run_Started();
}

void TConcatMultiFiles::Init_Progress() {
    view_.Show_File_Count(FileCount);
}

void TConcatMultiFiles::Show_Progress() {
    view_.Show_File_Index(FileIndex);
}

void TConcatMultiFiles::Show_Product() {
    view_.Show_Product(ProductText);
}

void TConcatMultiFiles::Finish_Display() {
    view_.Run_Finished();
}
