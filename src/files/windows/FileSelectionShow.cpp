/*
 * Prepares a file selection window for showing, in an order that lets its size change before it is
 * fixed again.
 */
#include "files/windows/FileSelectionShow.h"

#include "base/ProgramSettings.h"
#include "shell/MessageText.h"

void Show_File_Selection(const File_Selection_Window& w, bool& shownOnce) {
    if (!shownOnce) {
        shownOnce = true;
        const std::string& dataDir = Current_Settings().CurrentDataDir;
        if (!dataDir.empty() && w.Directories.SetDirectory(dataDir)) w.Drives.SelectFor(dataDir);
    }
    w.Files.Update();
    Centre_On_Main_Window(w.Window);
    // Zero means no limit: limits left from an earlier showing would hold back the new client
    // size.
    w.Window.SetConstraints(0, 0, 0, 0);
    w.Window.SetClientSize(w.ClientWidth, w.ClientHeight);
    w.Window.SetConstraints(w.Window.Width(), w.Window.Height(), w.Window.Width(),
                            w.FixedHeight ? w.Window.Height() : 0);
}
