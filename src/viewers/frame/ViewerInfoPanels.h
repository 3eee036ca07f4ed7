// The info block at the top of a stored-file viewer's right column: "Start Recording:" and
// "End Recording:", each over a lowered panel with the red captions "Date (D:M:Y):" and
// "Time (H:M:S):" and the file's first and last date and time in green ("----" until a file is
// shown); under them the time reference, the duration and the sample count, each caption over
// its read-out panel. A viewer's form derives from the block, so the block's controls are the
// form's own (Label1 .. Label6, Panel1, Panel2); the viewer names the others as its window does
// with references.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "files/Files.h"
#include "platform/Controls.h"

namespace viewer {

// Where a viewer puts the block: the column and its rows.
struct Info_Layout {
    int X = 515, Width = 145;
    int Top = 8;            // "Start Recording:"
    int Panel_Height = 34;  // each recording panel
    // true: each date or time under its caption (a narrow column); false: beside it.
    bool Stacked = false;
    bool Plain_Arial = false;  // captions and values in plain Arial, else in the form's font
    int Pitch = 34;            // from one caption of the counts to the next
    // Beside: the widths of the red caption and of its green value in each panel.
    int Caption_Width = 76, Value_Width = 64;
};

class Info_Block {
  public:
    explicit Info_Block(plat::Control* owner);
    Info_Block(const Info_Block&) = delete;
    Info_Block& operator=(const Info_Block&) = delete;

    plat::Label Label1, Label2;  // "Start Recording:", "End Recording:"
    plat::Panel Panel1, Panel2;
    plat::Label Label3, Label4, Label5, Label6;  // "Date (D:M:Y):" / "Time (H:M:S):" in both panels
    plat::Label StartDate, StartTime, EndDate, EndTime;
    plat::Label TimeRefCaption, DurationCaption, SamplesCaption;
    plat::Panel TimeRef, Duration, Samples;

    // Lays the block out; returns the top of the next caption in the column.
    int Place_Info(const Info_Layout& layout);
    // The panels from the file's header: start and end as the viewer shows them.
    void Fill_Info(const Data_File_Info& info, std::int32_t start, std::int32_t end);
};

// A caption over its read-out panel (styled as an info panel) at y in a column; returns the top
// of the next pair, pitch below.
int Place_Caption_Over(plat::Label& caption, plat::Panel& panel, int x, int y, int width, int pitch);

// The read-outs under the pointer in a viewer's column: each caption beside its panel (styled as
// an info panel), one row under the other.
struct Readout_Rows {
    int X = 0, Width = 0;
    int Caption_Width = 0;  // the panel starts Panel_Gap pixels beyond it
    int Panel_Gap = 2;
    int Caption_Height = 14;
    int Pitch = 20;
};
// The rows from y on; returns the top of the next row.
int Place_Readouts(const Readout_Rows& rows, int y,
                   std::initializer_list<std::pair<plat::Label*, plat::Panel*>> pairs);

}  // namespace viewer
