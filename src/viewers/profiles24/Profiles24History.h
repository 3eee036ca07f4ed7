// The 24-hour history behind one time-height panel of the main window. The live profile samples
// are first averaged into 2-minute blocks; each closed block is then, for the humidity and
// temperature panels, averaged with the blocks of the last half hour (temperature: 4000 s), and
// the result becomes the panel's newest column. The columns live in a ring of 1000 slots that
// keeps the last 23 to 24 hours: once the oldest column is a day older than the newest, one more
// hour is cut off at once, so the panel is fully redrawn about once an hour and not per column.
//
// The stores are taken when the panel's first sample arrives, so a run without the product (or a
// test) costs no memory for it; they are fresh zero-filled pages, so a page of the day's ring takes
// memory only once a column is written into it (one column every two minutes). Only the main thread writes;
// the readers (the cuts, the panel drawing) run there too.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "products/common/ZeroedArray.h"

namespace p24 {

constexpr std::int32_t Slots = 1000;            // columns kept at most
constexpr std::int32_t Max_Levels = 100;        // levels of one column
constexpr std::int32_t Block_Seconds = 120;     // one averaging block
constexpr std::int32_t Day_Seconds = 86400;     // a column this much older than the newest goes
constexpr std::int32_t Kept_After_Cut = 82800;  // what stays once a cut happens
constexpr std::int32_t Redraw_Every = 25;       // full redraws during the first columns
constexpr std::int32_t Redraw_Until = 600;

// The running mean over block means: ring slots and how far back (s) an entry stays in it; no
// ring for the liquid-water panel, whose columns are the block means themselves.
struct Smoothing {
    std::int32_t Ring_Size;
    std::int32_t Window;
};
inline constexpr Smoothing Humidity_Smoothing{20, 1800};
inline constexpr Smoothing Temperature_Smoothing{100, 4000};
inline constexpr Smoothing No_Smoothing{0, 0};

// What one sample did.
struct Added {
    bool Column = false;       // a block closed and became the newest column
    bool Dropped = false;      // old columns were cut off
    bool Full_Redraw = false;  // the whole panel is to be redrawn (else only the new column)
};

class Panel_History {
  public:
    explicit Panel_History(Smoothing s) : Smooth(s) {}

    // A sample of levels values at their heights (m); at most Max_Levels are kept, the lowest
    // ones. A sample without levels is ignored. A sample of another height list than the open
    // block's closes that block and starts the running mean afresh: values of different heights
    // are never averaged together.
    Added Add(std::int32_t time, const float* values, const std::int32_t* heights, std::int32_t levels);
    // Empties the history; the stores stay taken.
    void Reset();

    // Columns ever stored, and the oldest one kept: the kept columns are Tail() .. Head() - 1.
    std::int32_t Head() const { return Head_; }
    std::int32_t Tail() const { return Tail_; }
    // Of a kept column j: its time (that of the last sample of its block), its values, their
    // heights and count. The heights go with the column, as the temperature panel's source can
    // change during the day.
    std::int32_t Time_Of(std::int32_t j) const { return Times[Slot(j)]; }
    const float* Column(std::int32_t j) const { return &Columns[Slot(j) * Max_Levels]; }
    // Max_Levels heights, those past the column's levels zero.
    const std::int32_t* Heights_Of(std::int32_t j) const { return List_Of(j).Heights.data(); }
    std::int32_t Levels_Of(std::int32_t j) const { return List_Of(j).Levels; }
    // The first kept column whose time is at or after t; -1 when the history is empty or its
    // newest column is earlier than t.
    std::int32_t First_At_Or_After(std::int32_t t) const;
    // The memory the stores take now (the pages written so far).
    std::size_t Resident_Bytes() const;

  private:
    // A height list of the kept columns: it holds for the columns from First on, up to the next
    // list's First. Each list is kept once, not with every column: a panel's list changes only
    // when its source does.
    struct Height_List {
        std::int32_t First = 0;
        std::int32_t Levels = 0;
        std::array<std::int32_t, Max_Levels> Heights{};
    };
    const Height_List& List_Of(std::int32_t j) const;
    void Note_Heights();
    static std::size_t Slot(std::int32_t j) { return static_cast<std::size_t>(j % Slots); }
    void Take_Stores();
    void Open_Block(std::int32_t time, const float* values, const std::int32_t* heights, std::int32_t levels);
    bool Same_Heights(const std::int32_t* heights, std::int32_t levels) const;
    // The column of the closed block: the block mean, smoothed by the ring when there is one.
    void Make_Column(std::vector<float>& column);
    // Stores the column and cuts the history to a day; true when old columns went.
    bool Store_Column(const std::vector<float>& column);

    const Smoothing Smooth;
    std::int32_t Head_ = 0, Tail_ = 0;
    live::Zeroed_Array<float> Columns;       // Slots x Max_Levels
    live::Zeroed_Array<std::int32_t> Times;  // Slots
    std::vector<Height_List> Height_Lists;   // oldest first; at most one a kept column

    bool Block_Open = false;
    std::int32_t Block_Start = 0, Block_Last = 0, Block_Count = 0;
    std::vector<float> Block_Sum;             // per level
    std::vector<std::int32_t> Block_Heights;  // the block's height list

    std::int32_t Ring_Head = 0, Ring_Tail = 0;
    std::vector<std::int32_t> Ring_Heights;       // the height list the ring's means are of
    live::Zeroed_Array<float> Ring;               // Ring_Size x Max_Levels
    live::Zeroed_Array<std::int32_t> Ring_Times;  // Ring_Size
};

}  // namespace p24
