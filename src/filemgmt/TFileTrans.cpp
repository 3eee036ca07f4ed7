#include "filemgmt/TFileTrans.h"

TFileTrans* FileTrans = nullptr;

TFileTrans::TFileTrans() {
    SetCaption("File Transfer");
    SetClientSize(992, 393);
}
