// The replay's source walk (the Auto Viewer's Start): any files of the five replayed products in
// a source folder, and in its folder of files played before, walked in time order, every record
// handed over, until no file is left. The clock never goes back and every record handed over has
// the time it is handed over at; the walk ends; and no file is lost: the source folder and its
// played folder end holding every file they held, moved or not.
// Input: the file count (byte 0, at most 8), then each file: one byte (bits 0-2 the product: HKD,
// BRT, IRT, MET, BLB; bit 3 in the folder of files played before; bits 4-5 the name, DAY_0 to
// DAY_3), two bytes of its length, its bytes.
// Seeds: files of every product, of one product one after another and beside files played
// before, grown by the program's own writers.
#include "filemgmt/replay/ReplaySourceWalk.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DataFileSamples.h"
#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

using replay::Replayed_Kinds;

constexpr int kMostFiles = 8;

std::string Source() {
    return fuzz::Program_Dir() + "SOURCE";
}

// The contents of every file in the folder and its played folder, by their bytes.
std::multiset<std::string> Held(const std::string& source, const std::string& played) {
    std::multiset<std::string> held;
    for (const std::string& dir : {source, played})
        for (const plat::FoundFile& f : plat::fs::FindFiles(dir, "*"))
            if (!f.IsDirectory) held.insert(fuzz::Read_File(plat::fs::Join(dir, f.Name)));
    return held;
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    plat::fs::RemoveTree(Source());
    plat::fs::ForceDirectories(Source());
    std::array<std::int32_t, 12> selected{};
    for (const replay::Replayed_Kind& k : Replayed_Kinds) selected[static_cast<std::size_t>(k.Product)] = 1;
    replay::Source_Walk walk(FileStore, Source(), selected);
    const std::string played = walk.Played_Folder();
    std::size_t at = 1;
    for (int n = data[0] % (kMostFiles + 1); n > 0 && at + 3 <= size; --n) {
        const std::uint8_t kind = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        at += 3;
        const std::string dir = kind & 8 ? played : Source();
        plat::fs::ForceDirectories(dir);
        const std::string name =
            "DAY_" + std::to_string((kind >> 4) & 3) + "." + Replayed_Kinds[(kind & 7) % 5].Extension;
        fuzz::Write_File(plat::fs::Join(dir, name), {reinterpret_cast<const char*>(data + at), length});
        at += length;
    }
    const std::multiset<std::string> before = Held(Source(), played);

    std::size_t records = 0;
    walk.Scan();
    Sample_Time last = 0;
    for (std::size_t steps = 0;; ++steps) {
        const Sample_Time t = walk.Next_Time();
        if (t == 0) break;
        if (!replay::Is_Sample_Time(t) || t < last || steps > 100000) std::abort();
        last = t;
        walk.Hand_Over(t, [&](replay::Replay_Product, const replay::Product_File& f, std::size_t k) {
            if (k >= replay::Record_Count(f.Records) || replay::Record_Time(f.Records, k) != t) std::abort();
            ++records;
        });
        if (walk.Clock() != t) std::abort();
    }
    walk.Finish_All();
    walk.Take_Messages();
    if (Held(Source(), played) != before) std::abort();
    plat::fs::RemoveTree(Source());
}

// ---- Seeds

struct File_Entry {
    int Product;  // index in Replayed_Kinds
    bool Played;
    int Name;
};

std::string Input(const std::vector<File_Entry>& files, const std::map<std::string, std::string>& bytes) {
    fuzz::Packer p;
    p.u8(static_cast<std::uint8_t>(files.size()));
    for (const File_Entry& f : files) {
        const std::string& b = bytes.at(Replayed_Kinds[static_cast<std::size_t>(f.Product)].Extension);
        p.u8(static_cast<std::uint8_t>(f.Product | (f.Played ? 8 : 0) | f.Name << 4))
            .u16(static_cast<std::uint16_t>(b.size()));
        p.data += b;
    }
    return p.data;
}

void Write_Seeds() {
    std::map<std::string, std::string> bytes;
    fuzz::Write_Data_File_Samples([&](DataFileType type, const std::string& b) {
        for (const replay::Replayed_Kind& k : Replayed_Kinds)
            if (k.Extension == std::string(Data_File_Kind(type).Name)) bytes[k.Extension] = b;
    });
    if (bytes.size() != Replayed_Kinds.size()) return;
    fuzz::Seed("replay-every-product",
               Input({{0, false, 0}, {1, false, 0}, {2, false, 0}, {3, false, 0}, {4, false, 0}}, bytes));
    fuzz::Seed("replay-two-days", Input({{1, false, 0}, {1, false, 1}, {3, false, 2}}, bytes));
    fuzz::Seed("replay-beside-played",
               Input({{1, false, 0}, {1, true, 1}, {4, true, 2}, {4, false, 3}}, bytes));
}

}  // namespace

const fuzz::Registration Registered{{"replay_source_walk", fuzz::Windows::None, Write_Seeds, Run}};
