// The serial transfer's jobs ("Transfer Data and System Files") against a radiometer whose replies
// come from the input: a listing, a copy down of the files it lists, a copy up, a delete, a purge
// and the free space, each run as the transfer thread runs it, over the two-wire frame protocol of
// the link. A copy down that says it succeeded holds, in the chosen folder, the bytes the
// radiometer announced for each file; no working name (".PART") of its own is left; the user's
// own files in the folder keep their bytes; nothing is written outside the chosen folder.
// Input: one byte (bits 0-2 the job: list, copy down, copy up, delete, purge, file size; bit 3
// the chosen folder holds the user's own files under the first listed names and their working
// names; bits 4-5 the directory: data, system, root), then the radiometer's replies in the order
// the host asks for them, each as two bytes of its length and its bytes.
// Time: the link's waits run on a virtual clock (LinkInput.h).
// Seeds: the replies of the simulated radiometer's disk to each job, recorded as they reached the
// host.
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "LinkInput.h"
#include "filemgmt/transfer/SerialFileJobs.h"
#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "platform/Files.h"
#include "platform/SerialPort.h"
#include "sim/Instrument.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kBlock = 14;  // the two-wire block
constexpr std::uint8_t kRequest = '+';

// The radiometer's end of a two-wire line: it takes the host's frames block by block, answering
// each, and sends its reply to a request ('+') block by block as the host's answers ask.
class Radiometer_End : public fuzz::Queued_Port {
  public:
    // A whole frame from the host (its payload, letters first).
    std::function<void(const Bytes&)> On_Frame;
    // The reply to send at a request; nothing when none is there.
    std::function<std::optional<Bytes>()> Next_Reply;

    int Write(const std::uint8_t* data, int n) override {
        if (n > 0) Take(data, n);
        return n;
    }
    int InputQueue() override { return static_cast<int>(queue_.size()); }
    std::uint32_t TakeErrors(int* queued) override {
        if (queued) *queued = InputQueue();
        return 0;
    }
    bool CTS() override { return false; }
    bool DSR() override { return false; }
    bool RI() override { return false; }
    std::uint32_t ModemStatus() override { return 0; }
    bool WaitForInput(int) override { return !queue_.empty(); }
    bool WaitForModemChange(std::uint32_t, int) override { return false; }

  private:
    enum class State { Idle, Taking, Sending };

    void Answer(std::uint8_t b) { queue_.push_back(b); }

    void Take(const std::uint8_t* data, int n) {
        switch (state_) {
            case State::Idle:
                if (n == 1 && data[0] == kRequest) {
                    if (const std::optional<Bytes> reply = Next_Reply ? Next_Reply() : std::nullopt)
                        Start_Reply(*reply);
                } else if (n == 1 && data[0] >= 1 && data[0] <= kBlock) {
                    state_ = State::Taking;
                    frame_.clear();
                    total_ = 0;
                    Answer(1);  // any byte starts the transfer
                }
                break;
            case State::Taking: {
                const bool first = frame_.empty();
                // The first block repeats the frame's length after its own bytes.
                frame_.insert(frame_.end(), data, data + (first ? std::max(0, n - 2) : n));
                if (first && frame_.size() >= 2) total_ = (frame_[0] | frame_[1] << 8) + 4;
                if (total_ > 0 && static_cast<int>(frame_.size()) >= total_) {
                    Answer(2);
                    state_ = State::Idle;
                    if (On_Frame) On_Frame(Bytes(frame_.begin() + 2, frame_.begin() + total_ - 2));
                } else {
                    Answer(static_cast<std::uint8_t>(n));
                }
                break;
            }
            case State::Sending:
                Host_Answer(n == 1 ? data[0] : 0);
                break;
        }
    }

    void Start_Reply(const Bytes& payload) {
        const int total = static_cast<int>(payload.size()) + 4;
        std::uint8_t c1 = 0, c2 = 0;
        unsigned a = 0, b = 0;
        out_ = {static_cast<std::uint8_t>(total - 4), static_cast<std::uint8_t>((total - 4) >> 8)};
        out_.insert(out_.end(), payload.begin(), payload.end());
        for (std::uint8_t x : out_) a = (a + x) & 0xFF, b = (b + a) & 0xFF;
        c1 = static_cast<std::uint8_t>(a);
        c2 = static_cast<std::uint8_t>(b);
        out_.push_back(c1);
        out_.push_back(c2);
        state_ = State::Sending;
        Send_Block(0);
    }

    // Block k of the reply: the first with the length again after it.
    void Send_Block(int k) {
        block_ = k;
        const int total = static_cast<int>(out_.size());
        const int from = k * kBlock, to = std::min(total, from + kBlock);
        queue_.insert(queue_.end(), out_.begin() + from, out_.begin() + to);
        if (k == 0) {
            queue_.push_back(out_[0]);
            queue_.push_back(out_[1]);
        }
    }

    void Host_Answer(std::uint8_t a) {
        const int blocks = (static_cast<int>(out_.size()) + kBlock - 1) / kBlock;
        if (a == kRequest || a == 3) return Send_Block(0);  // asked again, or its check failed
        if (a == 1) return Send_Block(block_);              // the same block again
        if (a == kBlock && block_ + 1 < blocks) return Send_Block(block_ + 1);
        state_ = State::Idle;  // 2: received; anything else ends it
    }

    State state_ = State::Idle;
    Bytes frame_, out_;
    int total_ = 0, block_ = 0;
};

enum class Job { List, Download, Upload, Delete, Purge, Size };

std::string Host_Dir() {
    return fuzz::Program_Dir() + "HOST/";
}
std::string Upload_Dir() {
    return fuzz::Program_Dir() + "UPLOAD/";
}

// The files a copy up sends, the same for every input.
std::vector<std::string> Upload_Files() {
    plat::fs::ForceDirectories(Upload_Dir());
    const std::vector<std::pair<std::string, std::size_t>> files = {{"SITE.CFG", 450}, {"NOTES.TXT", 12}};
    std::vector<std::string> paths;
    for (const auto& [name, size] : files) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
        fuzz::Write_File(Upload_Dir() + name, bytes);
        paths.push_back(Upload_Dir() + name);
    }
    return paths;
}

// The top-level names of the program directory, the program's logs (of file access and of the
// link's errors) left out.
std::set<std::string> Program_Entries() {
    std::set<std::string> names;
    for (const plat::FoundFile& f : plat::fs::FindFiles(fuzz::Program_Dir(), "*"))
        if (!f.Name.ends_with(".LOG") && !f.Name.ends_with(".ERR")) names.insert(f.Name);
    return names;
}

struct Outcome {
    transfer::Job_Result Result;
    std::vector<std::string> Chosen;  // the names a copy down or delete chose
};

// Runs one job over the port as the transfer thread does.
Outcome Run_Job(Job job, transfer::Dir_Kind kind, std::unique_ptr<Radiometer_End> port) {
    static fuzz::Virtual_Link_Clock clock;
    RAD.Link_Clock = &clock;
    RAD.Is2Wire[0] = 1;
    RAD.HandshakeTimeOut[0] = 50;
    RAD.Connected = 1;
    RAD.Com_Error_Countdown = 0;
    RAD.Operation_Mode[0] = 0;
    RAD.hComPort[0] = std::move(port);
    transfer::Serial_File_Jobs jobs(RAD, 0);
    std::int64_t now = 0;
    jobs.Now_Ms = [&now] { return now += 30000; };
    Outcome o;
    // The listing every job but an upload and a purge starts from.
    const auto listed = [&](std::vector<std::string>& names) {
        const transfer::Job_Result r = jobs.List(kind);
        if (r.Ok && r.Listed) names = r.Listed->Names;
        return r;
    };
    std::vector<std::string> names;
    switch (job) {
        case Job::List:
            o.Result = listed(names);
            break;
        case Job::Download:
        case Job::Delete:
        case Job::Size: {
            if (!listed(names).Ok) break;
            std::vector<transfer::Chosen_File> chosen;
            std::set<std::string> seen;
            for (std::size_t i = 0; i < names.size() && chosen.size() < 3; ++i)
                if (seen.insert(names[i]).second) chosen.push_back({names[i], static_cast<std::int32_t>(i)});
            for (const transfer::Chosen_File& c : chosen) o.Chosen.push_back(c.Name);
            if (job == Job::Size) {
                if (!chosen.empty()) o.Result = jobs.File_Size(kind, chosen.front());
            } else {
                o.Result = job == Job::Download ? jobs.Download(kind, chosen, Host_Dir())
                                                : jobs.Delete(kind, chosen);
            }
            break;
        }
        case Job::Upload:
            o.Result = jobs.Upload(kind, Upload_Files());
            break;
        case Job::Purge:
            o.Result = jobs.Purge(kind);
            break;
    }
    RAD.hComPort[0].reset();
    RAD.Com_Error_Countdown = 0;
    if (TCommunicationError* w = CommunicationError.existing()) w->Close();
    return o;
}

// The user's own files in the chosen folder before a copy down: for each of the first names the
// radiometer lists, one of that name and one of its working name.
std::map<std::string, std::string> User_Files(const std::vector<std::string>& listed) {
    std::map<std::string, std::string> files;
    for (std::size_t i = 0; i < listed.size() && i < 3; ++i) {
        if (!transfer::Plain_File_Name(listed[i])) continue;
        for (const std::string& name : {listed[i], listed[i] + transfer::Partial_Suffix}) {
            files[name] = "the user's own " + name;
            fuzz::Write_File(Host_Dir() + name, files[name]);
        }
    }
    return files;
}

Job Job_Of(std::uint8_t b) {
    return static_cast<Job>((b & 7) % 6);
}
transfer::Dir_Kind Kind_Of(std::uint8_t b) {
    return static_cast<transfer::Dir_Kind>(std::min((b >> 4) & 3, 2));
}

std::int32_t I32(const Bytes& b) {
    return static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    plat::fs::RemoveTree(Host_Dir());
    plat::fs::ForceDirectories(Host_Dir());
    std::deque<Bytes> replies;
    for (std::size_t at = 1; at + 2 <= size;) {
        const std::size_t n = std::min<std::size_t>(data[at] | data[at + 1] << 8, size - at - 2);
        replies.emplace_back(data + at + 2, data + at + 2 + n);
        at += 2 + n;
    }
    auto port = std::make_unique<Radiometer_End>();
    // The sizes the radiometer announced for the files it opened.
    std::string last;
    std::int64_t announced = 0;
    port->On_Frame = [&last](const Bytes& payload) {
        last.assign(payload.begin(),
                    payload.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, payload.size())));
    };
    port->Next_Reply = [&]() -> std::optional<Bytes> {
        if (replies.empty()) return std::nullopt;
        Bytes r = std::move(replies.front());
        replies.pop_front();
        if (last == "G4" && r.size() == 4) announced += I32(r);
        return r;
    };
    plat::fs::ForceDirectories(Upload_Dir());
    const std::set<std::string> before = Program_Entries();
    const std::map<std::string, std::string> users =
        (data[0] & 8) && !replies.empty() ? User_Files(transfer::Parse_File_List(replies.front()))
                                          : std::map<std::string, std::string>{};
    const Outcome o = Run_Job(Job_Of(data[0]), Kind_Of(data[0]), std::move(port));
    std::int64_t copied = 0;
    for (const plat::FoundFile& f : plat::fs::FindFiles(Host_Dir(), "*")) {
        if (f.IsDirectory) std::abort();
        if (users.count(f.Name)) continue;
        if (f.Name.ends_with(transfer::Partial_Suffix)) std::abort();
        copied += f.Size;
    }
    for (const auto& [name, bytes] : users)
        if (fuzz::Read_File(Host_Dir() + name) != bytes) std::abort();
    if (Job_Of(data[0]) == Job::Download && o.Result.Ok && copied != announced) std::abort();
    if (Program_Entries() != before) std::abort();
    plat::fs::RemoveTree(Host_Dir());
}

// ---- Seeds

void Write_Seeds() {
    const std::string disk = fuzz::Program_Dir() + "RADDISK/";
    sim::Instrument instrument;
    instrument.Disk.Use(disk);
    const struct {
        int Kind;
        const char* Name;
        std::size_t Size;
    } files[] = {
        {0, "DAY_0101.BRT", 450}, {0, "DAY_0101.MET", 10}, {0, "EMPTY.HKD", 0}, {1, "SITE.RET", 220}};
    for (const auto& f : files) {
        std::string bytes(f.Size, '\0');
        for (std::size_t i = 0; i < f.Size; ++i) bytes[i] = static_cast<char>(i * 13 + 1);
        fuzz::Write_File(disk + sim::FileDisk::Folders[f.Kind] + "/" + f.Name, bytes);
    }
    const struct {
        const char* Name;
        Job What;
        int Kind;
    } jobs[] = {{"list-data", Job::List, 0},
                {"list-system", Job::List, 1},
                {"download-data", Job::Download, 0},
                {"download-system", Job::Download, 1},
                {"upload-data", Job::Upload, 0},
                {"delete-data", Job::Delete, 0},
                {"purge", Job::Purge, 0},
                {"size-data", Job::Size, 0}};
    for (const auto& j : jobs) {
        // The replies of the simulated disk, kept as they reached the host.
        auto port = std::make_unique<Radiometer_End>();
        std::optional<Bytes> pending;
        std::vector<Bytes> given;
        port->On_Frame = [&](const Bytes& payload) { pending = instrument.Handle(payload); };
        port->Next_Reply = [&]() -> std::optional<Bytes> {
            if (pending) given.push_back(*pending);
            return std::exchange(pending, std::nullopt);
        };
        plat::fs::RemoveTree(Host_Dir());
        plat::fs::ForceDirectories(Host_Dir());
        const auto lead = static_cast<std::uint8_t>(static_cast<int>(j.What) | j.Kind << 4);
        Run_Job(j.What, static_cast<transfer::Dir_Kind>(j.Kind), std::move(port));
        fuzz::Packer p;
        p.u8(lead);
        for (const Bytes& r : given) {
            p.u16(static_cast<std::uint16_t>(r.size()));
            p.data.append(r.begin(), r.end());
        }
        fuzz::Seed("transfer-" + std::string(j.Name), p.data);
    }
    plat::fs::RemoveTree(disk);
    plat::fs::RemoveTree(Host_Dir());
}

}  // namespace

const fuzz::Registration Registered{{"serial_transfer", fuzz::Windows::Always, Write_Seeds, Run}};
