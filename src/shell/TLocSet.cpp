/*
 * Edits the first eight netCDF texts of FileStore in a window of fixed size. FormShow copies the
 * texts into the edits and FormClose copies them back, so every way of closing a visible window
 * stores what was typed; nothing here discards it. Captions, edits and stored texts are matched by
 * index alone.
 */
#include "shell/TLocSet.h"

#include "base/LayoutWords.h"
#include "base/TextTable.h"
#include "export/StationPosition.h"
#include "files/Files.h"
#include "shell/FormLayout.h"
#include "shell/MessageText.h"

plat::Lazy_Form<TLocSet> LocSet{"LocSet"};

namespace {

// Entry k labels Field(k) and NetCDFTexts[k], so the three orders must change together.
constexpr const char* kCaptions[TLocSet::FieldCount] = {
    "Station Name:",      "Radiometer System:", "Rad. Serial Number:", "Station Altitude [m]:",
    "Station Longitude:", "Station Latitude:",  "netCDF Convention:",  "Comments:"};

// The note under the edits: the exports carry the GPS position (then named) or the one typed.
constexpr int Note_Top = 202, Note_Height = 28;

}  // namespace

TLocSet::TLocSet()
    : RadLoc(this),
      RadSys(this),
      RadSerNo(this),
      StatAlt(this),
      StatLong(this),
      StatLat(this),
      NetCDFConv(this),
      Comment(this),
      PositionNote(this),
      Button1(this, "&Close") {
    SetCaption("Local Settings");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetClientSize(Client_W, Client_H);
    for (int k = 0; k < FieldCount; ++k) {
        // Rows are 24 pixels apart: the last, k = 7, starts at 176 and ends at 197, just above the
        // note at 202.
        const int top = 8 + 24 * k;
        Captions[k] = std::make_unique<plat::Label>(this, kCaptions[k]);
        Place_Label(*Captions[k], 8, top + 3);
        Field(k).SetBounds(132, top, 228, 21);
    }
    PositionNote.SetAutoSize(false);
    PositionNote.SetWordWrap(true);
    PositionNote.SetBounds(8, Note_Top, Client_W - 16, Note_Height);
    Button1.SetBounds(146, Note_Top + Note_Height + 4, 75, 25);
    Button1.OnClick = [this] { Button1Click(); };
    Button1.SetCancel(true);  // Escape closes the window
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

plat::Edit& TLocSet::Field(int index) {
    // The table is rebuilt on each call but points to members, so the returned reference lives as
    // long as the form. The index is not checked and must be 0 to 7.
    plat::Edit* fields[FieldCount] = {&RadLoc,   &RadSys,  &RadSerNo,   &StatAlt,
                                      &StatLong, &StatLat, &NetCDFConv, &Comment};
    return *fields[index];
}

void TLocSet::FormShow() {
    Centre_On_Main_Window(*this);
    // Limits left from an earlier show are lifted before sizing; equal minimum and maximum then
    // fix the outer size.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(Client_W, Client_H);
    SetConstraints(Width(), Height(), Width(), Height());
    for (int k = 0; k < FieldCount; ++k) Field(k).SetText(FileStore.NetCDFTexts[k]);
    PositionNote.SetCaption(export_file::GPS_Position_Known()
                                ? Program_Text(layout_word::GPS_Position_Carried) + " " +
                                      export_file::GPS_Position_Text()
                                : Program_Text(layout_word::Typed_Position_Carried));
}

void TLocSet::FormClose() {
    // Only a shown window holds the stored texts; closing a hidden one must not empty them.
    if (!Visible()) return;
    // All eight are overwritten, including any changed elsewhere while the window was open.
    for (int k = 0; k < FieldCount; ++k) FileStore.NetCDFTexts[k] = Field(k).Text();
}
