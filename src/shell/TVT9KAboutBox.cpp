#include "shell/TVT9KAboutBox.h"

TVT9KAboutBox* VT9KAboutBox = nullptr;

TVT9KAboutBox::TVT9KAboutBox() : ProductName(this, "Orlenta") {
    SetCaption("QWV Radiometers");
    SetBorderStyle(plat::BorderStyle::None);
    SetStayOnTop(true);
    SetPosition(plat::FormPosition::DesktopCenter);
    SetClientSize(655, 447);
    SetColor(plat::colors::White);
    plat::Font f;
    f.Name = "Arial";
    f.Height = -28;
    f.SetBold(true);
    f.Color = plat::colors::Navy;
    ProductName.SetFont(f);
    ProductName.SetBounds(40, 40, 0, 0);
}

void TVT9KAboutBox::Apply_Edition() {}
