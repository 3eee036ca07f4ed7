#include "filemgmt/transfer/SerialFileJobs.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "filemgmt/tcpfiles/TransferPaths.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "platform/Sync.h"

namespace transfer {

namespace {

constexpr const char* kContext = "TransferFile --> serial file transfer";
constexpr const char* kCaption = "Transfer";
constexpr int kProgressBlocks = 10;
constexpr std::uint32_t kPurgePollMs = 100;
// A block waits this long first while a measurement runs, so that its data packages keep coming.
constexpr std::uint32_t kMeasuringPauseMs = 15;

using Bytes = std::vector<std::uint8_t>;

void Put_I32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

std::int32_t I32_At(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

Bytes Kind_And_Name(Dir_Kind kind, const std::string& name) {
    Bytes b;
    b.reserve(name.size() + 2);
    b.push_back(static_cast<std::uint8_t>(kind));
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    return b;
}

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

Job_Result Failure(const std::string& first, const std::string& second) {
    return {false, false, first + "|" + second + "|" + kCaption};
}

std::string Base_Name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<std::string> Parse_File_List(const Bytes& reply) {
    std::vector<std::string> names;
    if (reply.size() < 4) return names;
    const std::int32_t count = I32_At(reply, 0);
    std::size_t at = 4;
    while (static_cast<std::int32_t>(names.size()) < count && at < reply.size()) {
        const auto end = std::find(reply.begin() + static_cast<std::ptrdiff_t>(at), reply.end(), 0);
        if (end == reply.end()) break;  // a name cut off by the reply's end
        names.emplace_back(reply.begin() + static_cast<std::ptrdiff_t>(at), end);
        at = static_cast<std::size_t>(end - reply.begin()) + 1;
    }
    return names;
}

bool Plain_File_Name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string::npos) return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}

std::string Radiometer_Name(const std::string& hostPath) {
    const std::string name = Base_Name(hostPath);
    const std::size_t dot = name.rfind('.');
    std::string base = name.substr(0, std::min<std::size_t>(dot == std::string::npos ? name.size() : dot, 8));
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1, 3);
    std::string out = base + (ext.empty() ? "" : "." + ext);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::int64_t Serial_File_Jobs::Now() const {
    return Now_Ms ? Now_Ms() : static_cast<std::int64_t>(plat::TickCount());
}

bool Serial_File_Jobs::Exchange(const char* letters, const Bytes& params, int replyMin, int replyMax,
                                Bytes* reply, const char* routine) {
    return rad_.File_Exchange(ms_, letters, params, replyMin, replyMax, reply, routine);
}

bool Serial_File_Jobs::Int_Reply(const char* letters, const Bytes& params, std::int32_t& value,
                                 const char* routine) {
    Bytes reply;
    if (!Exchange(letters, params, 4, 4, &reply, routine)) return false;
    value = I32_At(reply, 0);
    return true;
}

bool Serial_File_Jobs::List(Dir_Kind kind, std::vector<std::string>& names) {
    Bytes reply;
    if (!Exchange("E3", {static_cast<std::uint8_t>(kind)}, 4, 0x7FFFFFFF, &reply, "Directory_Contents"))
        return false;
    names = Parse_File_List(reply);
    return true;
}

bool Serial_File_Jobs::Free_kB(std::int32_t& kB) {
    return Int_Reply("E5", {}, kB, "Get_Disk_Capacity");
}

void Serial_File_Jobs::Block_Pause() {
    if (rad_.Operation_Mode[static_cast<std::size_t>(ms_)] == 1) plat::Sleep(kMeasuringPauseMs);
}

void Serial_File_Jobs::Report(Progress& p, std::int64_t start) {
    p.ElapsedMs = Now() - start;
    if (On_Progress) On_Progress(p);
}

bool Serial_File_Jobs::Still_Listed(Dir_Kind kind, const std::vector<Chosen_File>& files,
                                    Job_Result& result) {
    // The directory may have changed since it was shown (a measurement writes into it): the
    // positions are checked against a fresh listing, under one hold of the line, right before use.
    std::vector<std::string> now;
    if (!List(kind, now)) {
        result = Failure("The radiometer's directory could not be read.", "Nothing was changed.");
        return false;
    }
    for (const Chosen_File& f : files)
        if (f.Position < 0 || f.Position >= static_cast<std::int32_t>(now.size()) ||
            now[static_cast<std::size_t>(f.Position)] != f.Name) {
            result = Failure("The radiometer's directory has changed since it was listed.",
                             "List it again and choose the files anew.");
            return false;
        }
    return true;
}

Job_Result Serial_File_Jobs::Download(Dir_Kind kind, const std::vector<Chosen_File>& files,
                                      const std::string& hostDir) {
    if (files.size() > Max_Positions)
        return Failure("At most 2499 files can be copied at once.", "Nothing was copied.");
    for (const Chosen_File& f : files)
        if (!Plain_File_Name(f.Name))
            return Failure("The radiometer lists a file name that is not a plain name: " + f.Name,
                           "Nothing was copied.");
    Job_Result result;
    Progress p;
    const std::int64_t start = Now();
    {
        plat::Lock hold(rad_.csSerial[ms_]);
        if (!Still_Listed(kind, files, result)) return result;
        std::int32_t total = 0;
        if (!Int_Reply("T7", Position_List(files), total, "Get_Total_Transfer_Bytes"))
            return Failure("The radiometer did not answer the transfer request.", "Nothing was copied.");
        p.TotalBytes = std::max<std::int32_t>(total, 0);
    }
    bool ok = true;
    p.FileCount = static_cast<int>(files.size());
    for (const Chosen_File& f : files) {
        ++p.FileNumber;
        if (!(ok = Download_File(kind, f.Name, hostDir, p, result))) break;
    }
    Exchange("EB", {}, -1, -1, nullptr, "Free_STANDBY");
    if (!ok) return result;
    Report(p, start);
    return {true, false, "File(s) successfully copied to host PC!| |Success"};
}

bool Serial_File_Jobs::Download_File(Dir_Kind kind, const std::string& name, const std::string& hostDir,
                                     Progress& p, Job_Result& result) {
    std::int32_t size = 0;
    if (!Int_Reply("G4", Kind_And_Name(kind, name), size, "Open_Filename") || size < 0) {
        result = Failure("The radiometer could not open " + name + ".", "The copy was stopped.");
        return false;
    }
    const std::string target = hostDir + name;
    const std::string partial = target + Partial_Suffix;
    if (!transfer_paths::Inside_Directory(hostDir, partial)) {
        result = Failure("The file " + name + " would leave the chosen folder.", "The copy was stopped.");
        return false;
    }
    const int h = FileStore.safe_open(kContext, partial, "w+b");
    if (h < 0) {
        Exchange("G5", {}, -1, -1, nullptr, "Close_Source_File");
        result = Failure("The host file " + target + " could not be created.", "The copy was stopped.");
        return false;
    }
    p.File = name;
    p.FileBytes = size;
    p.RadiometerFileBytes = size;
    p.FileDone = 0;
    const std::int64_t start = Now();
    bool ok = true;
    while (ok && p.FileDone < size) {
        if (Cancel) {
            Exchange("G5", {}, -1, -1, nullptr, "Close_Source_File");
            result = {false, true, "The copy was cancelled.| |Transfer"};
            ok = false;
            break;
        }
        const int n = static_cast<int>(std::min<std::int64_t>(Block_Bytes, size - p.FileDone));
        Block_Pause();
        Bytes block;
        // A block must be exactly as long as asked: a stale or short one never reaches the file.
        if (!Exchange("T2", {static_cast<std::uint8_t>(n)}, n, n, &block, "Receive_File_Block") ||
            !FileStore.safe_write(kContext, block.data(), 1, block.size(), h)) {
            result = Failure("The copy of " + name + " failed.", "The partly copied file was removed.");
            ok = false;
            break;
        }
        p.FileDone += n;
        p.TotalDone += n;
        if (++blocks_ % kProgressBlocks == 0) Report(p, start);
    }
    ok = ok && FileStore.safe_flush(kContext, h);
    FileStore.safe_close(h);
    if (ok && !FileStore.safe_move(partial, target, kContext, 0)) {
        result = Failure("The host file " + target + " could not be written.", "The copy was stopped.");
        ok = false;
    }
    if (!ok) FileStore.safe_delete(kContext, partial);
    return ok;
}

Job_Result Serial_File_Jobs::Upload(Dir_Kind kind, const std::vector<std::string>& hostPaths) {
    std::set<std::string> names;
    Progress p;
    for (const std::string& path : hostPaths) {
        const std::string name = Radiometer_Name(path);
        if (!names.insert(name).second)
            return Failure("Two of the chosen files get the radiometer name " + name + ".",
                           "Nothing was copied.");
        const std::int64_t size = plat::fs::FileSize(path);
        if (size < 0) return Failure("The host file " + path + " cannot be read.", "Nothing was copied.");
        if (size > Max_File_Bytes)
            return Failure("The host file " + path + " is 2 GB or larger.", "Nothing was copied.");
        p.TotalBytes += size;
    }
    const std::int64_t start = Now();
    Job_Result result;
    bool ok = true;
    p.FileCount = static_cast<int>(hostPaths.size());
    for (const std::string& path : hostPaths) {
        ++p.FileNumber;
        if (!(ok = Upload_File(kind, path, Radiometer_Name(path), p, result))) break;
    }
    std::vector<std::string> listing;
    std::int32_t free = 0;
    if (ok) ok = List(kind, listing) && Free_kB(free);
    Exchange("EB", {}, -1, -1, nullptr, "Free_STANDBY");
    if (!ok)
        return result.Message.empty() ? Failure("The radiometer did not answer.", "The copy was stopped.")
                                      : result;
    Report(p, start);
    return {true, false, "File(s) successfully copied to radiometer PC!| |Success"};
}

bool Serial_File_Jobs::Upload_File(Dir_Kind kind, const std::string& hostPath, const std::string& name,
                                   Progress& p, Job_Result& result) {
    const int h = FileStore.safe_open(kContext, hostPath, "rb");
    if (h < 0) {
        result = Failure("The host file " + hostPath + " cannot be read.", "The copy was stopped.");
        return false;
    }
    p.File = name;
    p.FileBytes = FileStore.safe_size(h);
    p.FileDone = 0;
    const std::int64_t start = Now();
    bool ok = Exchange("C2", Kind_And_Name(kind, name), -1, -1, nullptr, "Create_Filename");
    while (ok && p.FileDone < p.FileBytes) {
        if (Cancel) {
            result = {false, true, "The copy was cancelled.| |Transfer"};
            ok = false;
            break;
        }
        const int n = static_cast<int>(std::min<std::int64_t>(Block_Bytes, p.FileBytes - p.FileDone));
        Bytes block(static_cast<std::size_t>(n) + 1);
        block[0] = static_cast<std::uint8_t>(n);
        Block_Pause();
        ok = FileStore.safe_read(kContext, block.data() + 1, 1, static_cast<std::size_t>(n), h) &&
             Exchange("T1", block, -1, -1, nullptr, "Send_File_Block");
        if (!ok) break;
        p.FileDone += n;
        p.TotalDone += n;
        if (++blocks_ % kProgressBlocks == 0) Report(p, start);
    }
    FileStore.safe_close(h);
    // A broken copy is dropped on the radiometer, so that no half file stands under the name.
    Exchange("C1", {static_cast<std::uint8_t>(ok ? 1 : 0)}, -1, -1, nullptr, "Close_File");
    if (!ok && result.Message.empty())
        result = Failure("The copy of " + name + " to the radiometer failed.", "The copy was stopped.");
    return ok;
}

Job_Result Serial_File_Jobs::Delete(Dir_Kind kind, const std::vector<Chosen_File>& files) {
    if (files.size() > Max_Positions)
        return Failure("At most 2499 files can be deleted at once.", "Nothing was deleted.");
    Job_Result result;
    plat::Lock hold(rad_.csSerial[ms_]);
    if (!Still_Listed(kind, files, result)) return result;
    if (!Exchange("E1", Position_List(files), -1, -1, nullptr, "Delete_DataFiles"))
        return Failure("The radiometer did not take the delete request.", "");
    return {true, false, ""};
}

Job_Result Serial_File_Jobs::Purge() {
    if (!Exchange("T3", {}, -1, -1, nullptr, "Flush_Meas_Files"))
        return Failure("The radiometer did not take the purge request.", "");
    // The line is free between the polls, for the data packages of a running measurement.
    const std::int64_t start = Now();
    for (;;) {
        Bytes reply;
        if (!Exchange("T4", {}, 1, 10, &reply, "Trans_Active"))
            return Failure("The radiometer did not answer.", "");
        if (reply[0] == 0) break;
        if (Cancel) return {false, true, "The purge was cancelled.| |Transfer"};
        if (Now() - start > Purge_Limit_Ms)
            return Failure("The radiometer is still purging its measurement files.", "Try again later.");
        plat::Sleep(kPurgePollMs);
    }
    std::int32_t free = 0;
    Free_kB(free);
    return {true, false, ""};
}

}  // namespace transfer
