/*
 * Builds, positions and fills the block of recording times and counts in a viewer's column.
 * Place_Info stacks the two recording panels and then the three count panels; the two free
 * functions place a single pair and a set of read-out rows. Each placing function takes a top edge
 * and returns the next one, so calls can be chained down the column.
 */
#include "viewers/frame/ViewerInfoPanels.h"

#include <tuple>

#include "viewers/frame/ViewerFrame.h"

namespace viewer {

// The date and time labels take Panel1 or Panel2 as owner, so the panels must stay declared ahead
// of them in the class: members are built in declaration order, whatever the order here.
Info_Block::Info_Block(plat::Control* owner)
    : Label1(owner, "Start Recording:"),
      Label2(owner, "End Recording:"),
      Panel1(owner),
      Panel2(owner),
      Label3(&Panel1, "Date (D:M:Y):"),
      Label4(&Panel1, "Time (H:M:S):"),
      Label5(&Panel2, "Date (D:M:Y):"),
      Label6(&Panel2, "Time (H:M:S):"),
      StartDate(&Panel1, "----"),
      StartTime(&Panel1, "----"),
      EndDate(&Panel2, "----"),
      EndTime(&Panel2, "----"),
      TimeRefCaption(owner, "Time Reference:"),
      DurationCaption(owner, "Duration:"),
      SamplesCaption(owner, "Samples:"),
      TimeRef(owner),
      Duration(owner),
      Samples(owner) {}

int Place_Caption_Over(plat::Label& caption, plat::Panel& panel, int x, int y, int width, int pitch) {
    caption.SetBounds(x, y, width, 14);
    panel.SetBounds(x, y + 14, width, 17);
    Style_Info_Panel(panel);
    return y + pitch;
}

int Place_Readouts(const Readout_Rows& rows, int y,
                   std::initializer_list<std::pair<plat::Label*, plat::Panel*>> pairs) {
    // Caption and gap come off the panel's width, so the panels end at X + Width: Width 145,
    // Caption_Width 60 and a gap of 2 leave 83 pixels.
    const int offset = rows.Caption_Width + rows.Panel_Gap;
    for (auto [caption, panel] : pairs) {
        caption->SetBounds(rows.X, y + 1, rows.Caption_Width, rows.Caption_Height);
        panel->SetBounds(rows.X + offset, y, rows.Width - offset, 17);
        Style_Info_Panel(*panel);
        y += rows.Pitch;
    }
    return y;
}

int Info_Block::Place_Info(const Info_Layout& l) {
    const int x = l.X, w = l.Width;
    int y = l.Top;
    for (auto [caption, panel] : {std::pair{&Label1, &Panel1}, {&Label2, &Panel2}}) {
        caption->SetBounds(x, y, w, 14);
        panel->SetBounds(x, y + 14, w, l.Panel_Height);
        Style_Info_Panel(*panel);
        // The default layout puts the two captions at 8 and 60 and starts the counts at 112.
        y += 14 + l.Panel_Height + 4;
    }
    // Two rows in each panel: the date, then the time.
    const int first = l.Stacked ? 1 : (l.Panel_Height - 30) / 2;
    // Beside, a height of 34 gives row tops 2 and 17. Stacked, a row holds 13 + 14 pixels, so the
    // rows stay apart only from a height of 56 on: (56 - 2) / 2 = 27.
    const int pitch = l.Stacked ? (l.Panel_Height - 2) / 2 : 15;
    for (auto [caption, value, row] : {std::tuple{&Label3, &StartDate, 0},
                                       {&Label4, &StartTime, 1},
                                       {&Label5, &EndDate, 0},
                                       {&Label6, &EndTime, 1}}) {
        const int top = first + row * pitch;
        if (l.Stacked) {
            caption->SetBounds(3, top, w - 6, 13);
            value->SetBounds(14, top + 13, w - 17, 14);
        } else {
            caption->SetBounds(3, top, l.Caption_Width, 14);
            value->SetBounds(80, top, l.Value_Width, 14);
        }
        if (l.Plain_Arial) {
            Plain_Arial(*caption);
            Plain_Arial(*value);
        }
        Set_Text_Colour(*caption, plat::colors::Red);
        Set_Text_Colour(*value, plat::colors::Green);
    }
    for (auto [caption, panel] :
         {std::pair{&TimeRefCaption, &TimeRef}, {&DurationCaption, &Duration}, {&SamplesCaption, &Samples}})
        y = Place_Caption_Over(*caption, *panel, x, y, w, l.Pitch);
    for (plat::Label* caption : {&Label1, &Label2, &TimeRefCaption, &DurationCaption, &SamplesCaption})
        if (l.Plain_Arial) Plain_Arial(*caption);
    return y;
}

void Info_Block::Fill_Info(const Data_File_Info& info, std::int32_t start, std::int32_t end) {
    // The targets are passed by position, counts first, not in the order they stand on screen.
    Fill_Info_Panels({&Samples, &Duration, &TimeRef, &StartDate, &StartTime, &EndDate, &EndTime}, info, start,
                     end);
}

}  // namespace viewer
