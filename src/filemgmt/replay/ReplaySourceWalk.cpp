/*
 * Merges the stored files of up to five products into one sequence of sample times, holding one
 * whole file per product in memory. After Scan the caller alternates Next_Time with Hand_Over of
 * the time it returned, until Next_Time gives 0; Finish_All puts away whatever is still open. Both
 * steps rest on Pending_Time, which moves a file's Next past records that cannot be played any
 * more. The clock, the set of taken names and the message list are shared by all products of a
 * walk.
 */
#include "filemgmt/replay/ReplaySourceWalk.h"

#include <utility>

#include "files/Files.h"
#include "files/OwnNames.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"

namespace replay {

// The constructor builds the slots in this order and Hand_Over walks them so, which is why
// housekeeping (HKD) records precede BRT records of the same time. The extensions also form the
// search patterns, such as "*.BRT".
const std::array<Replayed_Kind, Replayed_Product_Count> Replayed_Kinds{{
    {Replay_Product::HKD, "HKD"},
    {Replay_Product::BRT, "BRT"},
    {Replay_Product::IRT, "IRT"},
    {Replay_Product::MET, "MET"},
    {Replay_Product::BLB, "BLB"},
}};

namespace {

constexpr const char* Played_Folder_Name = "REPLAYED";

// Reads a whole file of one type through its header and record readers.
template <class Info, class Record>
bool Read_Whole(Files& store, const std::string& path, bool (Files::*open)(const std::string&, Info*),
                bool (Files::*read)(const std::string&, const Info&, std::int64_t, std::int64_t,
                                    Record_Table<Record>&),
                Replay_Header& header, Replay_Records& records) {
    // A file without samples counts as unreadable, just like one whose header or records fail. The
    // outputs are assigned after both reads succeeded, so a failure leaves them untouched.
    Info info;
    if (!(store.*open)(path, &info) || info.SampleCount < 1) return false;
    Record_Table<Record> table;
    if (!(store.*read)(path, info, 0, info.SampleCount, table)) return false;
    header = std::move(info);
    records = std::move(table);
    return true;
}

}  // namespace

// An index past the end and a file without records both give 0, which Is_Sample_Time rejects.
Sample_Time Record_Time(const Replay_Records& records, std::size_t k) {
    return std::visit(
        [k](const auto& table) -> Sample_Time {
            // The choice must be made at compile time: std::monostate has neither size() nor an
            // index operator, so an ordinary if would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(table)>, std::monostate>)
                return 0;
            else
                return k < table.size() ? table[k].Time : 0;
        },
        records);
}

std::size_t Record_Count(const Replay_Records& records) {
    return std::visit(
        [](const auto& table) -> std::size_t {
            if constexpr (std::is_same_v<std::decay_t<decltype(table)>, std::monostate>)
                return 0;
            else
                return table.size();
        },
        records);
}

// Unselected products get a slot too, which Scan passes over. No file is opened yet, and store is
// held by reference, so it must outlive the walk.
Source_Walk::Source_Walk(Files& store, std::string source, const std::array<std::int32_t, 12>& selected)
    : store_(store), source_(std::move(source)) {
    for (const Replayed_Kind& kind : Replayed_Kinds)
        slots_.push_back({kind.Product, kind.Extension, selected[static_cast<int>(kind.Product)] != 0, {}});
}

std::string Source_Walk::Played_Folder() const {
    return plat::fs::Join(source_, Played_Folder_Name);
}

// The directory is listed afresh for each empty slot, so files that arrived since the last call
// are found. The result covers files that were already open as well.
bool Source_Walk::Scan() {
    for (Slot& slot : slots_)
        if (slot.Selected && !slot.File.Open()) Open_First_Untaken(slot);
    return Any_Open();
}

bool Source_Walk::Any_Open() const {
    for (const Slot& slot : slots_)
        if (slot.File.Open()) return true;
    return false;
}

bool Source_Walk::Open(Replay_Product product) const {
    for (const Slot& slot : slots_)
        if (slot.Product == product) return slot.File.Open();
    return false;
}

bool Source_Walk::Open_First_Untaken(Slot& slot) {
    // Listed sorted by name without regard to case; sub-folders (the played files) are left out.
    for (const plat::fs::DirectoryEntry& entry : plat::fs::ListEntries(source_, "*." + slot.Extension)) {
        // The insert tests and marks the name in one step, before the file is read, so a refused
        // file is not tried again even if it cannot be moved. PlainFile is asked first to keep
        // folder names out of taken_.
        if (!entry.PlainFile() || !taken_.insert(entry.Name).second) continue;
        const std::string path = plat::fs::Join(source_, entry.Name);
        if (Read_File(slot, path)) return true;
        messages_.push_back("Replay: " + entry.Name + " is no readable " + slot.Extension +
                            " file; not replayed");
        // After a refusal the loop goes on with the next name, so one bad file does not hold up
        // its product.
        Move_Aside(path);
    }
    return false;
}

// The file is built in a local object and moved into the slot only when complete, so a failed read
// leaves the slot as it was.
bool Source_Walk::Read_File(Slot& slot, const std::string& path) {
    Product_File file;
    bool read = false;
    switch (slot.Product) {
        case Replay_Product::HKD:
            read = Read_Whole(store_, path, &Files::open_HKD_file, &Files::read_HKD_records, file.Header,
                              file.Records);
            break;
        case Replay_Product::BRT:
            read = Read_Whole(store_, path, &Files::open_BRT_file, &Files::read_BRT_records, file.Header,
                              file.Records);
            break;
        case Replay_Product::IRT:
            read = Read_Whole(store_, path, &Files::open_IRT_file, &Files::read_IRT_records, file.Header,
                              file.Records);
            break;
        case Replay_Product::MET:
            read = Read_Whole(store_, path, &Files::open_MET_file, &Files::read_MET_records, file.Header,
                              file.Records);
            break;
        case Replay_Product::BLB:
            read = Read_Whole(store_, path, &Files::open_BLB_file, &Files::read_BLB_records, file.Header,
                              file.Records);
            break;
    }
    if (!read) return false;
    // A non-empty path is what makes Open() true.
    file.Path = path;
    slot.File = std::move(file);
    return true;
}

// Although const for the walk, this advances the slot's Next for good. With the clock at 100 and
// records timed 90, 0 and 100, Next goes from 0 to 2 and 100 is returned; 0 means that nothing
// playable is left.
Sample_Time Source_Walk::Pending_Time(Slot& slot) const {
    const std::size_t n = Record_Count(slot.File.Records);
    while (slot.File.Next < n) {
        const Sample_Time t = Record_Time(slot.File.Records, slot.File.Next);
        // The comparison admits the clock's own time, because Hand_Over sets the clock to t before
        // it looks for the records of t.
        if (Is_Sample_Time(t) && t >= clock_) return t;
        ++slot.File.Next;  // no sample time, or older than the clock: stepped over
    }
    return 0;
}

Sample_Time Source_Walk::Next_Time() {
    Sample_Time next = No_Sample_Time;
    for (Slot& slot : slots_) {
        if (!slot.File.Open()) continue;
        Sample_Time t = Pending_Time(slot);
        // A loop rather than a single test, since the next file may hold nothing but records older
        // than the clock and is then finished too. It ends at a playable time or when no further
        // file opens.
        while (t == 0 && slot.File.Open()) {
            Finish(slot);
            t = slot.File.Open() ? Pending_Time(slot) : 0;
        }
        // With 300 pending in one file and 240 in another, 240 wins. The clock stays where it is
        // until Hand_Over.
        if (t != 0 && t < next) next = t;
    }
    return next == No_Sample_Time ? 0 : next;
}

void Source_Walk::Hand_Over(Sample_Time t, const Record_Handler& handler) {
    if (t > clock_) clock_ = t;
    for (Slot& slot : slots_) {
        if (!slot.File.Open()) continue;
        // Asking again after each record hands over several records of one time from the same
        // file. An exhausted file stays open here, so the file reference given to the handler
        // remains valid during the call.
        while (Pending_Time(slot) == t) {
            // Without a handler the records are still consumed.
            if (handler) handler(slot.Product, slot.File, slot.File.Next);
            ++slot.File.Next;
        }
    }
}

// Leaves record untouched when it returns null, and does not finish an exhausted file or open the
// next one.
const Product_File* Source_Walk::Pending_Record(Replay_Product product, std::size_t& record) {
    for (Slot& slot : slots_) {
        if (slot.Product != product || !slot.File.Open() || Pending_Time(slot) == 0) continue;
        record = slot.File.Next;
        return &slot.File;
    }
    return nullptr;
}

// Uses Close instead of Finish, so no following file is opened; files not yet taken stay in the
// source directory.
void Source_Walk::Finish_All() {
    for (Slot& slot : slots_)
        if (slot.File.Open()) Close(slot);
}

// Closing must come first: opening the next file overwrites slot.File, and with it the path needed
// for the move.
void Source_Walk::Finish(Slot& slot) {
    Close(slot);
    // The product's next file follows at once, so that its first samples are not older than
    // the clock by the time it is found.
    Open_First_Untaken(slot);
}

void Source_Walk::Close(Slot& slot) {
    // Copied before the reset, which empties the path along with the records.
    const std::string path = slot.File.Path;
    slot.File = Product_File{};
    Move_Aside(path);
}

void Source_Walk::Move_Aside(const std::string& path) {
    const std::string folder = Played_Folder();
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is
    // the name; "/in/A.BRT" gives "A.BRT".
    const std::string name = path.substr(path.find_last_of('/') + 1);
    int error = 0;
    // A failed creation does not end the function: the move is tried regardless, and an empty
    // result from it leads to the message at the end.
    if (!plat::fs::DirectoryExists(folder)) plat::fs::CreateDirectory(folder, &error);
    // A file played in an earlier run may stand there under the same name: it stays, and this one
    // takes a name of its own.
    const std::string kept = own_names::Move_To_Own_Name(path, folder, name, &error);
    if (!kept.empty()) {
        // A move under the file's own name is silent; only a changed name is reported.
        if (kept != name)
            messages_.push_back("Replay: " + folder + " holds a played " + name + " already; " + name +
                                " is kept there as " + kept);
        return;
    }
    messages_.push_back("Replay: " + name + " could not be moved to " + folder + " (" +
                        plat::ErrorText(error) + "); it is not replayed again in this run");
}

std::vector<std::string> Source_Walk::Take_Messages() {
    // The exchange empties the list, so each message is handed out once.
    return std::exchange(messages_, {});
}

}  // namespace replay
