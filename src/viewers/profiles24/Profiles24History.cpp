#include "viewers/profiles24/Profiles24History.h"

#include <algorithm>

namespace p24 {

namespace {

// Time differences in 64 bits: a sample time far from the block's (a clock jump, a bad sample)
// must not overflow.
std::int64_t Since(std::int32_t later, std::int32_t earlier) {
    return static_cast<std::int64_t>(later) - earlier;
}

}  // namespace

void Panel_History::Take_Stores() {
    if (Columns) return;
    Columns = live::Zeroed<float>(static_cast<std::size_t>(Slots * Max_Levels));
    Times = live::Zeroed<std::int32_t>(static_cast<std::size_t>(Slots));
    Ring = live::Zeroed<float>(static_cast<std::size_t>(Smooth.Ring_Size * Max_Levels));
    Ring_Times = live::Zeroed<std::int32_t>(static_cast<std::size_t>(Smooth.Ring_Size));
}

std::size_t Panel_History::Resident_Bytes() const {
    if (!Columns) return 0;
    const auto columns = static_cast<std::size_t>(Slots * Max_Levels) * sizeof(float);
    const auto ring = static_cast<std::size_t>(Smooth.Ring_Size * Max_Levels) * sizeof(float);
    return plat::ResidentBytes(Columns.get(), columns) +
           plat::ResidentBytes(Times.get(), Slots * sizeof(std::int32_t)) +
           plat::ResidentBytes(Ring.get(), ring) +
           plat::ResidentBytes(Ring_Times.get(),
                               static_cast<std::size_t>(Smooth.Ring_Size) * sizeof(std::int32_t));
}

void Panel_History::Reset() {
    Head_ = Tail_ = 0;
    Height_Lists.clear();
    Block_Open = false;
    Block_Start = Block_Last = Block_Count = 0;
    Block_Sum.clear();
    Block_Heights.clear();
    Ring_Head = Ring_Tail = 0;
    Ring_Heights.clear();
}

void Panel_History::Open_Block(std::int32_t time, const float* values, const std::int32_t* heights,
                               std::int32_t levels) {
    Block_Open = true;
    Block_Start = Block_Last = time;
    Block_Count = 1;
    Block_Sum.assign(values, values + levels);
    Block_Heights.assign(heights, heights + levels);
}

bool Panel_History::Same_Heights(const std::int32_t* heights, std::int32_t levels) const {
    return static_cast<std::size_t>(levels) == Block_Heights.size() &&
           std::equal(Block_Heights.begin(), Block_Heights.end(), heights);
}

Added Panel_History::Add(std::int32_t time, const float* values, const std::int32_t* heights,
                         std::int32_t levels) {
    Added a;
    if (!values || !heights || levels <= 0) return a;
    levels = std::min(levels, Max_Levels);
    Take_Stores();
    if (!Block_Open) {
        Open_Block(time, values, heights, levels);
        return a;
    }
    // A sample earlier than the block's last one (a clock set back) closes the block: it would
    // otherwise collect samples until the clock caught up again.
    if (time >= Block_Last && Since(time, Block_Start) < Block_Seconds && Same_Heights(heights, levels)) {
        for (std::int32_t i = 0; i < levels; ++i) Block_Sum[static_cast<std::size_t>(i)] += values[i];
        ++Block_Count;
        Block_Last = time;
        return a;
    }
    if (Block_Count > 0) {
        std::vector<float> column(Block_Sum.size());
        Make_Column(column);
        a.Column = true;
        a.Dropped = Store_Column(column);
        a.Full_Redraw = a.Dropped || Head_ == 1 || (Head_ < Redraw_Until && Head_ % Redraw_Every == 0);
    }
    Open_Block(time, values, heights, levels);
    return a;
}

void Panel_History::Make_Column(std::vector<float>& column) {
    const std::size_t n = column.size();
    for (std::size_t i = 0; i < n; ++i) column[i] = Block_Sum[i] / static_cast<float>(Block_Count);
    if (Smooth.Ring_Size <= 0) return;
    const std::int32_t size = Smooth.Ring_Size;
    // The mean runs over one height list; a new list starts it afresh.
    if (Ring_Heights != Block_Heights) {
        Ring_Tail = Ring_Head;
        Ring_Heights = Block_Heights;
    }
    const std::size_t slot = static_cast<std::size_t>(Ring_Head % size);
    std::copy(column.begin(), column.end(), Ring.get() + slot * Max_Levels);
    Ring_Times[slot] = Block_Last;
    ++Ring_Head;
    // Blocks closed in quick succession could hold more entries in the window than the ring has:
    // the oldest then leaves before it is overwritten.
    if (Ring_Head - Ring_Tail > size) Ring_Tail = Ring_Head - size;
    while (Since(Block_Last, Ring_Times[static_cast<std::size_t>(Ring_Tail % size)]) > Smooth.Window &&
           Ring_Head - 1 > Ring_Tail)
        ++Ring_Tail;
    std::fill(column.begin(), column.end(), 0.0f);
    for (std::int32_t k = Ring_Tail; k < Ring_Head; ++k) {
        const float* entry = &Ring[static_cast<std::size_t>(k % size) * Max_Levels];
        for (std::size_t i = 0; i < n; ++i) column[i] += entry[i];
    }
    const auto entries = static_cast<float>(Ring_Head - Ring_Tail);
    for (float& v : column) v /= entries;
}

bool Panel_History::Store_Column(const std::vector<float>& column) {
    bool dropped = false;
    // A full ring gives up its oldest column rather than overwrite a kept one.
    if (Head_ - Tail_ >= Slots) {
        ++Tail_;
        dropped = true;
    }
    const std::size_t slot = Slot(Head_);
    std::copy(column.begin(), column.end(), Columns.get() + slot * Max_Levels);
    Times[slot] = Block_Last;
    Note_Heights();
    ++Head_;
    auto older_than = [this](std::int32_t age) {
        return Since(Block_Last, Time_Of(Tail_)) >= age && Head_ - 1 > Tail_;
    };
    if (older_than(Day_Seconds)) {
        dropped = true;
        while (older_than(Kept_After_Cut)) ++Tail_;
    }
    // A list goes once the next one holds for the oldest kept column.
    std::size_t gone = 0;
    while (gone + 1 < Height_Lists.size() && Height_Lists[gone + 1].First <= Tail_) ++gone;
    Height_Lists.erase(Height_Lists.begin(), Height_Lists.begin() + static_cast<std::ptrdiff_t>(gone));
    return dropped;
}

// The closed block's heights for the column Head_: a new list only where they differ from the
// newest one.
void Panel_History::Note_Heights() {
    const auto levels = static_cast<std::int32_t>(Block_Heights.size());
    if (!Height_Lists.empty()) {
        const Height_List& newest = Height_Lists.back();
        if (newest.Levels == levels &&
            std::equal(Block_Heights.begin(), Block_Heights.end(), newest.Heights.begin()))
            return;
    }
    Height_List list;
    list.First = Head_;
    list.Levels = levels;
    std::copy(Block_Heights.begin(), Block_Heights.end(), list.Heights.begin());
    Height_Lists.push_back(list);
}

const Panel_History::Height_List& Panel_History::List_Of(std::int32_t j) const {
    static const Height_List none;
    for (auto it = Height_Lists.rbegin(); it != Height_Lists.rend(); ++it)
        if (it->First <= j) return *it;
    return none;
}

std::int32_t Panel_History::First_At_Or_After(std::int32_t t) const {
    if (Head_ <= 0) return -1;
    std::int32_t j = Tail_;
    while (Time_Of(j) < t && j + 1 < Head_) ++j;
    return Time_Of(j) < t ? -1 : j;
}

}  // namespace p24
