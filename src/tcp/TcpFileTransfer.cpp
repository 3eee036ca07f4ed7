// Files over the TCP link: sent and fetched part by part, one part per exchange, each exchange
// that leaves parts to move appending the next code to the slot's ring; file lists and directory
// listings kept for the file manager. A part moves on only after the far side confirmed the one
// before. A fetched file grows under a working name that no file of its host folder has and takes
// its name when its last part arrived; where the folder holds that name already (a user's file, an
// earlier copy), it takes a name of its own: nothing of the user's is replaced, and a chain that
// breaks off leaves no half file.
#include <algorithm>
#include <cstring>

#include "acquisition/PayloadReader.h"
#include "base/TextFormat.h"
#include "files/Files.h"
#include "files/OwnNames.h"
#include "link/InstrumentEvents.h"
#include "link/PayloadWriter.h"
#include "platform/Files.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetClient.h"
#include "tcp/TcpFileJob.h"
#include "tcp/TransferPaths.h"

namespace {

using payload::Put_Text;

constexpr std::uint8_t kListDirectory = 7, kListPath = 8, kSendFirst = 9, kFetchFirst = 10, kListAll = 11,
                       kListOwn = 12, kSendNext = 13, kFetchNext = 14, kDeleteFile = 15, kRenameFile = 16,
                       kRenameDir = 17, kAddDir = 18, kDeleteDir = 19;
const char* const kRadiometerProgram = "C:\\QWV-RADIOMETER\\RadPC.EXE";
const char* const kPartSuffix = ".PART";

// The context text of the file layer for one step.
std::string Context(const char* method) {
    return std::string("Ethernet ==>> TEthernetClient::") + method + "(void)";
}

// The job of the transfer window, nullptr while none is open: the transfers are its jobs, and a
// thread never makes it.
Tcp_File_Job* Open_Job() {
    return ETHCOM.File_Job.Window_Open > 0 ? &ETHCOM.File_Job : nullptr;
}

}  // namespace

bool TEthernetClient::Put_File_Parameters(std::uint8_t code, std::vector<std::uint8_t>& b) {
    Tcp_File_Job* w = Open_Job();
    if (!w) return false;
    Tcp_File_Job& t = *w;
    switch (code) {
        case kListDirectory:
            payload::Put_U8(b, t.DriveIndex & 0xFF);
            return true;
        case kListPath:
        case kListAll:
        case kListOwn:
            if (t.SelectedRadDir.empty()) return false;
            Put_Text(b, t.SelectedRadDir);
            return true;
        case kFetchFirst:
            // A new chain: whatever an earlier fetch left is no longer this one's.
            Discard_Fetch();
            t.Last_Transfer_Ok = false;
            t.Last_Transfer_Error.clear();
            t.Last_Stored_Name.clear();
            Put_Text(b, t.RadPath);
            return true;
        case kFetchNext:
        case kDeleteFile:
            Put_Text(b, t.RadPath);
            return true;
        case kRenameFile:
        case kRenameDir:
        case kAddDir:
            Put_Text(b, t.RadOldPath);
            Put_Text(b, t.RadNewPath);
            return true;
        case kDeleteDir:
            Put_Text(b, t.RadNewPath);
            return true;
        default:
            return false;
    }
}

// ---- Sending

int TEthernetClient::Send_File() {
    if (Tcp_File_Job* w = Open_Job()) {
        w->Last_Transfer_Ok = false;
        w->Last_Transfer_Error.clear();
    }
    File_Offset = 0;
    return Send_Part(kSendFirst);
}

int TEthernetClient::Append_File() {
    return Send_Part(kSendNext);
}

int TEthernetClient::Send_Part(std::uint8_t code) {
    const Tcp_File_Job* w = Open_Job();
    if (!w) return 0;
    const Tcp_File_Job& t = *w;
    const std::string context = Context(code == kSendFirst ? "Send_File" : "Append_File");
    if (static_cast<int>(t.RadPath.size()) > Max_Target_Path) {
        Transfer_Failed("Target path too long!");
        return 0;
    }
    std::vector<std::uint8_t> head;
    payload::Put_U8(head, code);
    payload::Put_32(head, ETHCOM.User_Code);
    Put_Text(head, t.RadPath);
    const int handle = FileStore.safe_open(context, t.HostPath, "rb");
    if (handle < 0) {
        Transfer_Failed("Host file cannot be opened!");
        return 0;
    }
    const std::int64_t size = FileStore.safe_size(handle);
    const std::int64_t offset = code == kSendFirst ? 0 : File_Offset;
    // A file that changed under the chain (or one beyond the protocol's 32-bit offsets) is not sent.
    if (size < offset || size > 0x7FFFFFFF) {
        FileStore.safe_close(handle);
        Transfer_Failed("Host file changed during transfer!");
        return 0;
    }
    const std::int64_t rest = size - offset;
    const std::int32_t n = static_cast<std::int32_t>(std::min<std::int64_t>(rest, Part_Size));
    const std::size_t at = head.size() + 4;
    bool read = FileStore.safe_seek(handle, offset, 0) == offset;
    if (read && n > 0) read = FileStore.safe_read(context, Request_Buffer.data() + at, 1, n, handle);
    FileStore.safe_close(handle);
    if (!read) {
        Transfer_Failed("Host file cannot be read!");
        return 0;
    }
    payload::Put_32(head, n);
    std::copy(head.begin(), head.end(), Request_Buffer.begin());
    // The radiometer PC's own program travels with its first part complemented.
    if (code == kSendFirst && transfer_paths::Same_Text(t.RadPath, kRadiometerProgram))
        for (std::int32_t i = 0; i < n; ++i)
            Request_Buffer[at + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(255 - Request_Buffer[at + static_cast<std::size_t>(i)]);
    Sent_Part = n;
    More_To_Send = rest > Part_Size;
    Next_Offset = static_cast<std::int32_t>(offset + n);
    return static_cast<int>(at) + n;
}

// The far side echoed the code: the part is there. Only now is it counted and the next one asked for.
void TEthernetClient::Confirm_Sent_Part() {
    File_Step_Done = true;
    Tcp_File_Job* w = Open_Job();
    if (!w) return;
    w->Bytes_Copied += Sent_Part;
    Show_Transfer_Progress();
    if (More_To_Send) {
        File_Offset = Next_Offset;
        if (!ETHCOM.Append_Command(kSendNext, Slot)) Transfer_Failed("Command ring full!");
        return;
    }
    w->Last_Transfer_Ok = true;
}

// ---- Fetching

bool TEthernetClient::Store_File() {
    return Store_Part(true);
}

bool TEthernetClient::Store_Append_File() {
    return Store_Part(false);
}

bool TEthernetClient::Store_Part(bool first) {
    Tcp_File_Job* w = Open_Job();
    if (!w) return false;
    Tcp_File_Job& t = *w;
    const std::string context = Context(first ? "Store_File" : "Store_Append_File");
    PayloadReader r(Reply_Buffer.data(), Reply_Length, 1);
    const std::int32_t n = r.I32();
    // The part must be whole and no larger than a part this side asks for: a longer one did not
    // fit the reply buffer, and the chain would lose its end.
    if (!r.Ok() || n < 0 || n > Part_Size || Reply_Length != 5 + n) {
        Transfer_Failed(n > Part_Size ? "File part larger than the receive buffer!"
                                      : "File part incomplete!");
        return true;
    }
    if (first) {
        if (!transfer_paths::Inside_Directory(t.HostTargetDir, t.HostPath)) {
            Transfer_Failed("Host path outside the target directory!");
            return true;
        }
        const std::string dir = transfer_paths::Directory_Of(t.HostPath);
        if (!plat::fs::DirectoryExists(dir) && !plat::fs::ForceDirectories(dir)) {
            Transfer_Failed("Host directory cannot be created!");
            return true;
        }
        const std::string working =
            own_names::Free_Name_In(dir, transfer_paths::Name_Of(t.HostPath) + kPartSuffix);
        if (working.empty()) {
            Transfer_Failed("No free host file name left!");
            return true;
        }
        Fetch_Target = t.HostPath;
        Fetch_Temp = plat::fs::Join(dir, working);
    } else if (Fetch_Temp.empty() || Fetch_Target != t.HostPath) {
        Transfer_Failed("No file transfer in progress!");
        return true;
    }
    const int handle = FileStore.safe_open(context, Fetch_Temp, first ? "w+b" : "a+b");
    bool written = handle >= 0;
    if (written && n > 0) written = FileStore.safe_write(context, Reply_Buffer.data() + 5, 1, n, handle);
    if (written) written = FileStore.safe_flush(context, handle);
    if (handle >= 0) FileStore.safe_close(handle);
    if (!written) {
        Transfer_Failed("Host file cannot be written!");
        return true;
    }
    File_Step_Done = true;
    t.Bytes_Copied += n;
    Show_Transfer_Progress();
    if (n == Part_Size) {
        if (!ETHCOM.Append_Command(kFetchNext, Slot)) Transfer_Failed("Command ring full!");
        return true;
    }
    // The last part: the complete file takes its name, or one of its own.
    const std::string dir = transfer_paths::Directory_Of(Fetch_Target);
    int error = 0;
    const std::string stored =
        own_names::Move_To_Own_Name(Fetch_Temp, dir, transfer_paths::Name_Of(Fetch_Target), &error);
    if (stored.empty()) {
        FileStore.log_access_error(error, Fetch_Temp, 0, context);
        Transfer_Failed(error == plat::err::AlreadyExists ? "No free host file name left!"
                                                          : "Host file cannot be stored!");
        return true;
    }
    plat::fs::SyncDirectory(dir);
    Fetch_Temp.clear();
    Fetch_Target.clear();
    t.Last_Stored_Name = stored;
    t.Last_Transfer_Ok = true;
    return true;
}

void TEthernetClient::Discard_Fetch() {
    if (!Fetch_Temp.empty() && plat::fs::FileExists(Fetch_Temp)) plat::fs::DeleteFile(Fetch_Temp);
    Fetch_Temp.clear();
    Fetch_Target.clear();
}

// ---- Lists

bool TEthernetClient::Store_File_List() {
    Tcp_File_Job* w = Open_Job();
    if (!w) return false;
    Tcp_File_Job& t = *w;
    // A list that does not parse replaces the kept one all the same: no job copies by an older list.
    t.RadListPresent = 0;
    t.RadList.clear();
    PayloadReader r(Reply_Buffer.data(), Reply_Length, 1);
    const std::int32_t length = r.I32();
    if (!r.Ok() || length < 4 || Reply_Length != 5 + length) return false;
    PayloadReader list(Reply_Buffer.data() + 5, length);
    const std::int32_t count = list.I32();
    // Each path needs its zero at least: a count beyond what the bytes can hold is refused.
    if (!list.Ok() || count < 0 || count > length - 4) return false;
    for (std::int32_t i = 0; i < count && list.Ok(); ++i) list.Text();
    if (!list.Ok()) return false;
    t.RadList.assign(Reply_Buffer.begin() + 5, Reply_Buffer.begin() + 5 + length);
    t.RadListPresent = 1;
    File_Step_Done = true;
    return true;
}

bool TEthernetClient::Show_Directory() {
    Tcp_File_Job* w = Open_Job();
    if (!w) return false;
    w->ListingPresent = 0;
    PayloadReader r(Reply_Buffer.data(), Reply_Length, 1);
    Rad_Listing l;
    l.Path = r.Text();
    const std::int32_t dirs = r.I32();
    // Every name needs its zero: counts beyond the bytes left are refused before anything is kept.
    if (!r.Ok() || dirs < 0 || dirs > r.Remaining()) return false;
    for (std::int32_t i = 0; i < dirs && r.Ok(); ++i) l.Dirs.push_back(r.Text());
    const std::int32_t files = r.I32();
    if (!r.Ok() || files < 0 || files > r.Remaining() / 9) return false;
    for (std::int32_t i = 0; i < files && r.Ok(); ++i) {
        Rad_File_Entry e;
        e.Name = r.Text();
        e.Size = r.I32();
        e.Time = r.I32();
        l.Files.push_back(e);
    }
    if (!r.Ok()) return false;
    if (l.Path.empty() || l.Path.back() != '\\') l.Path += '\\';
    Synchronize([s = Slot, l] {
        Tcp_File_Job* job = Open_Job();
        if (!job) return;
        job->Listing = l;
        job->ListingPresent = 1;
        Events().Show(Instrument_View::Tcp_Listing, s);
    });
    File_Step_Done = true;
    return true;
}

// ---- Replies and failures

// False when the reply does not hold what the code needs.
bool TEthernetClient::Handle_File_Reply(std::uint8_t code) {
    switch (code) {
        case kSendFirst:
        case kSendNext:
            Confirm_Sent_Part();
            return true;
        case kFetchFirst:
            return Store_File();
        case kFetchNext:
            return Store_Append_File();
        case kListAll:
        case kListOwn:
            return Store_File_List();
        case kListDirectory:
        case kListPath:
            return Show_Directory();
        default:
            File_Step_Done = true;  // delete, rename and the directory requests: the echo confirms
            return true;
    }
}

void TEthernetClient::Transfer_Failed(const std::string& why) {
    Discard_Fetch();
    Tcp_File_Job* w = Open_Job();
    if (!w) return;
    w->Last_Transfer_Ok = false;
    if (w->Last_Transfer_Error.empty()) w->Last_Transfer_Error = why;
}

// A file request whose reply never confirmed it: the chain ends here, and says why.
void TEthernetClient::Transfer_Broken(std::uint8_t code) {
    if (!Exchange_Why.empty())
        Transfer_Failed(Exchange_Why);
    else
        Transfer_Failed(Reply_Length == 0 ? "No confirmation from radiometer PC!" : "Reply incomplete!");
    Reply_Was_Refused = true;
    const Tcp_File_Job* w = Open_Job();
    const std::string why = w ? w->Last_Transfer_Error : std::string();
    Status_Text = Sprintf("Command=%d: %s", code, why.c_str());
    Show_Status();
}

void TEthernetClient::Show_Transfer_Progress() {
    Synchronize([s = Slot] { Events().Show(Instrument_View::Tcp_Copied_Bytes, s); });
}
