// The "Local Settings" window: station and instrument texts that the netCDF export writes as
// global attributes (the first eight of the file store's netCDF texts). Where the GPS has
// reported a position the exports carry that one instead of the longitude and latitude typed
// here, and the window says which position they carry.
#pragma once

#include <array>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TLocSet : public plat::Form {
  public:
    TLocSet();

    void FormShow();
    void FormClose();
    void Button1Click() { Close(); }

    static constexpr int FieldCount = 8;

    plat::Edit RadLoc, RadSys, RadSerNo, StatAlt, StatLong, StatLat, NetCDFConv, Comment;
    std::array<std::unique_ptr<plat::Label>, FieldCount> Captions;
    plat::Label PositionNote;  // which position the exports carry
    plat::Button Button1;

    // Client size: the design's 368 x 234 and the note's two lines.
    static constexpr int Client_W = 368, Client_H = 264;

    // The edits in the order of the netCDF texts 0..7.
    plat::Edit& Field(int index);
};

extern plat::Lazy_Form<TLocSet> LocSet;
