// The file job the TCP link carries for the file manager: the paths of the request in hand, the
// lists and the listing the far side sent back, the bytes moved and the verdict on the last file.
// One job at a time uses it: the transfer window fills it and reads it back (its members of the
// same names refer here), the link's client thread works on it. The job runs only while a
// transfer window is open: a thread never makes one, and without one no file request has
// anything to carry.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// One entry of a radiometer-PC directory listing.
struct Rad_File_Entry {
    std::string Name;
    std::int32_t Size = 0;
    std::int32_t Time = 0;  // seconds since 2001-01-01
};

// A directory listing of the radiometer PC (reply of codes 7 and 8), read whole before it is shown.
struct Rad_Listing {
    std::string Path;  // ends with a backslash
    std::vector<std::string> Dirs;
    std::vector<Rad_File_Entry> Files;
};

struct Tcp_File_Job {
    // Host paths use "/", radiometer paths the radiometer PC's "\".
    std::string HostPath;    // host file of a send (source) or a fetch (target)
    std::string RadPath;     // radiometer file of a send (target), a fetch (source) or a delete
    std::string RadOldPath;  // rename: old path; create directory: parent
    std::string RadNewPath;  // rename: new path; create directory: new one; delete directory
    std::int32_t DriveIndex = 0;
    // The selected radiometer directory (ending with a backslash); empty while none is selected.
    std::string SelectedRadDir;
    // The host directory into which a fetch may write: a fetched file lands inside it or not at all.
    std::string HostTargetDir;
    // Last file list of codes 11/12: int32 count, then that many zero-terminated full paths.
    std::vector<std::uint8_t> RadList;
    std::atomic<std::uint8_t> RadListPresent{0};
    // Last directory listing of codes 7/8 (written on the main thread).
    Rad_Listing Listing;
    std::atomic<std::uint8_t> ListingPresent{0};
    // Bytes moved by the current copy job, grown by the link after every confirmed part.
    std::atomic<std::int32_t> Bytes_Copied{0};
    // Per file: the link's verdict on the last file request (set before the chain's end is
    // signalled): true only when every part was confirmed and, for a fetch, the file published.
    std::atomic<bool> Last_Transfer_Ok{false};
    // Why the last file request failed (empty when it did not).
    std::string Last_Transfer_Error;
    // The name a fetched file took in its host folder (set with Last_Transfer_Ok): its own, or a
    // name of its own where the folder held its name already.
    std::string Last_Stored_Name;

    // The transfer windows made and not yet gone; the job runs only while there is one. The
    // first window to open starts from an empty job, as a window made afresh did.
    std::atomic<int> Window_Open{0};
    void Open_Window() {
        if (Window_Open.fetch_add(1) == 0) Clear();
    }
    void Close_Window() { Window_Open.fetch_sub(1); }

  private:
    void Clear() {
        HostPath.clear();
        RadPath.clear();
        RadOldPath.clear();
        RadNewPath.clear();
        DriveIndex = 0;
        SelectedRadDir.clear();
        HostTargetDir.clear();
        RadList.clear();
        RadListPresent = 0;
        Listing = {};
        ListingPresent = 0;
        Bytes_Copied = 0;
        Last_Transfer_Ok = false;
        Last_Transfer_Error.clear();
        Last_Stored_Name.clear();
    }
};
