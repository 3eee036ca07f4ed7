/*
 * Builds the window with MSBut hidden and the two radiometer choices side by side.
 */
#include "filemgmt/TTransData.h"

TTransData* TransData = nullptr;

TTransData::TTransData() {
    MSBut.Hide();
    MasterRadiometer.SetBounds(8, 8, 160, 17);
    SlaveRadiometer.SetBounds(176, 8, 160, 17);
    SetCaption("Transfer Data and System Files ");
    SetClientSize(690, 355);
}
