// The stored files a replay plays, in time order. Per product the walk opens the first file in
// name order (case-insensitive) that this run has not taken yet and whose header its reader
// accepts, and offers its records one sample time after another; the smallest pending time of
// all open files is played next, and the replay clock never goes back.
//
// A file that has been played to its end, or that its reader refuses, is moved out of the way
// into the source directory's "REPLAYED" folder (the user replays archived days, so nothing is
// deleted); one whose name a file played earlier holds there takes a name of its own, "_2",
// "_3", ... before its extension, so that nothing played before is replaced. A file that cannot be moved is
// still remembered as taken, so it neither blocks the later files of its product nor plays twice. Records
// whose time is not a sample time (0, negative, or at the search's upper bound) are stepped over.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "files/RadiometricFiles.h"

class Files;

namespace replay {

// The products a replay plays, by their index in the window's product selection.
enum class Replay_Product : int { HKD = 0, BRT = 1, IRT = 5, MET = 7, BLB = 8 };
constexpr int Replayed_Product_Count = 5;

struct Replayed_Kind {
    Replay_Product Product;
    const char* Extension;  // the file name's extension, any case
};
// In the order samples of one time are handed on.
extern const std::array<Replayed_Kind, Replayed_Product_Count> Replayed_Kinds;

// Upper bound of the time search: no sample time reaches it.
constexpr Sample_Time No_Sample_Time = 2147000000;
constexpr bool Is_Sample_Time(Sample_Time t) {
    return t > 0 && t < No_Sample_Time;
}

using Replay_Records =
    std::variant<std::monostate, Record_Table<HKD_Record>, Record_Table<BRT_Record>, Record_Table<IRT_Record>,
                 Record_Table<MET_Record>, Record_Table<BLB_Record>>;
using Replay_Header =
    std::variant<std::monostate, HKD_File_Info, BRT_File_Info, IRT_File_Info, MET_File_Info, BLB_File_Info>;

// The open file of one product.
struct Product_File {
    std::string Path;
    Replay_Header Header;
    Replay_Records Records;
    std::size_t Next = 0;  // the record handed next
    bool Open() const { return !Path.empty(); }
};

// What a hand-over of one sample time receives: the product, its file and the record's index.
using Record_Handler = std::function<void(Replay_Product, const Product_File&, std::size_t record)>;

class Source_Walk {
  public:
    // The walk over source for the products whose index in selected (the window's product
    // selection) is set.
    Source_Walk(Files& store, std::string source, const std::array<std::int32_t, 12>& selected);

    // Opens a file for every selected product that has none; true when any file is open.
    bool Scan();
    bool Any_Open() const;
    bool Open(Replay_Product product) const;

    // The smallest pending sample time at or after the clock; records older than the clock are
    // stepped over. A file with none left is finished and its product's next file opened. 0
    // when no file is left.
    Sample_Time Next_Time();
    // Hands every pending record of time t, product after product, to handler, and advances the
    // clock to t. A file whose records are all handed is finished by the next Next_Time, which
    // opens the product's next file.
    void Hand_Over(Sample_Time t, const Record_Handler& handler);
    // Finishes every open file (all played or given up).
    void Finish_All();
    // The product's file and the index of its record that is handed next (the first at or after
    // the clock), or null when its open file holds none; valid until the next Next_Time.
    const Product_File* Pending_Record(Replay_Product product, std::size_t& record);

    Sample_Time Clock() const { return clock_; }
    // Messages for the access log: files refused, files kept under a name of their own, and
    // files that could not be moved aside.
    std::vector<std::string> Take_Messages();
    // The folder played files go to.
    std::string Played_Folder() const;

  private:
    struct Slot {
        Replay_Product Product;
        std::string Extension;
        bool Selected = false;
        Product_File File;
    };
    bool Open_First_Untaken(Slot& slot);
    bool Read_File(Slot& slot, const std::string& path);
    Sample_Time Pending_Time(Slot& slot) const;
    // A file played to its end: moved aside, and the product's next file opened.
    void Finish(Slot& slot);
    void Close(Slot& slot);
    void Move_Aside(const std::string& path);

    Files& store_;
    std::string source_;
    std::vector<Slot> slots_;
    std::set<std::string> taken_;  // file names this run has played or refused
    Sample_Time clock_ = 0;
    std::vector<std::string> messages_;
};

// The sample time of record k of a product's records.
Sample_Time Record_Time(const Replay_Records& records, std::size_t k);
std::size_t Record_Count(const Replay_Records& records);

}  // namespace replay
