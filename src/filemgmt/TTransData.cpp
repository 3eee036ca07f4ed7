#include "filemgmt/TTransData.h"

TTransData* TransData = nullptr;

TTransData::TTransData() {
    MSBut.Hide();
    SetCaption("Transfer Data and System Files ");
    SetClientSize(690, 355);
}
