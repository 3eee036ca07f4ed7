#include "shell/TLocSet.h"

#include "files/Files.h"
#include "shell/FormLayout.h"
#include "shell/MessageText.h"

plat::Lazy_Form<TLocSet> LocSet{"LocSet"};

namespace {

constexpr const char* kCaptions[TLocSet::FieldCount] = {
    "Station Name:",      "Radiometer System:", "Rad. Serial Number:", "Station Altitude [m]:",
    "Station Longitude:", "Station Latitude:",  "netCDF Convention:",  "Comments:"};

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
      Button1(this, "&Close") {
    SetCaption("Local Settings");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetClientSize(368, 234);
    for (int k = 0; k < FieldCount; ++k) {
        const int top = 8 + 24 * k;
        Captions[k] = std::make_unique<plat::Label>(this, kCaptions[k]);
        Place_Label(*Captions[k], 8, top + 3);
        Field(k).SetBounds(132, top, 228, 21);
    }
    Button1.SetBounds(146, 204, 75, 25);
    Button1.OnClick = [this] { Button1Click(); };
    Button1.SetCancel(true);  // Escape closes the window
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

plat::Edit& TLocSet::Field(int index) {
    plat::Edit* fields[FieldCount] = {&RadLoc,   &RadSys,  &RadSerNo,   &StatAlt,
                                      &StatLong, &StatLat, &NetCDFConv, &Comment};
    return *fields[index];
}

void TLocSet::FormShow() {
    Centre_On_Main_Window(*this);
    SetConstraints(0, 0, 0, 0);
    SetClientSize(368, 234);
    SetConstraints(Width(), Height(), Width(), Height());
    for (int k = 0; k < FieldCount; ++k) Field(k).SetText(FileStore.NetCDFTexts[k]);
}

void TLocSet::FormClose() {
    // Only a shown window holds the stored texts; closing a hidden one must not empty them.
    if (!Visible()) return;
    for (int k = 0; k < FieldCount; ++k) FileStore.NetCDFTexts[k] = Field(k).Text();
}
