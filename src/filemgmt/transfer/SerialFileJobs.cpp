/*
 * Carries out file jobs as sequences of lettered commands to one radiometer, nearly all funnelled
 * through Exchange. Copies check names before the first command, then move one file after another
 * in blocks, sharing one Progress and one Job_Result across the files. Commands that address files
 * by position run under the slot's serial lock together with a fresh listing, while block
 * transfers address the file already opened by name and leave the lock free between blocks. Copies
 * end with the "EB" release, which is retried after a line failure; deleting and purging end with
 * a new listing instead.
 */
#include "filemgmt/transfer/SerialFileJobs.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "filemgmt/tcpfiles/KeptNamesNote.h"
#include "files/Files.h"
#include "files/OwnNames.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "shell/MessageText.h"
#include "tcp/TransferPaths.h"

namespace transfer {

namespace {

constexpr const char* kContext = "TransferFile --> serial file transfer";
namespace mt = message_text;
// Numbers of table texts read through Program_Text: the closing messages of an upload, a download
// and a cancelled copy.
constexpr int kUploaded = 388, kDownloaded = 389, kTerminated = 390;
constexpr int kProgressBlocks = 10;
constexpr std::uint32_t kPurgePollMs = 100;
constexpr std::uint32_t kLinePollMs = 50;
// A block waits this long first while a measurement runs, so that its data packages keep coming.
constexpr std::uint32_t kMeasuringPauseMs = 15;
// A radiometer name keeps 8 characters before its first dot.
constexpr std::size_t kRadiometerBase = 8;

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, whatever the host's byte order: 300 becomes 2C 01 00 00. The cast to
// unsigned keeps the shifts well defined for negative values, so -1 becomes four FF bytes.
void Put_I32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

// The reverse of Put_I32. It does not check the length: the caller must make sure that four bytes
// stand from "at" on, as Parse_File_List and Int_Reply do.
std::int32_t I32_At(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

// The closing zero marks the end of the name, as no length is sent: kind Data with "A.B" gives 00
// 41 2E 42 00.
Bytes Kind_And_Name(Dir_Kind kind, const std::string& name) {
    Bytes b;
    b.reserve(name.size() + 2);
    b.push_back(static_cast<std::uint8_t>(kind));
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    return b;
}

// Positions 5 and 2 give 02 00, then 02 00 00 00, then 05 00 00 00: a 16-bit count followed by the
// positions in rising order. The count would wrap above 65535, so callers hold the list to
// Max_Positions first.
Bytes Position_List(const std::vector<Chosen_File>& files) {
    Bytes b;
    const auto count = static_cast<std::uint16_t>(files.size());
    b.push_back(static_cast<std::uint8_t>(count & 0xFF));
    b.push_back(static_cast<std::uint8_t>(count >> 8));
    std::vector<std::int32_t> positions;
    for (const Chosen_File& f : files) positions.push_back(f.Position);
    std::sort(positions.begin(), positions.end());
    for (std::int32_t p : positions) Put_I32(b, p);
    return b;
}

// A failure as the transfer window tells it: its first line a table text with the name put into its
// "%s" (shown as a message shows names), its second line another table text (0: none).
Job_Result Failure(int first, int second, const std::string& name = "") {
    // The three parts are joined with "|" in the order the message box expects. Without a second
    // text a single space fills its place, so the caption stays the third part.
    const std::string line = With_Value(Program_Text(first), Shown_Name(name));
    return {false, false,
            line + "|" + (second ? Program_Text(second) : std::string(" ")) + "|" +
                Program_Text(mt::Serial_Caption),
            std::nullopt, -1};
}

// A path that ends in "/" gives an empty name, which Plain_File_Name then refuses.
std::string Own_Name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// std::toupper is undefined for negative values other than EOF, so bytes above 127 go through
// unsigned char first.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The bytes 02 00 00 00 'A' 00 'B' 00 give "A" and "B". A reply too short for the count gives an
// empty list. An empty name is kept as an entry, because an index in this list serves as the
// file's position in later commands.
std::vector<std::string> Parse_File_List(const Bytes& reply) {
    std::vector<std::string> names;
    if (reply.size() < 4) return names;
    const std::int32_t count = I32_At(reply, 0);
    std::size_t at = 4;
    // The count is only an upper limit: a negative one yields no names, and one that is too large
    // ends with the received bytes.
    while (static_cast<std::int32_t>(names.size()) < count && at < reply.size()) {
        const auto end = std::find(reply.begin() + static_cast<std::ptrdiff_t>(at), reply.end(), 0);
        if (end == reply.end()) break;  // a name cut off by the reply's end
        names.emplace_back(reply.begin() + static_cast<std::ptrdiff_t>(at), end);
        at = static_cast<std::size_t>(end - reply.begin()) + 1;
    }
    return names;
}

// ".." is refused anywhere, so "A..B" fails as well. The unsigned cast keeps bytes above 127 from
// counting as control characters; those are accepted.
bool Plain_File_Name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string::npos) return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}

// "M:A.BRT" gives "A.BRT". A bare "M:" is left as it is, and its colon makes Plain_File_Name
// refuse it.
std::string Host_Name(const std::string& listed) {
    return listed.size() > 2 && listed.compare(0, 2, "M:") == 0 ? listed.substr(2) : listed;
}

// "/x/measurement.day.brt" becomes "MEASUREM.DAY.BRT", and ".brt" keeps its empty base as ".BRT".
// The cut to Max_Source_Name comes before the search for the dot, so a dot beyond that length does
// not count. Different host names can end up the same here, which Upload checks for.
std::string Radiometer_Name(const std::string& hostPath) {
    const std::string own = Own_Name(hostPath);
    if (!Plain_File_Name(own)) return "";
    const std::string name = Upper(own.substr(0, Max_Source_Name));
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return name.substr(0, kRadiometerBase);
    return name.substr(0, std::min(dot, kRadiometerBase)) + name.substr(dot);
}

std::int64_t Serial_File_Jobs::Now() const {
    return Now_Ms ? Now_Ms() : static_cast<std::int64_t>(plat::TickCount());
}

// wrongLength_ is set anew by each call, so whoever needs it must read it before the next
// exchange. Commands from which no reply data is wanted pass -1 for both limits and a null reply.
bool Serial_File_Jobs::Exchange(const char* letters, const Bytes& params, int replyMin, int replyMax,
                                Bytes* reply, const char* routine) {
    const Radiometer::File_Reply r =
        rad_.File_Exchange(slot_, letters, params, replyMin, replyMax, reply, routine);
    wrongLength_ = r == Radiometer::File_Reply::Wrong_Length;
    return r == Radiometer::File_Reply::Ok;
}

// Asks for exactly four bytes, which is what makes I32_At valid here. On failure the value is left
// untouched.
bool Serial_File_Jobs::Int_Reply(const char* letters, const Bytes& params, std::int32_t& value,
                                 const char* routine) {
    Bytes reply;
    if (!Exchange(letters, params, 4, 4, &reply, routine)) return false;
    value = I32_At(reply, 0);
    return true;
}

// Two exchanges make up one listing, and both must succeed. When only the second fails, Names is
// already filled, so the listing must not be used after a false.
bool Serial_File_Jobs::Read_Listing(Dir_Kind kind, Listing& listing) {
    Bytes reply;
    if (!Exchange("E3", {static_cast<std::uint8_t>(kind)}, 4, 0x7FFFFFFF, &reply, "Directory_Contents"))
        return false;
    listing.Names = Parse_File_List(reply);
    return Int_Reply("E5", {}, listing.Free_kB, "Get_Disk_Capacity");
}

Job_Result Serial_File_Jobs::List(Dir_Kind kind) {
    Listing listing;
    if (!Read_Listing(kind, listing)) return Failure(mt::Serial_Dir_Unread, 0);
    Job_Result r{true, false, "", std::move(listing), -1};
    return r;
}

// A usable line returns at once, even after a cancel; Cancel only cuts short the waiting. That
// lets a cancelled copy still close its file and release the radiometer.
bool Serial_File_Jobs::Line_Back() {
    if (rad_.File_Line_Usable()) return true;
    if (Wait_For_Line) return Wait_For_Line();
    const std::int64_t start = Now();
    while (!rad_.File_Line_Usable()) {
        // Gone offline, the line will not come back by itself; a cancel ends the wait too.
        if ((!rad_.Connected && rad_.Com_Error_Countdown == 0) || Cancel) return false;
        if (Now() - start > Line_Wait_Limit_Ms) return false;
        plat::Sleep(kLinePollMs);
    }
    return true;
}

// Each attempt first waits for the line, so one call can last for two full waits before it gives
// up.
bool Serial_File_Jobs::Send_When_Line_Back(const char* letters, const Bytes& params, const char* routine) {
    // A failure of the closing exchange itself suspends the link once more: one more wait.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Line_Back()) return false;
        if (Exchange(letters, params, -1, -1, nullptr, routine)) return true;
    }
    return false;
}

// Both results are stored before they are combined: writing the calls directly into the && would
// skip the release whenever the close failed.
bool Serial_File_Jobs::Close_And_Release(const char* letters, const Bytes& params, const char* routine) {
    const bool closed = Send_When_Line_Back(letters, params, routine);
    const bool released = Send_When_Line_Back("EB", {}, "Free_STANDBY");
    return closed && released;
}

// Sleeps before a block only while this slot's mode is 1; otherwise blocks follow each other
// without a pause.
void Serial_File_Jobs::Block_Pause() {
    if (rad_.Operation_Mode[static_cast<std::size_t>(slot_)] == 1) plat::Sleep(kMeasuringPauseMs);
}

void Serial_File_Jobs::Report(Progress& p, std::int64_t start) {
    p.ElapsedMs = Now() - start;
    if (On_Progress) On_Progress(p);
}

// The caller must already hold csSerial for the slot and keep it until its own command is out, or
// the positions could shift after the check. If "B.BRT" was chosen at position 3 and a new file
// has moved it to 4, the names differ and the job ends before acting.
bool Serial_File_Jobs::Still_Listed(Dir_Kind kind, const std::vector<Chosen_File>& files,
                                    Job_Result& result) {
    // The directory may have changed since it was shown (a measurement writes into it): the
    // positions are checked against a fresh listing, under one hold of the line, right before use.
    Bytes reply;
    if (!Exchange("E3", {static_cast<std::uint8_t>(kind)}, 4, 0x7FFFFFFF, &reply, "Directory_Contents")) {
        result = Failure(mt::Serial_Dir_Unread, mt::Serial_Nothing_Changed);
        return false;
    }
    const std::vector<std::string> now = Parse_File_List(reply);
    for (const Chosen_File& f : files)
        if (f.Position < 0 || f.Position >= static_cast<std::int32_t>(now.size()) ||
            now[static_cast<std::size_t>(f.Position)] != f.Name) {
            result = Failure(mt::Serial_Dir_Changed, mt::Serial_List_Again);
            return false;
        }
    return true;
}

Job_Result Serial_File_Jobs::File_Size(Dir_Kind kind, const Chosen_File& file) {
    Job_Result result;
    plat::Lock hold(rad_.csSerial[slot_]);
    if (!Still_Listed(kind, {file}, result)) return result;
    Bytes position;
    Put_I32(position, file.Position);
    std::int32_t size = 0;
    if (!Int_Reply("G1", position, size, "Get_File_Size") || size < 0)
        return Failure(mt::Serial_No_Size, 0, file.Name);
    return {true, false, "", std::nullopt, size};
}

Job_Result Serial_File_Jobs::Download(Dir_Kind kind, const std::vector<Chosen_File>& files,
                                      const std::string& hostDir) {
    if (files.size() > Max_Positions) return Failure(mt::Serial_Too_Many_Copies, mt::Serial_Nothing_Copied);
    // The whole selection is checked before the first exchange, so one unsuitable name means that
    // nothing is copied, rather than a part of the choice.
    for (const Chosen_File& f : files)
        if (!Plain_File_Name(Host_Name(f.Name)))
            return Failure(mt::Serial_Not_Plain, mt::Serial_Nothing_Copied, f.Name);
    Job_Result result;
    Progress p;
    const std::int64_t start = Now();
    {
        // The lock covers just the listing check and "T7", the one command here that uses
        // positions. The files are then opened by name, so later changes to the listing do not
        // redirect the copy.
        plat::Lock hold(rad_.csSerial[slot_]);
        if (!Still_Listed(kind, files, result)) return result;
        std::int32_t total = 0;
        if (!Int_Reply("T7", Position_List(files), total, "Get_Total_Transfer_Bytes")) {
            Send_When_Line_Back("EB", {}, "Free_STANDBY");
            return Failure(mt::Serial_No_Answer_Request, mt::Serial_Nothing_Copied);
        }
        // A negative total is taken as 0, for which Total_Percent answers 0.
        p.TotalBytes = std::max<std::int32_t>(total, 0);
    }
    bool ok = true;
    p.FileCount = static_cast<int>(files.size());
    std::vector<transfer_paths::Kept_Name> renamed;
    std::string stoppedOn;
    for (const Chosen_File& f : files) {
        ++p.FileNumber;
        std::string savedAs;
        // The assignment inside the condition is intended: ok keeps the outcome for the closing
        // steps after the loop.
        if (!(ok = Download_File(kind, f.Name, hostDir, p, result, savedAs))) {
            stoppedOn = f.Name;
            break;
        }
        if (!savedAs.empty()) renamed.emplace_back(Host_Name(f.Name), savedAs);
    }
    if (!ok) {
        // The source is closed on the radiometer and the radiometer released, also after the line
        // failed: once it answers again.
        if (!Close_And_Release("G5", {}, "Close_Source_File"))
            result.Message = Message_With_Second_Line(
                result.Message, With_Value(Program_Text(mt::Serial_Still_Open), Shown_Name(stoppedOn)));
        return result;
    }
    // A release that fails does not undo the finished copies: the job still reports Ok, and the
    // message's second line tells of it in place of the note on renamed files.
    const bool released = Send_When_Line_Back("EB", {}, "Free_STANDBY");
    Report(p, start);
    return {true, false,
            Message_With_Second_Line(Program_Text(kDownloaded), released
                                                                    ? transfer_paths::Kept_Names_Note(renamed)
                                                                    : Program_Text(mt::Serial_End_Not_Taken)),
            std::nullopt, -1};
}

// Opens the source with "G4", collects its blocks in a working file and gives that file its final
// name only once it is complete. On false, result holds the reason and the caller closes the
// source with "G5". savedAs stays empty unless the copy had to take another name. A size of 0
// skips the loop and gives an empty file.
bool Serial_File_Jobs::Download_File(Dir_Kind kind, const std::string& listed, const std::string& hostDir,
                                     Progress& p, Job_Result& result, std::string& savedAs) {
    std::int32_t size = 0;
    if (!Int_Reply("G4", Kind_And_Name(kind, listed), size, "Open_Filename") || size < 0) {
        result = Failure(mt::Serial_Cannot_Open, mt::Serial_Copy_Stopped, listed);
        return false;
    }
    // Nothing of the user's is replaced: the working file takes a name that no file of the folder
    // has, and the complete copy a name of its own where its name is taken.
    const std::string name = Host_Name(listed);
    // For "A.BRT" the first candidate is "A.BRT.PART". An empty answer means no free name was
    // found; partial would then be the folder itself, and the failure below tells this apart from
    // a path that leaves the folder.
    const std::string working = own_names::Free_Name_In(hostDir, name + Partial_Suffix);
    const std::string partial = hostDir + working;
    const std::string target = hostDir + name;
    if (!transfer_paths::Inside_Directory(hostDir, partial) ||
        !transfer_paths::Inside_Directory(hostDir, target)) {
        result = working.empty() ? Failure(mt::Serial_Every_Copy_Name, mt::Serial_Copy_Stopped, name)
                                 : Failure(mt::Serial_Would_Leave, mt::Serial_Copy_Stopped, listed);
        return false;
    }
    const int h = FileStore.safe_open(kContext, partial, "w+b");
    if (h < 0) {
        result = Failure(mt::Serial_Not_Created, mt::Serial_Copy_Stopped, target);
        return false;
    }
    p.File = listed;
    p.FileBytes = size;
    p.RadiometerFileBytes = size;
    p.FileDone = 0;
    const std::int64_t start = Now();
    bool ok = true;
    while (ok && p.FileDone < size) {
        if (Cancel) {
            result = {false, true, Program_Text(kTerminated), std::nullopt, -1};
            ok = false;
            break;
        }
        // A file of 450 bytes goes as 200, 200 and 50. Since Block_Bytes is below 256, the length
        // fits the single byte that "T2" carries.
        const int n = static_cast<int>(std::min<std::int64_t>(Block_Bytes, size - p.FileDone));
        Block_Pause();
        Bytes block;
        // A block must be exactly as long as asked: a stale or short one never reaches the file.
        if (!Exchange("T2", {static_cast<std::uint8_t>(n)}, n, n, &block, "Receive_File_Block")) {
            result = Failure(wrongLength_ ? mt::Serial_Wrong_Block : mt::Serial_Copy_Failed,
                             mt::Serial_Partial_Removed, listed);
            ok = false;
            break;
        }
        if (!FileStore.safe_write(kContext, block.data(), 1, block.size(), h)) {
            result = Failure(mt::Serial_Not_Written, mt::Serial_Partial_Removed, target);
            ok = false;
            break;
        }
        p.FileDone += n;
        p.TotalDone += n;
        // blocks_ runs on across files and is not reset: fifteen one-block files bring one report
        // from here, at the tenth block.
        if (++blocks_ % kProgressBlocks == 0) Report(p, start);
    }
    // Flushing before the rename brings a late write error to light while the data still has its
    // working name and can be dropped.
    if (ok && !FileStore.safe_flush(kContext, h)) {
        result = Failure(mt::Serial_Not_Written, mt::Serial_Copy_Stopped, target);
        ok = false;
    }
    FileStore.safe_close(h);
    std::string kept;
    if (ok) {
        // The name is looked for as the copy is complete: a file that came to stand meanwhile stays.
        int error = 0;
        kept = own_names::Move_To_Own_Name(partial, hostDir, name, &error);
        if (kept.empty()) {
            FileStore.log_access_error(error, partial, 0, kContext);
            result = error == plat::err::AlreadyExists
                         ? Failure(mt::Serial_Every_Copy_Name, mt::Serial_Copy_Stopped, name)
                         : Failure(mt::Serial_Not_Written, mt::Serial_Copy_Stopped, target);
            ok = false;
        }
    }
    if (!ok) {
        // Only the working file is deleted. The target path is left alone, since a file there is
        // not this copy's.
        FileStore.safe_delete(kContext, partial);
        return false;
    }
    plat::fs::SyncDirectory(hostDir);
    if (kept != name) savedAs = kept;
    return true;
}

// Works in passes: check all host files, choose all target names, then copy. Problems found in the
// first two passes end the job before anything is created on the radiometer.
Job_Result Serial_File_Jobs::Upload(Dir_Kind kind, const std::vector<std::string>& hostPaths) {
    std::set<std::string> names;
    Progress p;
    for (const std::string& path : hostPaths) {
        const std::string name = Radiometer_Name(path);
        if (name.empty())
            return Failure(mt::Serial_Name_Not_Plain, mt::Serial_Nothing_Copied, Own_Name(path));
        // "measurement1.brt" and "measurement2.brt" both become "MEASUREM.BRT". Such a pair is
        // refused here rather than renamed.
        if (!names.insert(name).second) return Failure(mt::Serial_Same_Name, mt::Serial_Nothing_Copied, name);
        const std::int64_t size = plat::fs::FileSize(path);
        if (size < 0) return Failure(mt::Serial_Unreadable, mt::Serial_Nothing_Copied, path);
        if (size > Max_File_Bytes) return Failure(mt::Serial_Too_Large, mt::Serial_Nothing_Copied, path);
        p.TotalBytes += size;
    }
    // The names the directory holds already, so that no file of the radiometer is replaced.
    Listing before;
    if (!Read_Listing(kind, before)) return Failure(mt::Serial_Dir_Unread, mt::Serial_Nothing_Copied);
    std::vector<std::string> taken = before.Names;
    const auto isTaken = [&taken](const std::string& n) {
        return std::any_of(taken.begin(), taken.end(),
                           [&n](const std::string& t) { return transfer_paths::Same_Text(t, n); });
    };
    std::vector<std::string> targets;
    std::vector<transfer_paths::Kept_Name> renamed;
    for (const std::string& path : hostPaths) {
        const std::string name = Radiometer_Name(path);
        targets.push_back(own_names::Free_Name(name, isTaken, kRadiometerBase));
        if (targets.back().empty())
            return Failure(mt::Serial_Rad_Every_Name, mt::Serial_Nothing_Copied, name);
        // The chosen name counts as taken from now on; otherwise a substitute name given to one
        // file could be the very name a later file wants.
        taken.push_back(targets.back());
        if (targets.back() != name) renamed.emplace_back(name, targets.back());
    }
    const std::int64_t start = Now();
    Job_Result result;
    bool ok = true;
    p.FileCount = static_cast<int>(hostPaths.size());
    std::string stoppedOn;
    for (std::size_t i = 0; i < hostPaths.size(); ++i) {
        ++p.FileNumber;
        if (!(ok = Upload_File(kind, hostPaths[i], targets[i], p, result))) {
            stoppedOn = targets[i];
            break;
        }
    }
    bool closed = true;
    // A stopped copy drops its part on the radiometer, so that no half file stands under the
    // name; after a failed line, once it answers again.
    if (!ok) closed = Send_When_Line_Back("C1", {0}, "Close_File");
    Listing after;
    // This comes after the "C1" that drops a part, so the listing reflects it, and after the copy
    // loop, because Upload_File replaces the whole result on failure. It is skipped while the line
    // is down, as it is only extra information.
    if (rad_.File_Line_Usable() && Read_Listing(kind, after)) result.Listed = std::move(after);
    const bool released = Send_When_Line_Back("EB", {}, "Free_STANDBY");
    if (!ok) {
        if (!closed)
            result.Message = Message_With_Second_Line(
                result.Message, With_Value(Program_Text(mt::Serial_Part_Left), Shown_Name(stoppedOn)));
        return result;
    }
    result.Ok = true;
    result.Message = Message_With_Second_Line(
        Program_Text(kUploaded),
        !released ? Program_Text(mt::Serial_End_Not_Taken) : transfer_paths::Kept_Names_Note(renamed));
    Report(p, start);
    return result;
}

// The host file is opened before "C2" creates the target, so an unreadable one creates nothing. On
// false the file on the radiometer is left to Upload, which sends the "C1" that drops it.
bool Serial_File_Jobs::Upload_File(Dir_Kind kind, const std::string& hostPath, const std::string& name,
                                   Progress& p, Job_Result& result) {
    const int h = FileStore.safe_open(kContext, hostPath, "rb");
    if (h < 0) {
        result = Failure(mt::Serial_Unreadable, mt::Serial_Copy_Stopped, hostPath);
        return false;
    }
    p.File = name;
    p.FileBytes = FileStore.safe_size(h);
    p.FileDone = 0;
    const std::int64_t start = Now();
    bool ok = Exchange("C2", Kind_And_Name(kind, name), -1, -1, nullptr, "Create_Filename");
    while (ok && p.FileDone < p.FileBytes) {
        if (Cancel) {
            result = {false, true, Program_Text(kTerminated), std::nullopt, -1};
            ok = false;
            break;
        }
        const int n = static_cast<int>(std::min<std::int64_t>(Block_Bytes, p.FileBytes - p.FileDone));
        // The block carries its own length in front: the last 50 bytes of a 450-byte file travel
        // as 51, the first being 50.
        Bytes block(static_cast<std::size_t>(n) + 1);
        block[0] = static_cast<std::uint8_t>(n);
        Block_Pause();
        if (!FileStore.safe_read(kContext, block.data() + 1, 1, static_cast<std::size_t>(n), h)) {
            result = Failure(mt::Serial_Unreadable, mt::Serial_Copy_Stopped, hostPath);
            ok = false;
            break;
        }
        ok = Exchange("T1", block, -1, -1, nullptr, "Send_File_Block");
        if (!ok) break;
        p.FileDone += n;
        p.TotalDone += n;
        if (++blocks_ % kProgressBlocks == 0) Report(p, start);
    }
    FileStore.safe_close(h);
    // The parameter 1 keeps the file, where Upload's 0 drops it. It goes out only after all blocks
    // were taken, and its failure counts as a failed copy.
    if (ok) ok = Exchange("C1", {1}, -1, -1, nullptr, "Close_File");
    // A cancel or a read error has already written its message; an empty one means that an
    // exchange failed, and only then is the general text used.
    if (!ok && result.Message.empty())
        result = Failure(mt::Serial_Upload_Failed, mt::Serial_Copy_Stopped, name);
    return ok;
}

Job_Result Serial_File_Jobs::Delete(Dir_Kind kind, const std::vector<Chosen_File>& files) {
    if (files.size() > Max_Positions) return Failure(mt::Serial_Too_Many_Deletes, mt::Serial_Nothing_Deleted);
    Job_Result result;
    {
        // "E1" deletes by position, so the check and the command share one hold of the lock: a
        // file added between them could otherwise shift the list and get the wrong file deleted.
        plat::Lock hold(rad_.csSerial[slot_]);
        if (!Still_Listed(kind, files, result)) return result;
        if (!Exchange("E1", Position_List(files), -1, -1, nullptr, "Delete_DataFiles"))
            return Failure(mt::Serial_Delete_Not_Taken, 0);
    }
    Job_Result listed = List(kind);
    // The deletion itself was taken, so the result is Ok even when the new listing fails; its
    // error then becomes the message and Listed stays empty.
    return {true, false, listed.Ok ? "" : listed.Message, std::move(listed.Listed), -1};
}

// "T3" starts the purge and "T4" is polled until its first byte is 0. The reply must hold at least
// one byte, which makes reply[0] valid.
Job_Result Serial_File_Jobs::Purge(Dir_Kind kind) {
    if (!Exchange("T3", {}, -1, -1, nullptr, "Flush_Meas_Files"))
        return Failure(mt::Serial_Purge_Not_Taken, 0);
    // The line is free between the polls, for the data packages of a running measurement.
    const std::int64_t start = Now();
    for (;;) {
        Bytes reply;
        if (!Exchange("T4", {}, 1, 10, &reply, "Trans_Active")) return Failure(mt::Serial_No_Answer, 0);
        if (reply[0] == 0) break;
        // Cancelling ends only the waiting: no command goes out to stop the purge on the
        // radiometer. The check for completion comes first, so a purge that has just ended counts
        // as done in spite of a cancel or the time limit.
        if (Cancel) return {false, true, Program_Text(mt::Serial_Purge_Cancelled), std::nullopt, -1};
        if (Now() - start > Purge_Limit_Ms) return Failure(mt::Serial_Still_Purging, mt::Serial_Try_Later);
        plat::Sleep(kPurgePollMs);
    }
    Job_Result listed = List(kind);
    return {true, false, listed.Ok ? "" : listed.Message, std::move(listed.Listed), -1};
}

}  // namespace transfer
