/*
 * Builds a small modal-style prompt whose look and action both follow RenMode, which the opener
 * sets before showing it. The constructor lays out the controls and installs the handlers; OnShow
 * then refits the dialog to the text in RenEdit, so that text must also be in place beforehand.
 * The action button hides the dialog and passes the text to FileTrans.
 */
#include "filemgmt/tcpfiles/TRenFile.h"

#include <algorithm>

#include "base/LayoutWords.h"
#include "base/TextTable.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "platform/Application.h"
#include "platform/TextFit.h"

plat::Lazy_Form<TRenFile> RenFile{"RenFile"};

TRenFile::TRenFile() {
    SetCaption("Rename Files / Directories");
    SetClientSize(158, 66);
    RenEdit.SetBounds(4, 6, 150, 22);
    RenBut.SetBounds(4, 36, 72, 24);
    CancelBut.SetBounds(82, 36, 72, 24);
    // The dialog is left only through its two buttons.
    SetSystemMenu(false);
    OnShow = [this] {
        // As wide as the name to change needs (the design's width at least), within the screen.
        constexpr int DesignEdit = 150, EditMargins = 12, Side = 4;
        const int screen = plat::Application::Instance().ScreenWidth();
        // With a 1920-pixel screen, a text 300 wide gives 312 and one 100 wide gives 150. The
        // inner std::max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        const int edit = std::clamp(plat::TextWidth(RenEdit.GetFont(), RenEdit.Text()) + EditMargins,
                                    DesignEdit, std::max(DesignEdit, screen - 40));
        RenEdit.SetBounds(Side, 6, edit, 22);
        // The limits of the previous showing are lifted first; its minimum width would otherwise
        // hold the dialog wide for a shorter name.
        SetConstraints(0, 0, 0, 0);
        SetClientSize(edit + 2 * Side, 66);
        SetConstraints(Width(), Height(), 0, Height());
        if (FileTrans)
            SetBounds(FileTrans->Left() + (FileTrans->Width() - Width()) / 2,
                      FileTrans->Top() + (FileTrans->Height() - Height()) / 2, Width(), Height());
        const bool rename = RenMode >= 1 && RenMode <= 3;
        SetCaption(rename ? "Rename Files / Directories" : "Add Subdirectory");
        RenBut.SetCaption(Program_Text(rename ? layout_word::Rename : layout_word::Add_Directory));
        RenEdit.SetFocus();
    };
    // Enter only moves on to the button: a second Enter carries the action out.
    RenEdit.OnKeyPress = [this](char& key) {
        if (key == 13) RenBut.SetFocus();
    };
    RenBut.OnClick = [this] {
        const std::string text = RenEdit.Text();
        Hide();
        if (!FileTrans) return;
        // Only mode 2 needs RadFilePath; the other calls take the text alone, and an unknown mode
        // does nothing.
        switch (RenMode) {
            case 1:
                FileTrans->Rename_Host_File(text);
                break;
            case 2:
                FileTrans->Rename_Radiometer_File(RadFilePath, text);
                break;
            case 3:
                FileTrans->Rename_Radiometer_Dir(text);
                break;
            case 4:
                FileTrans->Add_Radiometer_SubDir(text);
                break;
            default:
                break;
        }
    };
    CancelBut.OnClick = [this] { Hide(); };
}
